/*
 * Compiles the XML of a layout into the bytes of its file: parsing, template expansion and node
 * compilation feed an encoder. The bytes hold a signature, a version, a table of distinct texts
 * and then the nodes, which refer to the texts by index. Counts, text lengths and indexes are
 * written in 16 bits, and one that does not fit is a `Mistake`.
 */
#include "tools/pack/layout/LayoutCompiler.h"

#include "platform/files/ByteWriter.h"
#include "tools/pack/layout/NodeCompiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace pack {
namespace {

class LayoutEncoder {
public:
    explicit LayoutEncoder(Path file) : m_file(std::move(file)) {}

    std::string encode(const engine::LayoutNode& root) {
        // Nodes go into a buffer of their own first, because the text table that precedes them in
        // the file is complete only after the whole tree was walked.
        writeNode(root);

        engine::ByteWriter file;
        file.writeText(engine::kLayoutSignature);
        file.write<std::uint16_t>(engine::kLayoutVersion);
        writeCount(file, m_texts.size());
        for (const std::string_view text : m_texts) {
            writeCount(file, text.size());
            file.writeText(text);
        }
        file.writeBytes(m_nodes.getBytes());
        return std::string(engine::asText(file.getBytes()));
    }

private:
    void writeCount(engine::ByteWriter& output, std::size_t count) const {
        if (count > std::numeric_limits<std::uint16_t>::max()) {
            throw Mistake(Place{m_file}, "the layout is too large");
        }
        output.write<std::uint16_t>(static_cast<std::uint16_t>(count));
    }

    // A new text gets the old table size as its index: with three texts stored, the fourth gets 3.
    void writeText(std::string_view text) {
        const auto index = static_cast<std::size_t>(std::ranges::find(m_texts, text) - m_texts.begin());
        if (index == m_texts.size()) {
            m_texts.push_back(text);
        }
        writeCount(m_nodes, index);
    }

    void writeProperty(const engine::LayoutProperty& property) {
        writeText(engine::getPropertyName(property.id));
        writeText(property.text);
        std::span<const float> numbers = property.numbers;
        // Trailing zeros are dropped: 0.5, 0, 0, 0 is written as one number, while 1, 0, 1, 0
        // keeps three. The reader has to take absent numbers as 0.
        while (!numbers.empty() && numbers.back() == 0) {
            numbers = numbers.first(numbers.size() - 1);
        }
        m_nodes.write<std::uint8_t>(static_cast<std::uint8_t>(numbers.size()));
        for (const float number : numbers) {
            m_nodes.write<float>(number);
        }
    }

    void writeNode(const engine::LayoutNode& node) {
        writeText(node.className);
        writeText(node.memberName);
        writeCount(m_nodes, node.properties.size());
        for (const auto& property : node.properties) {
            writeProperty(property);
        }
        writeCount(m_nodes, node.children.size());
        for (const auto& child : node.children) {
            writeNode(child);
        }
    }

    Path m_file;
    // Views into the tree given to `encode`, which has to stay alive meanwhile; in `compileLayout`
    // the temporary tree lasts until the full expression ends.
    std::vector<std::string_view> m_texts;
    engine::ByteWriter m_nodes;
};

} // namespace

std::string compileLayout(std::string_view xml, const Path& file, const Templates& templates) {
    return LayoutEncoder(file).encode(compileNode(templates.expand(parseElements(xml, file))));
}

std::string getLayoutPath(std::string_view name) {
    return fmt::format("layout/iphone/{}_iphone.ccbi", name);
}

} // namespace pack
