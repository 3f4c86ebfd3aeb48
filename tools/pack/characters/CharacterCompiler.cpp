/*
 * Gathers the animations of all source files into one ZtCharactor and returns it as CHR bytes. A
 * source is either in the library's own XML form, read by its parser, or in the terse form, whose
 * templates are expanded and whose layers go through compileLayer. Both end in Assembly::claim,
 * which keeps names unique across files. References between animations are checked only in finish,
 * since one may point to an animation in a later source.
 */
#include "tools/pack/characters/CharacterCompiler.h"

#include "Classes/Zolta-Animation/ZtCharactorParser.h"
#include "tools/pack/characters/ChrWriter.h"
#include "tools/pack/characters/LayerCompiler.h"
#include "tools/pack/frame/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace pack {
namespace {

using namespace zolta_animation;
using engine::make;
using engine::Ref;

// Use: add every source, then call finish once. The catalogue has to outlive the object, and the
// character that finish returns belongs to it.
class Assembly {
public:
    explicit Assembly(const Catalogue& art) : m_art(art) {}

    void addTerse(Element root) {
        root.expectNoAttributes();
        for (Element& animation : root.children) {
            addAnimation(std::move(animation));
        }
    }

    void addLibraryForm(std::string_view xml, const Path& source) {
        const Ref<ZtCharactor> part = ZtCharactorXmlParser().parseData(xml, source.string());
        if (!part) {
            throw Mistake(Place{source}, "the XML is not well-formed");
        }
        // This form names its sheets itself, whereas for the terse form useImage finds them from
        // the frames used.
        for (const auto& sheet : part->getPLists()) {
            m_sheets.insert(sheet->getText());
        }
        for (const auto& [name, animation] : part->getAnimas()) {
            claim({"name", name, Place{source}}, animation);
        }
    }

    const ZtCharactor& finish() {
        // Keys that name no content show this animation, so the character has to have it. It is
        // set before the check, so a key may also name it outright.
        m_character.setAnima(kEmptyAnimation, make<ZtAnimation>(0));
        for (const Attribute& use : m_usedAnimations) {
            if (!m_character.getAnimas().contains(use.value)) {
                throw Mistake(use.place, fmt::format("this character has no animation \"{}\"", use.value));
            }
        }
        // The set gives each sheet once and in sorted order, however often and in whatever order
        // the keys use its frames.
        for (const std::string& sheet : m_sheets) {
            m_character.addPList(sheet);
        }
        return m_character;
    }

private:
    void addAnimation(Element element) {
        expectElement(element, "animation");
        const auto name = element.take("name");
        const auto length = element.take("length");
        element.expectNoAttributes();
        if (!name) {
            throw Mistake(element.place, "an animation needs a name");
        }
        const ContentNames names{[this](const Attribute& image) { return useImage(image); },
                                 [this](const Attribute& animation) { m_usedAnimations.push_back(animation); }};
        std::vector<Ref<ZtLayer>> layers;
        // Starts at 1, so an animation whose only keys are at 0 still lasts one frame. Without a
        // "length", layers that end at 12 and 30 give 30.
        int lastKeyTime = 1;
        for (Element& layer : element.children) {
            layers.push_back(compileLayer(std::move(layer), names));
            // There is a last key to read, because compileLayer gives a layer without children one
            // key.
            lastKeyTime = std::max(lastKeyTime, layers.back()->getKeys().back()->time);
        }
        const auto animation = make<ZtAnimation>(length ? readFrames(*length) : lastKeyTime);
        for (const Ref<ZtLayer>& layer : layers) {
            animation->appendLayer(layer);
        }
        claim(*name, animation);
    }

    void claim(const Attribute& name, const Ref<ZtAnimation>& animation) {
        // A failed emplace leaves the old entry alone, so the message can tell where the name was
        // first used.
        if (const auto [first, isNew] = m_places.emplace(name.value, name.place); !isNew) {
            throw Mistake(name.place,
                          fmt::format("the animation \"{}\" is already at {}", name.value, first->second.toString()));
        }
        m_character.setAnima(name.value, animation);
    }

    // Takes the first sheet in catalogue order that has the frame, and notes that the character
    // needs it. The size returned is in pixels, while the drawing's is in points.
    engine::Size useImage(const Attribute& image) {
        for (const auto& [name, sheet] : m_art.sheets) {
            if (const auto frame = std::ranges::find(sheet.frames, image.value, &Drawing::name);
                frame != sheet.frames.end()) {
                m_sheets.insert(name + ".plist");
                return engine::Size{static_cast<float>(frame->width), static_cast<float>(frame->height)} *
                       kPixelsPerPoint;
            }
        }
        throw Mistake(image.place, fmt::format("no sheet has the frame \"{}\"", image.value));
    }

    const Catalogue& m_art;
    ZtCharactor m_character;
    std::set<std::string> m_sheets;
    std::map<std::string, Place> m_places;
    // With their places, so that a missing one is reported at the key that names it.
    std::vector<Attribute> m_usedAnimations;
};

} // namespace

std::string compileCharacter(const std::vector<Path>& sources, const Templates& templates, const Catalogue& art) {
    // Jobs run side by side, and the library's shared interpolators take no lock.
    static std::mutex libraryMutex;
    // Held until the bytes are written, as writeChr uses the shared linear interpolator too.
    const std::scoped_lock lock(libraryMutex);

    Assembly assembly(art);
    for (const Path& source : sources) {
        // The root tag of the library form decides; a source without this text anywhere is read as
        // terse.
        if (const std::string xml = readFile(source); xml.find("<Charactor") != std::string::npos) {
            assembly.addLibraryForm(xml, source);
        } else {
            assembly.addTerse(templates.expand(parseElements(xml, source), "character"));
        }
    }
    return writeChr(assembly.finish(), Place{sources.front().parent_path()});
}

} // namespace pack
