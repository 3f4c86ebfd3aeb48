/*
 * Parses an XML file with libxml2 and copies the tree into `ArtNode` values that own their
 * strings, so nothing refers to the parser's document afterwards. `readArtFile` loads and parses
 * the bytes, and `convert` walks the result recursively. The lookup methods then serve the readers
 * of the tree, with `require` turning a missing attribute into a `Mistake` at the element's place.
 */
#include "tools/pack/art/ArtNode.h"

#include "tools/pack/frame/Files.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <memory>

namespace pack {
namespace {

std::string toString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

ArtNode convert(const xmlNode& element, const Path& file) {
    ArtNode node;
    node.place = {file, static_cast<int>(xmlGetLineNo(&element))};
    node.tag = toString(element.name);
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        node.attributes.emplace_back(toString(attribute->name),
                                     attribute->children ? toString(attribute->children->content) : "");
    }
    for (const xmlNode* child = element.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            node.children.push_back(convert(*child, file));
        } else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            // A text has an empty tag and takes the line of its parent element. Other kinds of
            // node, such as XML comments, are dropped.
            node.children.push_back({node.place, {}, toString(child->content), {}, {}});
        }
    }
    return node;
}

} // namespace

// The pointer leads into this node, so it lasts only while the node and its attributes stay
// unchanged.
const std::string* ArtNode::find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) {
            return &value;
        }
    }
    return nullptr;
}

const std::string& ArtNode::require(std::string_view attribute) const {
    if (const std::string* value = find(attribute)) {
        return *value;
    }
    throw Mistake(place, fmt::format("<{}> needs the attribute \"{}\"", tag, attribute));
}

std::string ArtNode::getContent() const {
    std::string content;
    for (const ArtNode& child : children) {
        // An element child has an empty `text` and adds nothing, so text nested deeper is not
        // included.
        content += child.text;
    }
    return content;
}

ArtNode readArtFile(const Path& file) {
    const std::string bytes = readFile(file);
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    // Only the first error points at the mistake; the rest follow from it.
    std::pair<int, std::string> firstError{0, "is empty"};
    // The handler is a plain C callback and cannot capture, so the parser carries the address of
    // `firstError`, which must outlive the parsing.
    parser->_private = &firstError;
    parser->sax->serror = [](void* context, auto* error) {
        auto& first = *static_cast<decltype(firstError)*>(static_cast<xmlParserCtxt*>(context)->_private);
        if (first.first == 0 && error->level == XML_ERR_FATAL) {
            first = {error->line, std::string(trim(error->message))};
        }
    };
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(xmlCtxtReadMemory(parser.get(), bytes.data(),
                                                                                    static_cast<int>(bytes.size()),
                                                                                    nullptr, "UTF-8", XML_PARSE_NONET),
                                                                  xmlFreeDoc);
    if (!document) {
        throw Mistake(file, firstError.first, firstError.second);
    }
    return convert(*xmlDocGetRootElement(document.get()), file);
}

} // namespace pack
