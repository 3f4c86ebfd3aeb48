/*
 * Compiles small XML layouts into temporary files, reads them back through LayoutReader and checks
 * the nodes, the members bound on the owner and the log. An owner registers its members and
 * handlers before the read, which fills them in. Lesser mistakes are logged and the read goes on,
 * while a member left unusable ends it with a ContentError. Without an owner a bad file only gives
 * null. Files are cached by the reader, so a test that rewrites a path has to purge the cache
 * before it sees the new bytes.
 */
#include "platform/layout/LayoutReader.h"

#include "platform/controls/EditBox.h"
#include "platform/controls/Menu.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TableView.h"
#include "platform/core/ContentError.h"
#include "platform/files/ByteWriter.h"
#include "platform/layout/ControlLoaders.h"
#include "platform/layout/LayoutOwner.h"
#include "platform/layout/LoaderRegistry.h"
#include "platform/render/ColorLayer.h"
#include "platform/render/NineSlice.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempRoots.h"

#include <fstream>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Size kScreen{480, 320};

// Only ContentError is caught, so an exception of another type still fails the test. A call that
// throws nothing gives "(none)", which no expected message equals.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "(none)";
}

// An owner that is a node as well, so that the fixture can hang the layouts it reads below it. The
// handler adds up the senders' tags, which shows both who called and how often.
struct Window : Node, LayoutOwner {
    void count(int tag) { total += tag; }
    int total = 0;
};

class LayoutReaderTest : public testing::Test {
protected:
    LayoutReaderTest() {
        // Both frames measure 40 x 20 on the shared white texture; the expected boxes below are
        // worked out from that size.
        for (const char* name : {"a.png", "b.png"}) {
            spriteFrameCache().addFrame(
                name, make<SpriteFrame>(textureCache().getWhite(), FrameGeometry::untrimmed({{}, {40, 20}})));
        }
    }

    Ref<Node> read(std::string_view body) {
        // A new number for each read gives a new path, so the reader's cache never answers with an
        // earlier body. The first layout of a test appears in messages as 1_iphone.ccbi.
        const auto path = roots.addLayout(std::to_string(++m_layouts), fmt::format("<layout>{}</layout>", body));
        Ref<Node> root = LayoutReader(window.get()).read(path, kScreen);
        // The window keeps the layout alive after the caller drops the result, and an empty node
        // stands in for null. When the read throws, this line is not reached and nothing is
        // attached.
        window->addChild(root ? root : make<Node>());
        return root;
    }

    std::vector<std::string> mistakes() const { return log.lines(Severity::Mistake); }

    test::TempRoots roots;
    test::LogCapture log;
    Ref<Window> window = make<Window>();

private:
    int m_layouts = 0;
};

TEST_F(LayoutReaderTest, PlacesNodesWithinTheirParents) {
    // Boxes are x, y, width and height from the bottom left. A sprite is centred by default: (480
    // - 40) / 2 = 220 and (320 - 20) / 2 = 150. The pin "tr" measures from the top right corner,
    // so at -10,-10 a box of 100 x 50 starts at 480 - 10 - 100 = 370 and 320 - 10 - 50 = 260. A
    // size of "50%,100%-30" within 200 x 100 gives 100 x 70. The scroll view opens at the top of
    // its content: the row at 290 of 300 shows at 290 - 200 = 90.
    const std::pair<std::string_view, Rect> cases[] = {
        {R"(<sprite name="it" frame="a.png"/>)", {{220, 150}, {40, 20}}},
        {R"(<sprite name="it" frame="a.png" size="100%"/>)", {{}, kScreen}},
        {R"(<color name="it" size="100,50" pin="tr" at="-10,-10"/>)", {{370, 260}, {100, 50}}},
        {R"(<layer at="10,20" size="200,100"><node name="it" size="50%,100%-30"/></layer>)", {{10, 20}, {100, 70}}},
        {R"(<node at="100,100"><nine name="it" frame="a.png" size="60,30"/></node>)", {{70, 85}, {60, 30}}},
        {R"(<button frame="a.png" pin="bl"><sprite name="it" frame="b.png" pin="tr" scale="0.5"/></button>)",
         {{20, 10}, {20, 10}}},
        {R"(<button name="it" frame="a.png" text="a title wider than the frame" pin="bl"/>)", {{}, {40, 20}}},
        {R"(<label name="it" text="x" size="100,30" pin="t"/>)", {{190, 290}, {100, 30}}},
        {R"(<scroll size="100" content="100%,300"><node name="it" size="100%,10" pin="t"/></scroll>)",
         {{0, 90}, {100, 10}}},
    };
    for (const auto& [body, box] : cases) {
        // The pointer is local to the round, so the name has to be bound to it anew before each
        // read.
        Node* node = nullptr;
        window->bind("it", node);
        read(body);
        ASSERT_TRUE(node) << body;
        EXPECT_EQ(node->getWorldBox(), box) << body;
    }
    EXPECT_THAT(mistakes(), IsEmpty());
}

TEST_F(LayoutReaderTest, EveryElementBecomesItsNodeWithItsProperties) {
    window->on("onSlide", &Window::count);
    // Children are sorted by z, so the particles with z -1 come first although they are written
    // last. The label is therefore child 1 and the menu child 9.
    const Ref<Node> root = read(R"(
        <label text="a\nb" font="Serif" font-size="20" color="#f00" align="tl" stroke="#00f 2" shadow="#00ff0080 3,-4"/>
        <button frame="a.png" frame-off="b.png" text="OK" color="#f00" color-off="#00f" font-size="9" enabled="0"/>
        <edit size="90,20" placeholder="Name" font-size="15" max-length="8" password="1"/>
        <slider tag="5" on="onSlide" range="10,20" value="15"/>
        <progress frame="a.png" percent="40" flip="x" opacity="100"/>
        <table class="TableView" size="100,50" direction="h" bounce="0" touch="0"/>
        <color color="#00000080" blend="add"/>
        <nine frame="a.png" insets="1,2,3,4" visible="0" rotation="90"/>
        <menu/><particles z="-1"/>)");
    ASSERT_THAT(mistakes(), IsEmpty());
    EXPECT_TRUE(root->childAt<ParticleSystem>(0));

    const auto* label = root->childAt<Label>(1);
    EXPECT_EQ(label->getString(), "a\nb");
    EXPECT_EQ(label->getFontName(), "Serif");
    EXPECT_EQ(label->getColor(), colors::kRed);
    EXPECT_EQ(label->getHorizontalAlignment(), HorizontalAlignment::Left);
    EXPECT_EQ(label->getVerticalAlignment(), VerticalAlignment::Top);
    EXPECT_EQ(label->getStyle().stroke, (TextStroke{colors::kBlue, 2}));
    // The last two digits of the shadow's colour, 80 in hexadecimal, become its opacity of 128 and
    // leave plain green as the colour.
    EXPECT_EQ(label->getStyle().shadow, (TextShadow{{3, -4}, 128, 0, colors::kGreen}));

    const auto* button = root->childAt<Button>(2);
    // The button is disabled, so the title colour and the frame of the "off" state are the ones in
    // use. A cast to a reference throws on a wrong type, where a pointer would only be null.
    const auto& title = dynamic_cast<Label&>(*button->getTitleLabel());
    EXPECT_EQ(title.getString(), "OK");
    EXPECT_EQ(title.getFontSize(), 9);
    EXPECT_EQ(title.getColor(), colors::kBlue);
    EXPECT_EQ(dynamic_cast<NineSlice&>(*button->getBackgroundSprite()).getFrameName(), "b.png");

    const auto* box = root->childAt<EditBox>(3);
    EXPECT_EQ(box->getContentSize(), (Size{90, 20}));
    EXPECT_EQ(std::tuple(box->getPlaceholder(), box->getFontSize(), box->getMaxLength(), box->getInputFlag()),
              std::tuple("Name", 15, 8, InputFlag::Password));

    EXPECT_EQ(root->childAt<Slider>(4)->getValue(), 15);
    // Only this change may reach the handler, which adds the tag 5 once. Had the value 15 from the
    // layout called it too, the total would be 10.
    root->childAt<Slider>(4)->setValue(16);
    EXPECT_EQ(window->total, 5) << "the layout's own value calls nobody";

    const auto* bar = root->childAt<ProgressTimer>(5);
    // The midpoint at the left edge and a change rate of 1 along x and 0 along y describe a bar
    // that changes in width and keeps its height.
    EXPECT_EQ(std::tuple(bar->getType(), bar->getMidpoint(), bar->getBarChangeRate(), bar->getPercentage()),
              std::tuple(ProgressType::Bar, Point{0, 0.5F}, Point{1, 0}, 40));
    EXPECT_TRUE(bar->getSprite()->isFlippedX());
    EXPECT_EQ(bar->getOpacity(), 100);

    const auto* table = root->childAt<TableView>(6);
    EXPECT_EQ(table->getViewSize(), (Size{100, 50}));
    EXPECT_EQ(table->getDirection(), ScrollDirection::Horizontal);
    EXPECT_FALSE(table->isBounceable() || table->isTouchEnabled());

    EXPECT_EQ(root->childAt<ColorLayer>(7)->getOpacity(), 128);
    EXPECT_EQ(root->childAt<NineSlice>(8)->getInsets(), (Insets{1, 2, 3, 4}));
    EXPECT_FALSE(root->childAt(8)->isVisible());
    EXPECT_TRUE(root->childAt<Menu>(9));
}

TEST_F(LayoutReaderTest, BindsByNameAndTagAcrossSeveralLayouts) {
    Label* ofBase = nullptr;
    Ref<Sprite> ofSubclass;
    Node* absent = nullptr;
    std::array<Sprite*, 2> stars{};
    std::vector<Node*> rows;
    int childrenSeen = 0;
    window->bind("icon", ofBase);
    // A second binding of the same name replaces the first. The Label pointer therefore stays
    // null, and no mistake is logged about a sprite that does not fit it.
    window->bind("icon", ofSubclass);
    window->bindOptional("absent", absent);
    // The last argument is the tag of the first element, so tags 1 and 2 fill the places 0 and 1,
    // in whatever order the nodes come.
    window->bindByTag("star", stars, 1);
    window->bindByTag("row", rows);
    // The callback runs once the layer has its children, or the count below would be 0 and not 3.
    window->bindWith<Layer>("main->node", [&](Layer* layer) { childrenSeen = layer->getChildCount(); });

    // The repeat counts from 0, so "2-$i" gives the tags 2, 1 and 0. The vector grows to hold
    // them, and the first row written ends at index 2.
    const Ref<Node> first = read(R"(
        <sprite name="icon"/><sprite name="star" tag="2"/><sprite name="star" tag="1"/><node name="unclaimed"/>
        <layer name="main->node"><repeat count="3"><node name="row" tag="2-$i"/></repeat></layer>)");
    EXPECT_FALSE(ofBase);
    EXPECT_EQ(ofSubclass.get(), first->childAt(0));
    EXPECT_THAT(stars, ElementsAre(first->childAt(2), first->childAt(1)));
    EXPECT_EQ(rows.at(2), first->childAt(4)->childAt(0));
    EXPECT_EQ(childrenSeen, 3);
    EXPECT_EQ(first->childAt(3)->getName(), "unclaimed");
    // A raw pointer takes no reference: the one count belongs to the parent, and the reader has
    // let go of its own.
    EXPECT_EQ(stars[0]->getReferenceCount(), 1);

    // Bindings outlast a read. The icon moves on to the new layout, while members that the first
    // layout has filled are not reported as absent from this one.
    const Ref<Node> second = read(R"(<sprite name="icon"/>)");
    EXPECT_EQ(ofSubclass.get(), second->childAt(0));
    EXPECT_THAT(mistakes(), IsEmpty());
}

TEST_F(LayoutReaderTest, ReportsEachMistakeAndGoesOn) {
    Label* label = nullptr;
    Node* required = nullptr;
    Node* slots[2] = {};
    std::vector<Node*> grown;
    window->bind("label", label);
    window->bind("required", required);
    // Without a first tag the two places take tags 0 and 1. The node with no tag is reported as
    // -1, tag 2 is out of range, tag 0 fits, and since nobody brings tag 1 the member is
    // incomplete at the end.
    window->bindByTag("slot", slots);
    window->bindByTag("grown", grown);

    // Every mistake is reported, and then the first that leaves a member unusable ends the read.
    EXPECT_THAT(errorOf([&] {
                    read(R"(
        <node name="label"/><node name="slot"/><node name="slot" tag="2"/><node name="slot" tag="0"/>
        <node name="grown" tag="9999999"/><button on="onTypo"/><sprite frame="typo.png"/><sprite class="Node" flip="x"/>)");
                }),
                testing::EndsWith(R"(1_iphone.ccbi: the node "label" is a Node, not the Label that its member takes)"));
    EXPECT_FALSE(label);
    EXPECT_THAT(grown, IsEmpty());
    // The order is part of the test: faults of single nodes come as the nodes are met, and absent
    // members follow, since they are known only after the whole layout. The huge tag is refused
    // instead of growing the vector to ten million places.
    EXPECT_THAT(mistakes(), ElementsAre(HasSubstr("\"label\" is a Node, not the Label"),
                                        HasSubstr("tag -1 of \"slot\""), HasSubstr("tag 2 of \"slot\""),
                                        HasSubstr("tag 9999999"), HasSubstr("\"onTypo\""), HasSubstr("\"typo.png\""),
                                        HasSubstr("no property \"flip\""), HasSubstr("\"required\" (Node) is missing"),
                                        HasSubstr("a tag of the member \"slot\" (Node)")));
}

TEST_F(LayoutReaderTest, AnOwnerGetsAnErrorThatNamesWhatItLacks) {
    Label* label = nullptr;
    Node* optional = nullptr;
    const std::string compiled = pack::compileLayout("<layout><label/></layout>", "Cut");
    // The braces in the message are filled with the path. A case that leaves out the flag gets
    // false: its file is sound, and only the owner's members make the read fail.
    struct Case {
        std::string path;
        std::string message;
        bool isBadFile;
    };
    const Case cases[] = {
        {FileUtils::getPackagePath() + "Missing.ccbi", "the layout {} cannot be read", true},
        {roots.add("Cut.ccbi", compiled.substr(0, compiled.size() / 2)), "the layout {} cannot be read", true},
        {roots.addLayout("Unknown", R"(<layout><node class="Nowhere"/></layout>)"),
         R"({}: there is no loader for the class "Nowhere")", true},
        {roots.addLayout("Lacking", "<layout><sprite/></layout>"), R"({}: the member "label" (Label) is missing)"},
        {roots.addLayout("Wrong", R"(<layout><node name="optional"/><sprite name="label"/></layout>)"),
         R"({}: the node "label" is a Sprite, not the Label that its member takes)"},
    };
    for (const auto& [path, message, isBadFile] : cases) {
        window->bind("label", label);
        window->bindOptional("optional", optional);
        const std::string& file = path; // a lambda cannot capture a structured binding everywhere
        EXPECT_EQ(errorOf([&] { LayoutReader(window.get()).read(file, kScreen); }),
                  fmt::format(fmt::runtime(message), path));
        // Without an owner nothing depends on the members, and a bad file only gives nothing.
        EXPECT_EQ(LayoutReader().read(path, kScreen) == nullptr, isBadFile) << path;
    }
    // After five failed reads the same owner must still be able to take a good layout; the absent
    // optional member is no obstacle.
    window->bind("label", label);
    EXPECT_TRUE(
        LayoutReader(window.get()).read(roots.addLayout("Good", R"(<layout><label name="label"/></layout>)"), kScreen));
    EXPECT_TRUE(label);
}

/// Finds a name first among the downloads in the data folder, as the resource update's resolver does, while it lives.
class DownloadsFirst : public FileUtils {
public:
    static void download(std::string_view name, std::string_view content) {
        EXPECT_TRUE(writeFileAtomically(getWritablePath().append(name), content));
        // Without the purge the reader could answer with the copy it read from this name before.
        LayoutReader::purgeCache();
    }

    std::string fullPathForFilename(std::string_view name) override {
        std::string downloaded = getWritablePath().append(name);
        return isRegularFile(downloaded) ? downloaded : FileUtils::fullPathForFilename(name);
    }
};

TEST_F(LayoutReaderTest, ADownloadedCopyThatFailsItsOwnerGivesWayToThePackagesOwn) {
    FileUtils::setInstance(std::make_unique<DownloadsFirst>());
    // A shared_ptr runs its deleter even for a null pointer, so this puts the default instance
    // back at the end of the test, also when an ASSERT returns early.
    const std::shared_ptr<void> restore(nullptr, [](void*) { FileUtils::setInstance(std::make_unique<FileUtils>()); });
    Label* label = nullptr;
    roots.add("Title.ccbi", pack::compileLayout(R"(<layout><label name="label" text="packaged"/></layout>)", "Title"));
    // The four downloads lack the member, give it the wrong type, name an unknown class, and are
    // an empty file. The last is written as it is, without being compiled.
    for (const char* broken : {"<layout><sprite/></layout>", R"(<layout><sprite name="label"/></layout>)",
                               R"(<layout><node class="Nowhere"/></layout>)", ""}) {
        DownloadsFirst::download("Title.ccbi", *broken ? pack::compileLayout(broken, "Title") : "");
        window->bind("label", label);
        const Ref<Node> root = LayoutReader(window.get()).read("Title.ccbi", kScreen);
        ASSERT_TRUE(root) << broken;
        EXPECT_EQ(label->getString(), "packaged") << broken;
    }
    // One line for each broken download tells that the packaged copy was used.
    EXPECT_EQ(log.count("own copy of the layout Title.ccbi"), 4);

    // The package's copy owes the same members as the downloaded one did.
    roots.add("Title.ccbi", pack::compileLayout("<layout><sprite/></layout>", "Title"));
    DownloadsFirst::download("Title.ccbi", pack::compileLayout("<layout><sprite/></layout>", "Title"));
    window->bind("label", label);
    EXPECT_EQ(errorOf([&] { LayoutReader(window.get()).read("Title.ccbi", kScreen); }),
              R"(Title.ccbi: the member "label" (Label) is missing)");
}

TEST_F(LayoutReaderTest, AMemberFromAReadThatGaveUpStaysValidAsLongAsItsOwner) {
    Label* label = nullptr;
    Node* other = nullptr;
    window->bind("label", label);
    read(R"(<label name="label" text="first"/>)");
    window->bind("label", label);
    window->bind("other", other);
    // The label is bound to the second layout before the absent "other" ends the read. The helper
    // never attaches that layout to the window, so something tied to the owner has to keep the
    // label alive.
    EXPECT_THROW(read(R"(<label name="label" text="second"/>)"), ContentError);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "second");
}

TEST_F(LayoutReaderTest, ANodeBeyondAnyScreenIsLeftEmptyWithAMistake) {
    // The fourth node marks the allowed side of the limit: 16384 in either direction still passes,
    // while 20000 does not. A position, a size and a scale can each push a node too far.
    const Ref<Node> root = read(R"(<sprite frame="a.png" at="20000,0"/><node size="10,100000"/>
        <sprite frame="a.png" scale="20000"/><node at="16384,-16384" size="5,5"/>)");
    // A refused node stays in the tree, hidden and with size zero, so the indexes of its siblings
    // do not shift.
    for (const int child : {0, 1, 2}) {
        EXPECT_FALSE(root->childAt(child)->isVisible()) << child;
        EXPECT_EQ(root->childAt(child)->getContentSize(), Size{}) << child;
    }
    EXPECT_TRUE(root->childAt(3)->isVisible());
    EXPECT_THAT(mistakes(), testing::ElementsAre(HasSubstr("Sprite"), HasSubstr("Node"), HasSubstr("Sprite")));
    EXPECT_THAT(mistakes(), testing::Each(HasSubstr("lies beyond any screen")));
}

TEST_F(LayoutReaderTest, CallbacksKeepTheirOwnerAliveAndEndWithIt) {
    const Weak<Window> weak = window.get();
    Node* sender = nullptr;
    // A colon at the end of a name is ignored, so both calls register the same callback and the
    // second replaces the first. The layout below mixes the two spellings as well.
    window->on("onPick", [] { FAIL() << "the later handler wins"; });
    window->on("onPick:", [&](Node* node) { sender = node; });
    window->on("onClose", [&] {
        // This drops the fixture's reference while the handler runs. The weak pointer must still
        // hold, because the call itself keeps the owner alive until the handler returns.
        window = nullptr;
        EXPECT_TRUE(weak);
    });
    const Ref<Node> root = read(R"(<button on="onPick"/><button on="onClose:"/>)");
    auto* pick = root->childAt<Button>(0);
    EXPECT_EQ(root->childAt<Button>(1)->getCallbackName(), "onClose");

    pick->sendEvent(ControlEvent::TouchUpInside);
    EXPECT_EQ(std::exchange(sender, nullptr), pick);
    root->childAt<Button>(1)->sendEvent(ControlEvent::TouchUpInside);
    EXPECT_FALSE(weak);
    // The button outlives the owner here, and its event must then reach nobody: sender was reset
    // above and stays null.
    pick->sendEvent(ControlEvent::TouchUpInside);
    EXPECT_FALSE(sender);
}

TEST_F(LayoutReaderTest, UsesTheRegisteredLoaderAndBindsNothingWhenOneIsLacking) {
    struct OwnLabel : Label {};
    Label* label = nullptr;
    window->bind("label", label);
    constexpr std::string_view kBody = R"(<label name="label" text="x"/><sprite/>)";

    // The label itself could be read, but one class without a loader fails the whole layout, and
    // no member is bound by halves.
    LoaderRegistry::getInstance().unregisterLoader(layout_class::kSprite);
    EXPECT_THROW(read(kBody), ContentError);
    EXPECT_FALSE(label);

    // A default registry knows the sprite again, or the next read would throw as the first did.
    // Only the label's loader is replaced, by one that makes the subclass and still sets the
    // label's properties.
    LoaderRegistry::getInstance() = {};
    LoaderRegistry::getInstance().registerLoader(layout_class::kLabel, make<LoaderOf<OwnLabel, LabelLoader>>());
    read(kBody);
    ASSERT_TRUE(dynamic_cast<OwnLabel*>(label));
    EXPECT_EQ(label->getString(), "x");
    EXPECT_THAT(mistakes(), ElementsAre(HasSubstr("\"Sprite\"")));
    // The registry is shared by the whole process, so the replaced loader must not reach later
    // tests.
    LoaderRegistry::getInstance() = {};
}

TEST_F(LayoutReaderTest, ReadsAFileOnceUntilTheCachesArePurged) {
    const std::string path = roots.addLayout("A", R"(<layout size="10,20"><button on="onTap"/></layout>)");
    // The counter runs on across tests, so only its difference from here means anything.
    const std::size_t before = LayoutReader::getFilesRead();
    LayoutReader reader;
    reader.read(path, kScreen);
    // The file changes on disk, but the cached one still answers with 10 x 20. After the purge the
    // new layout, which has no size of its own, takes the screen's.
    roots.addLayout("A", "<layout/>");
    EXPECT_EQ(reader.read(path, kScreen)->getContentSize(), (Size{10, 20}));
    EXPECT_TRUE(reader.getTimeline());
    EXPECT_EQ(LayoutReader::getFilesRead(), before + 1);

    director().purgeCaches();
    EXPECT_EQ(reader.read(path, kScreen)->getContentSize(), kScreen);
    EXPECT_THAT(mistakes(), IsEmpty());
}

TEST_F(LayoutReaderTest, ABadFileGivesNullAndOneLineThatNamesIt) {
    const std::string whole = pack::compileLayout(R"(<layout><label text="x"/></layout>)", "A");
    ByteWriter deep;
    // The lengths are given by hand because the texts hold zero bytes, at which a plain literal
    // would end.
    deep.writeText({"TVLY\1\0\1\0\4\0Node", 14});
    for (int i = 0; i < 100'000; ++i) {
        deep.writeText({"\0\0\0\0\0\0\1\0", 8});
    }
    // A single byte too many, the XML source in place of the compiled form, and every fifth prefix
    // of a good file, the empty one included, must all be refused.
    std::vector<std::string> contents{whole + 'x', "<layout/>", std::string(asText(deep.getBytes()))};
    for (std::size_t length = 0; length < whole.size(); length += 5) {
        contents.push_back(whole.substr(0, length));
    }
    const auto expectRefused = [] {
        const test::LogCapture lines;
        EXPECT_FALSE(LayoutReader().read("bad.ccbi", kScreen));
        EXPECT_THAT(lines.lines(), ElementsAre(HasSubstr("bad.ccbi")));
    };
    // The file does not exist yet, so this first call covers the absent one.
    expectRefused();
    for (const std::string& content : contents) {
        roots.add("bad.ccbi", content);
        expectRefused();
    }
}

TEST_F(LayoutReaderTest, SurvivesAnyOneGarbledByte) {
    const std::string whole = pack::compileLayout(R"(<layout>
        <label text="x" size="9" stroke="#000"/><button frame="a.png" text="x" on="onTap"/><edit size="9" text="x"/>
        <progress frame="a.png" flip="x"/><scroll content="9"><nine frame="a.png"/></scroll></layout>)",
                                                  "A");
    const std::string path = roots.add("garbled.ccbi");
    for (std::size_t index = 0; index < whole.size(); ++index) {
        for (const int mask : {0x01, 0x0A, 0x80, 0xFF}) {
            std::string garbled = whole;
            garbled[index] = static_cast<char>(garbled[index] ^ mask);
            // The temporary stream closes at the end of the statement, so the bytes are on disk
            // before the read. The path stays the same, hence the purge that follows.
            std::ofstream(path, std::ios::binary) << garbled;
            LayoutReader::purgeCache();
            const test::LogCapture lines;
            // Some garbled bytes still leave a readable layout, and that is accepted. Only a
            // refusal has a rule to keep: one line that names the file.
            if (!LayoutReader().read(path, kScreen)) {
                EXPECT_THAT(lines.lines(), ElementsAre(HasSubstr("garbled.ccbi"))) << index;
            }
        }
    }
}

} // namespace
} // namespace engine
