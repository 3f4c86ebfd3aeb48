/*
 * Builds a character from XML while the SAX parser walks through it. startElement makes the
 * objects and remembers the latest animation, layer and key, so later elements land on the one
 * opened last. A field of a key spans several calls: startElement picks its setter from a table,
 * textHandler gathers the text, and endElement applies it to the key. parseData drives this with a
 * fresh reader and hands out the character only when the whole document has parsed.
 */
#include "Classes/Zolta-Animation/ZtCharactorParser.h"
#include "Classes/Zolta-Animation/ZtHelpers.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/files/SaxParser.h"
#include "platform/files/TextValues.h"

#include <charconv>

namespace zolta_animation {
namespace {

using engine::make;
using engine::Ref;
using engine::SaxAttributes;
using Text = std::string_view;

/// Beyond this a float no longer tells one frame from the next.
constexpr int kLatestTime = 1 << 24;

/// "#AARRGGBB", whatever the first character is.
Color4F readColor(Text text) {
    // The min keeps empty text from throwing in substr. "#80FF0000" gives red 255, green and blue
    // 0 and alpha 128, which becomes about 0.5. Text without hex digits, or a number beyond 32
    // bits, leaves argb at 0, and so all four channels at 0.
    const Text digits = text.substr(std::min<std::size_t>(text.size(), 1));
    std::uint32_t argb = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), argb, 16);
    const auto byteAt = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return fromBytes({byteAt(16), byteAt(8), byteAt(0), byteAt(24)});
}

using ReadField = void (*)(ZtKeyframe&, Text);

// Setters by element name, run on the text once the element has ended. Image and Anima fill the
// same slot, so the later one wins. A Time of 20000000 is stored as 16777216.
constexpr std::pair<Text, ReadField> kFields[] = {
    {"Image", [](ZtKeyframe& key, Text text) { key.content = text; }},
    {"Anima", [](ZtKeyframe& key, Text text) { key.content = text; }},
    {"Time",
     [](ZtKeyframe& key, Text text) { key.time = std::clamp(engine::parseInt(text), -kLatestTime, kLatestTime); }},
    {"TimeInher", [](ZtKeyframe& key, Text text) { key.isTimeInherited = engine::String(std::string(text)).asBool(); }},
    {"Center", [](ZtKeyframe& key, Text text) { key.pose.center = makePointFromString(text); }},
    {"Scale", [](ZtKeyframe& key, Text text) { key.pose.scale = makePointFromString(text); }},
    {"Skew", [](ZtKeyframe& key, Text text) { key.pose.skew = makePointFromString(text); }},
    {"Rot", [](ZtKeyframe& key, Text text) { key.pose.rot = engine::String(std::string(text)).asFloat(); }},
    {"Trans", [](ZtKeyframe& key, Text text) { key.pose.trans = makePointFromString(text); }},
    {"Color", [](ZtKeyframe& key, Text text) { key.pose.color = readColor(text); }},
    {"Event", [](ZtKeyframe& key, Text text) { key.event = text; }},
};

constexpr std::pair<Text, ZtContentType> kKeyTypes[] = {
    {"NullKey", ZtContentType::Null}, {"ImageKey", ZtContentType::Image}, {"AnimaKey", ZtContentType::Anima}};

constexpr std::pair<Text, ZtChannel> kTargets[] = {{"Center", ZtChannel::Center}, {"Scale", ZtChannel::Scale},
                                                   {"Skew", ZtChannel::Skew},     {"Rot", ZtChannel::Rot},
                                                   {"Trans", ZtChannel::Trans},   {"Color", ZtChannel::Color}};

template <class Value, std::size_t count>
std::optional<Value> lookUp(const std::pair<Text, Value> (&table)[count], Text name) {
    const auto found = std::ranges::find(table, name, &std::pair<Text, Value>::first);
    return found != std::end(table) ? std::optional(found->second) : std::nullopt;
}

Text getAttribute(Text name, SaxAttributes attributes) {
    return engine::findAttribute(attributes, name).value_or("");
}

/// Nesting is not checked: an element acts on the latest object of the kind that it belongs in, if there is one.
class DocumentReader : public engine::SaxDelegate {
public:
    Ref<ZtCharactor> getCharactor() const { return m_charactor; }

    void startElement(Text name, SaxAttributes attributes) override {
        if (name == "Charactor") {
            m_charactor = make<ZtCharactor>();
            // Text gathered for a field of an earlier character must not be applied once a new one
            // has begun.
            m_pendingField = nullptr;
        } else if (name == "plist" && m_charactor) {
            m_charactor->addPList(getAttribute("file", attributes));
        } else if (name == "Animation" && m_charactor) {
            m_animation = make<ZtAnimation>(engine::parseInt(getAttribute("length", attributes)));
            m_charactor->setAnima(getAttribute("name", attributes), m_animation);
        } else if (name == "Node" && m_animation) {
            m_layer = &m_animation->appendLayer(make<ZtLayer>(getAttribute("name", attributes)));
        } else if (name == "Key" && m_layer) {
            m_key = &m_layer->addKey();
            // A missing or unknown type makes a null key, which still takes its time, pose and
            // other fields.
            m_key->contentType = lookUp(kKeyTypes, getAttribute("type", attributes)).value_or(ZtContentType::Null);
        } else if (m_key) {
            startInKey(name, attributes);
        }
    }

    void textHandler(Text text) override {
        if (m_pendingField) {
            // The parser may deliver the text of one element in pieces, so they are joined until
            // it ends. Text outside a field, such as indentation, is dropped.
            m_text += text;
        }
    }

    // Whichever element ends next closes the field, and the exchange ensures that it is applied
    // once. m_key can be dereferenced because a field only becomes pending while there is a key,
    // and m_key never goes back to null.
    void endElement(Text name) override {
        // An empty flag is false; any other empty element says nothing.
        if (const ReadField read = std::exchange(m_pendingField, nullptr);
            read && (!m_text.empty() || name == "TimeInher")) {
            read(*m_key, m_text);
        }
    }

private:
    void startInKey(Text name, SaxAttributes attributes) {
        if (const auto field = lookUp(kFields, name)) {
            m_pendingField = *field;
            m_text.clear();
        } else if (name == "Interps") {
            // The new holder has no interpolator on any channel, so a second Interps in one key
            // discards what the first one set.
            m_key->interps.emplace();
        } else if (name == "Interp" && m_key->interps) {
            if (const auto channel = lookUp(kTargets, getAttribute("target", attributes))) {
                m_key->interps->setInterp(*channel, readInterp(attributes));
            }
        }
    }

    static ZtInterp* readInterp(SaxAttributes attributes) {
        const Text type = getAttribute("type", attributes);
        if (type == "linear") {
            return ZtLinearInterp::Interp();
        }
        // Null for an unknown type, which leaves the channel at the key's own value.
        return type == "spline" ? ZtSplineInterp::interp(getAttribute("ctrlpts", attributes)) : nullptr;
    }

    Ref<ZtCharactor> m_charactor;
    Ref<ZtAnimation> m_animation;
    Ref<ZtLayer> m_layer;
    Ref<ZtKeyframe> m_key;
    ReadField m_pendingField = nullptr;
    std::string m_text;
};

} // namespace

Ref<ZtCharactor> ZtCharactorXmlParser::parseData(std::string_view data, std::string_view path) const {
    DocumentReader reader;
    engine::SaxParser parser(reader);
    if (parser.parse(data)) {
        return reader.getCharactor();
    }
    // A document that fails before any Charactor element is taken for another kind of file and
    // gets no message. Either way, what was read so far is dropped.
    if (reader.getCharactor()) {
        engine::reportContentMistake("the character file \"{}\" is damaged at line {}: {}", path, parser.getLine(),
                                     parser.getError());
    }
    return nullptr;
}

} // namespace zolta_animation
