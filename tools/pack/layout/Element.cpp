/*
 * Builds a tree of elements from the callbacks of a parser, using a stack of the elements that are
 * still open. Readers can then take the attributes they understand and have whatever is left
 * reported.
 */
#include "tools/pack/layout/Element.h"

#include "platform/files/SaxParser.h"
#include "tools/pack/frame/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {
namespace {

class TreeBuilder : public engine::SaxDelegate {
public:
    explicit TreeBuilder(Path file) : m_file(std::move(file)), m_parser(*this) {}

    Element build(std::string_view xml) {
        // An unnamed element at the bottom of the stack receives the root as its child, so
        // endElement() needs no special case for it.
        m_open.assign(1, {});
        if (!m_parser.parse(xml)) {
            throw Mistake(getPlace(), m_parser.getError());
        }
        return std::move(m_open.front().children.front());
    }

    void startElement(std::string_view name, engine::SaxAttributes attributes) override {
        Element element{std::string(name), getPlace()};
        for (const auto& attribute : attributes) {
            // The attributes share the place of their element, which is the parser's line when the
            // start tag is reported.
            element.attributes.push_back({std::string(attribute.name), std::string(attribute.value), element.place});
        }
        m_open.push_back(std::move(element));
    }

    void endElement(std::string_view) override {
        // Moved out before the pop destroys it; afterwards the back of the stack is its parent.
        Element element = std::move(m_open.back());
        m_open.pop_back();
        m_open.back().children.push_back(std::move(element));
    }

    void textHandler(std::string_view text) override {
        if (!trim(text).empty()) {
            m_parser.stop(fmt::format("stray text \"{}\"; a label takes it as text=\"...\"", trim(text)));
        }
    }

private:
    Place getPlace() const { return {m_file, m_parser.getLine()}; }

    Path m_file;
    engine::SaxParser m_parser;
    std::vector<Element> m_open;
};

} // namespace

const Attribute* Element::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    // The pointer leads into `attributes`, so it must not be used after take() or set() has
    // changed the list.
    return found != attributes.end() ? &*found : nullptr;
}

std::optional<Attribute> Element::take(std::string_view attribute) {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end()) {
        return std::nullopt;
    }
    Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

void Element::set(Attribute attribute) {
    // Removing the old one first avoids a second attribute of that name, which find() would never
    // reach. The new one goes to the end.
    take(attribute.name);
    attributes.push_back(std::move(attribute));
}

void Element::expectNoAttributes() const {
    if (!attributes.empty()) {
        // Only the first attribute left over is named.
        throw Mistake(attributes[0].place, fmt::format("<{}> has no attribute \"{}\"", name, attributes[0].name));
    }
}

Element parseElements(std::string_view xml, const Path& file) {
    return TreeBuilder(file).build(xml);
}

} // namespace pack
