/*
 * Builds a tree of containers and strings from an XML property list while the parser streams
 * through it. The builder keeps a stack of the open containers and puts each value into the
 * innermost one, under the latest key if that is a dictionary. Reading by name only fetches the
 * bytes and hands them to the parsing from memory.
 */
#include "platform/files/Plist.h"

#include "platform/core/Array.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Log.h"
#include "platform/core/String.h"
#include "platform/files/FileUtils.h"
#include "platform/files/SaxParser.h"

namespace engine {
namespace {

class PlistBuilder : public SaxDelegate {
public:
    // A root of another kind, such as an array, fails the cast and gives null.
    Ref<Dictionary> getResult() const { return dynamic_cast<Dictionary*>(m_root.get()); }

    void startElement(std::string_view name, SaxAttributes) override {
        // Drops the white space between tags, which also arrives as text, before a leaf's own text
        // begins.
        m_text.clear();
        if (name == "dict") {
            open(make<Dictionary>());
        } else if (name == "array") {
            open(make<Array>());
        }
    }

    void endElement(std::string_view name) override {
        if (name == "dict" || name == "array") {
            m_open.pop_back();
        } else if (name == "key") {
            m_key = m_text;
        } else if (name == "true" || name == "false") {
            store(make<String>(name == "true" ? "1" : "0"));
        } else if (name != "plist") {
            // Other leaves keep their text whatever the tag: `<integer>5</integer>` is stored as
            // "5".
            store(make<String>(m_text));
        }
    }

    void textHandler(std::string_view text) override { m_text += text; }

private:
    void open(const Ref<Object>& container) {
        // Storing comes first, while the parent is still on top of the stack; after the push the
        // container would be added to itself.
        store(container);
        m_open.push_back(container);
    }

    /// A value that a dictionary has no key for is dropped.
    void store(const Ref<Object>& value) {
        // A key serves one value: taking it here means that a second value after the same key is
        // dropped.
        const auto key = std::exchange(m_key, std::nullopt);
        if (m_open.empty()) {
            m_root = m_root ? m_root : value;
        } else if (auto* array = dynamic_cast<Array*>(m_open.back().get())) {
            array->add(value);
        } else if (key) {
            // Only arrays and dictionaries are ever opened, and the array was ruled out above.
            static_cast<Dictionary&>(*m_open.back()).set(*key, value);
        }
    }

    Ref<Object> m_root;
    std::vector<Ref<Object>> m_open;
    std::optional<std::string> m_key;
    std::string m_text;
};

} // namespace

Ref<Dictionary> readPlist(std::string_view name) {
    const auto bytes = FileUtils::getInstance().readBytes(name);
    if (!bytes) {
        reportContentMistake("Cannot read the property list {}", name);
        return nullptr;
    }
    return parsePlist(asText(*bytes), name);
}

Ref<Dictionary> parsePlist(std::string_view xml, std::string_view name) {
    PlistBuilder builder;
    SaxParser parser(builder);
    if (!parser.parse(xml)) {
        reportContentMistake("{}:{}: {}", name, parser.getLine(), parser.getError());
        return nullptr;
    }
    Ref<Dictionary> result = builder.getResult();
    if (!result) {
        reportContentMistake("The property list {} holds no dictionary", name);
    }
    return result;
}

} // namespace engine
