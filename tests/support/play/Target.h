/// How a script names nodes: `m_pName`, `m_pTab#2`, `onOkClick`, `"Shown text"`, `m_pTable[3]/m_pName`, `ZCell@1`.
#pragma once

#include "platform/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace test::playing {

class Target {
public:
    /// Throws desktop::Mistake for a malformed target.
    explicit Target(std::string text);

    const std::string& getText() const { return m_text; }

    /// The nodes meant, shown or not: those of the frontmost window that has any, and of these the ones outside
    /// table cells if there are such.
    std::vector<engine::Node*> find() const;
    std::vector<engine::Node*> findShown() const;
    /// Why `findShown` is empty.
    std::string explainAbsence() const;
    /// One line for each of `nodes`, with a target that names it alone.
    std::string listChoices(const std::vector<engine::Node*>& nodes) const;

private:
    struct Segment {
        /// A member, callback or class name. A member's own name may end in an index.
        std::string name;
        std::optional<std::string> shownText;
        bool isPartOfText = false;
        std::optional<int> tag;
        std::vector<int> indices;
        std::optional<int> ordinal;
    };

    static Segment parseSegment(std::string_view text);
    static engine::Node* match(engine::Node& node, const Segment& segment);
    /// Every match of the first `segmentCount` segments, in drawing order.
    std::vector<engine::Node*> findAll(std::size_t segmentCount) const;

    std::string m_text;
    std::vector<Segment> m_segments;
};

} // namespace test::playing
