/*
 * Builds a dictionary tree from the events of a SAX parser. A stack holds the containers that are
 * open, with the innermost last; text is gathered between a start and an end tag and becomes
 * either the current key or a leaf when the element ends. The result is handed out only if the
 * whole parse succeeds.
 */
#include "Classes/data/Plist.h"

#include "Classes/data/ZString.h"
#include "platform/core/Array.h"
#include "platform/files/SaxParser.h"

#include <vector>

namespace zolta {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::make;
using engine::Object;
using engine::Ref;

/// The last key stays in force until the next one, also inside arrays; without a key nothing is stored.
class ZDictionaryGenerator final : public engine::SaxDelegate {
public:
    Ref<Dictionary> getDictionayResult() const { return m_result; }

    void startElement(std::string_view name, engine::SaxAttributes) override {
        if (name == "dict") {
            open(make<Dictionary>());
        } else if (name == "array") {
            open(make<Array>());
        } else if (name != "plist") {
            // Set for keys and leaves alone, so the white space between elements is never
            // gathered.
            m_isStoringCharacters = true;
        }
    }

    void textHandler(std::string_view text) override {
        if (m_isStoringCharacters) {
            // Appends, because a parser may deliver one text in several pieces.
            m_text += text;
        }
    }

    void endElement(std::string_view name) override {
        if (name == "dict" || name == "array") {
            // Matches the push in open, which happens for every dict and array, stored or not.
            m_containers.pop_back();
        } else if (name == "key") {
            m_key = m_text;
        } else if (name == "true" || name == "false") {
            place(make<ZString>(name == "true"));
        } else if (name != "plist") {
            // The type is only a label here: the text of an integer is kept as written.
            place(make<ZString>(m_text, name == "integer" ? ZString::ValueType::Integer : ZString::ValueType::String));
        }
        m_text.clear();
        m_isStoringCharacters = false;
    }

private:
    /// A container that had no key is opened all the same, so that its end does not close the one around it.
    void open(const Ref<Object>& container) {
        // Placed before the push, while the enclosing container is still on top of the stack.
        place(container);
        // The outermost container is replaced by the result dictionary, so the entries of the root
        // dict land there directly.
        m_containers.push_back(m_containers.empty() ? Ref<Object>(m_result) : container);
    }

    void place(const Ref<Object>& value) {
        // The outermost container gets past this point unstored, since the stack is still empty.
        // For key A with an array of strings, the array is stored under A, and A being still set
        // lets its strings through.
        if (m_key.empty() || m_containers.empty()) {
            return;
        }
        if (auto* array = dynamic_cast<Array*>(m_containers.back().get())) {
            array->add(value);
        } else if (auto* dictionary = dynamic_cast<Dictionary*>(m_containers.back().get())) {
            dictionary->set(m_key, value);
        }
    }

    Ref<Dictionary> m_result = make<Dictionary>();
    std::vector<Ref<Object>> m_containers;
    std::string m_key;
    std::string m_text;
    bool m_isStoringCharacters = false;
};

} // namespace

Dictionary* dictionaryFromPlist(std::string_view xml) {
    ZDictionaryGenerator generator;
    // Autoreleasing keeps the tree alive beyond the generator; after a failed parse, the partial
    // tree goes away with it.
    return engine::SaxParser(generator).parse(xml) ? autorelease(generator.getDictionayResult()) : nullptr;
}

} // namespace zolta
