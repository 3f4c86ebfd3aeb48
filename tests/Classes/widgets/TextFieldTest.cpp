/*
 * Drives native edit boxes through both directions of the Java bridge. The fixture builds a form
 * with two boxes but does not present it, so a test can set the boxes up first and then call
 * open(). What the game sends collects in javaCalls, each entry holding a code and a JSON list of
 * views, while command() plays the part of the native side answering. takeCodes() empties that
 * list, so viewsOf() has to be read before it.
 */
#include "Classes/layers/ZRootLayer.h"
#include "Classes/layers/ZUILayer.h"
#include "Classes/widgets/ZEditBox.h"
#include "desktop/java/JsonSource.h"
#include "tests/support/FrameworkFixture.h"

namespace zolta {
namespace {

using desktop::parseJson;
using engine::make;
using testing::ElementsAre;

// Records the callbacks in order. The typed text comes from the argument and the ended text from
// the box, so the two also show whether the box had stored what was sent.
class Form : public ZRootLayer {
public:
    void editBoxTextChanged(engine::EditBox*, const std::string& text) override { events.push_back("typed " + text); }
    void editBoxEditingDidEnd(engine::EditBox* box) override { events.push_back("ended " + box->getText()); }

    std::vector<std::string> events;
};

class NativeTextField : public test::FrameworkTest {
protected:
    NativeTextField() {
        launch();
        roots.addLayout("Empty", "<layout/>");
        form->setDisableAnimInOut(true);
        // The order of registration is the order in the reported list: name is entry 0 and secret
        // is entry 1.
        name = addBox();
        secret = addBox();
        secret->setInputFlag(engine::InputFlag::Password);
    }

    ZEditBox* addBox() {
        const auto box = make<ZEditBox>(engine::Size{100, 20}, nullptr);
        box->setAnchor({});
        box->setPosition({10, 30});
        box->setDelegate(form.get());
        form->addChild(box);
        form->registerEditbox(box);
        return box;
    }

    void open() {
        form->readNodeGraphFromFile("Empty.ccbi", true);
        form->presentRootLayer(false, true);
    }

    // The exchange leaves javaCalls empty, so each assertion sees just the calls made since the
    // last one.
    std::vector<int> takeCodes() {
        std::vector<int> codes;
        for (const JavaCall& call : std::exchange(javaCalls, {})) {
            codes.push_back(call.arguments.at(0).asInt());
        }
        return codes;
    }

    Json::Value viewsOf(std::size_t call) const {
        return parseJson(*javaCalls.at(call).arguments.at(1).asText())["all"];
    }

    // The doubled braces are literal braces to fmt. The text goes in unescaped, so it must not
    // hold a quote or a backslash.
    void command(int code, int id, std::string_view text, int type = 1) {
        game.onCommand(code, fmt::format(R"({{"all": [{{"type": {}, "id": {}, "text": "{}"}}]}})", type, id, text));
    }

    engine::Ref<Form> form = make<Form>();
    ZEditBox* name = nullptr;
    ZEditBox* secret = nullptr;
};

TEST_F(NativeTextField, IsSilentUntilItsPageIsAnnouncedAndThenReportsItself) {
    engine::director().setContentScale(2);
    name->setText("Ann");
    name->setPlaceholder("Name");
    name->setInputMode(engine::InputMode::Numeric);
    name->setMaxLength(12);
    name->setPlaceholderColor(engine::colors::kBlack);
    EXPECT_THAT(takeCodes(), ElementsAre());

    open();
    // At a content scale of 2 the box of 100 by 20 is reported as 200 by 40. Colours are signed
    // 32-bit ARGB: -1 is 0xFFFFFFFF, opaque white, and -16777216 is 0xFF000000, the black set
    // above.
    EXPECT_EQ(viewsOf(0)[0], parseJson(R"({"id": 1, "type": 1, "visible": true, "text": "Ann", "hint": "Name",
        "x": 40, "y": 540, "w": 200, "h": 40, "feature": 10, "fs": 28, "fc": -1, "hc": -16777216, "len": 12})"));
    EXPECT_EQ(viewsOf(0)[1]["feature"], 6);
    const auto codes = takeCodes();
    EXPECT_EQ(codes.front(), -101);
    EXPECT_EQ(codes.back(), -103);

    // Four setters lead to three calls, because setting the text that is already there sends
    // nothing.
    name->setText("Ann");
    name->setText("");
    name->setVisible(false);
    name->setContentSize({50, 20});
    EXPECT_EQ(viewsOf(0)[0], parseJson(R"({"id": 1, "type": 1, "visible": true})"));
    EXPECT_THAT(takeCodes(), ElementsAre(-108, -104, -105));

    // The id is read first, since name points into the form and dangles once the form is released.
    const int id = name->getID();
    form->dismissRootLayer(true);
    form = nullptr;
    EXPECT_EQ(takeCodes().back(), -102);
    command(-106, id, "for a box that is gone");
    EXPECT_THAT(takeCodes(), ElementsAre());
}

TEST_F(NativeTextField, TakesWhatIsTypedAndNeverLogsAPassword) {
    open();
    takeCodes();
    // Code -108 brings text while typing and -106 ends the editing. The second command has the
    // right id but the wrong type, so it leaves no event.
    command(-108, secret->getID(), "hunter");
    command(-108, secret->getID(), "of another type", 2);
    command(-106, secret->getID(), "hunter");
    EXPECT_THAT(takeCodes(), ElementsAre());
    // This final text differs from the last one typed, and now a -108 goes back out. Ending with
    // the unchanged "hunter" sent nothing.
    command(-106, secret->getID(), "hunter2");
    EXPECT_THAT(takeCodes(), ElementsAre(-108));
    EXPECT_THAT(form->events, ElementsAre("typed hunter", "ended hunter", "ended hunter2"));
    EXPECT_EQ(name->getText(), "");

    form->onShowEditbox(true);
    EXPECT_EQ(viewsOf(0)[1]["text"], "hunter2");
    EXPECT_EQ(log.count("hunter"), 0);
}

TEST_F(NativeTextField, ComesBackAsItWasEvenAfterBeingCoveredTwice) {
    open();
    // Hidden by the game itself, before any cover, so uncovering the form must not show it.
    secret->setVisible(false);
    const auto cover = make<ZRootLayer>();
    cover->setDisableAnimInOut(true);
    cover->presentRootLayer(false, true);
    EXPECT_FALSE(name->isVisible());

    // This covers the form a second time while name is already hidden. If that state were saved as
    // name's own, name would stay hidden after the dismissal.
    scene().getUILayer()->backupAllRootLayers();
    scene().getUILayer()->restoreAllRootLayers();
    EXPECT_FALSE(name->isVisible());
    cover->dismissRootLayer(true);
    EXPECT_TRUE(name->isVisible());
    EXPECT_FALSE(secret->isVisible());
}

} // namespace
} // namespace zolta
