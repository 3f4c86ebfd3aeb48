/*
 * Decodes a layout file into a tree of nodes, or into nothing if any part of it is wrong. A table
 * of texts comes first, and the nodes and properties after it refer to those texts by 16-bit
 * index. Errors are not returned step by step: they are recorded in the reader, the loops stop on
 * them, and parse() checks once at the end. Names and values are copied into strings, so the tree
 * does not depend on the table.
 */
#include "platform/layout/LayoutFile.h"

#include "platform/files/ByteReader.h"

#include <cmath>

namespace engine {
namespace {

// The fewest bytes an entry can take: a text has a 2-byte length, a property two 2-byte indexes
// and a count byte, a node two indexes and two 2-byte counts. They must change with the format.
constexpr std::size_t kSmallestText = 2;
constexpr std::size_t kSmallestProperty = 5;
constexpr std::size_t kSmallestNode = 8;

class LayoutFileParser {
public:
    explicit LayoutFileParser(std::span<const std::uint8_t> bytes) : m_input(bytes) {}

    std::optional<LayoutNode> parse() {
        if (!m_input.expect(kLayoutSignature) || m_input.read<std::uint16_t>() != kLayoutVersion) {
            return std::nullopt;
        }
        m_texts.resize(m_input.readCount<std::uint16_t>(kSmallestText));
        for (std::string_view& text : m_texts) {
            text = m_input.readText(m_input.read<std::uint16_t>());
        }
        LayoutNode root = readNode(1);
        return m_input.ok() && m_input.isAtEnd() ? std::optional(std::move(root)) : std::nullopt;
    }

private:
    std::string_view readText() {
        const std::size_t index = m_input.read<std::uint16_t>();
        if (index >= m_texts.size()) {
            m_input.fail();
            return {};
        }
        return m_texts[index];
    }

    LayoutProperty readProperty() {
        const auto id = findPropertyId(readText());
        LayoutProperty property{id.value_or(PropertyId{}), std::string(readText())};
        const std::size_t count = m_input.read<std::uint8_t>();
        // An unknown name or more than four numbers fails the whole file, not just this property.
        if (!id || count > property.numbers.size()) {
            m_input.fail();
            return {};
        }
        for (float& number : std::span(property.numbers).first(count)) {
            number = m_input.read<float>();
            // NaN needs its own test because it compares false with the limit; infinity exceeds
            // the limit.
            if (std::isnan(number) || std::abs(number) > LayoutProperty::kNumberLimit) {
                m_input.fail();
            }
        }
        return property;
    }

    LayoutNode readNode(int depth) {
        // The root has depth 1. After the failure the ok() tests below keep the recursion from
        // going deeper.
        if (depth > kMaxLayoutDepth) {
            m_input.fail();
        }
        // Braces evaluate from left to right, so the class name is read before the member name.
        LayoutNode node{std::string(readText()), std::string(readText())};
        for (auto count = m_input.readCount<std::uint16_t>(kSmallestProperty); count > 0 && m_input.ok(); --count) {
            node.properties.push_back(readProperty());
        }
        for (auto count = m_input.readCount<std::uint16_t>(kSmallestNode); count > 0 && m_input.ok(); --count) {
            node.children.push_back(readNode(depth + 1));
        }
        return node;
    }

    ByteReader m_input;
    std::vector<std::string_view> m_texts;
};

} // namespace

std::optional<LayoutNode> parseLayoutFile(std::span<const std::uint8_t> bytes) {
    return LayoutFileParser(bytes).parse();
}

} // namespace engine
