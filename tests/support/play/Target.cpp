/*
 * Turns the text of a target into segments and looks them up among the nodes of the running scene.
 * The constructor splits at unquoted slashes and has each part parsed. The search then goes
 * segment by segment, the matches of one being the places where the next is sought. On top of
 * that, `find` narrows the matches by window and table cell, and the remaining methods filter,
 * number or explain its result. No nodes are kept between calls, so each answer holds for the
 * scene as it stands at that moment.
 */
#include "tests/support/play/Target.h"

#include "platform/controls/TableView.h"
#include "platform/core/ClassName.h"
#include "platform/scene/Director.h"
#include "tests/support/play/Screen.h"
#include "tests/support/play/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <span>
#include <utility>

namespace test::playing {
namespace {

using engine::Node;
using Nodes = std::vector<Node*>;

constexpr std::size_t kNone = std::string_view::npos;

/// A table's row, or any other node's child.
Node* elementOf(Node& node, int index) {
    auto* table = dynamic_cast<engine::TableView*>(&node);
    return table ? table->getShownCell(index) : node.childAt(index);
}

/// Narrows the list unless that would empty it.
template <class Predicate>
void prefer(Nodes& nodes, Predicate isPreferred) {
    if (std::ranges::any_of(nodes, isPreferred)) {
        std::erase_if(nodes, std::not_fn(isPreferred));
    }
}

Nodes onlyShown(Nodes nodes) {
    std::erase_if(nodes, [](const Node* node) { return !node->isShown(); });
    return nodes;
}

} // namespace

Target::Target(std::string text) : m_text(std::move(text)) {
    std::string_view rest = m_text;
    // The body runs at least once, so there is always a segment. For `a/b` the first pass cuts at
    // 1 and drops two characters, and the second finds no slash, drops nothing and ends the loop.
    // A trailing slash leaves an empty rest, which parseSegment refuses.
    for (std::size_t slash = 0; slash != kNone; rest.remove_prefix(slash == kNone ? 0 : slash + 1)) {
        slash = findUnquoted(rest, "/");
        m_segments.push_back(parseSegment(rest.substr(0, slash)));
    }
}

Target::Segment Target::parseSegment(std::string_view text) {
    if (text.empty()) {
        throw desktop::Mistake("a target has nothing on one side of its /");
    }
    Segment segment;
    std::size_t mark = findUnquoted(text, "#[@");
    std::string_view base = text.substr(0, mark);
    // For `~"Buy"` the tilde is dropped here, so that the quote comes first for the test below.
    segment.isPartOfText = base.starts_with("~\"");
    base.remove_prefix(segment.isPartOfText ? 1 : 0);
    if (base.starts_with('"')) {
        segment.shownText = unquote(base);
    } else {
        // Anything from a colon on is ignored, so `onClose:` and `onClose` are the same name. A
        // bare `#2` leaves the name empty, and match then goes by the tag alone.
        segment.name = base.substr(0, base.find(':'));
    }
    // `m_pTable[3]@1` gives index 3, then ordinal 1. Brackets add up in the order written, while a
    // repeated # or @ replaces the earlier value.
    while (mark != kNone) {
        const char kind = text[mark];
        const std::size_t next = text.find_first_of("#[@", mark + 1);
        std::string_view number = text.substr(0, next).substr(mark + 1);
        number.remove_suffix(kind == '[' && number.ends_with(']') ? 1 : 0);
        const int value = Words(number).takeInt(fmt::format("what follows {} in {}", kind, text));
        if (kind == '[') {
            segment.indices.push_back(value);
        } else {
            (kind == '#' ? segment.tag : segment.ordinal) = value;
        }
        mark = next;
    }
    return segment;
}

Node* Target::match(Node& node, const Segment& segment) {
    if (segment.tag && node.getTag() != *segment.tag) {
        return nullptr;
    }
    std::span<const int> indices = segment.indices;
    if (segment.shownText) {
        // A hidden node never matches by its text, though it can by name, so a quoted target finds
        // only what is on show.
        const auto text = node.isShown() ? getOwnText(node) : std::nullopt;
        if (!text || (segment.isPartOfText ? text->find(*segment.shownText) == kNone : text != segment.shownText)) {
            return nullptr;
        }
    } else if (!indices.empty() && node.getName() == fmt::format("{}[{}]", segment.name, indices.front())) {
        // The node's own name used up the first index: `m_pTab[2][1]` on a node named `m_pTab[2]`
        // goes on to its element 1. On a node named `m_pTab` both indices are steps downwards.
        indices = indices.subspan(1);
    } else if (!segment.name.empty() && node.getName() != segment.name && getCallbackName(node) != segment.name &&
               engine::classNameOf(typeid(node)) != segment.name) {
        return nullptr;
    }
    Node* found = &node;
    for (const int index : indices) {
        found = found ? elementOf(*found, index) : nullptr;
    }
    return found;
}

Nodes Target::findAll(std::size_t segmentCount) const {
    Nodes found;
    if (Node* scene = engine::director().getRunningScene()) {
        found.push_back(scene);
    }
    for (const Segment& segment : std::span(m_segments).first(segmentCount)) {
        // When one match lies inside another, their common descendants are visited twice. Without
        // this set they would be listed twice and shift the ordinals.
        std::set<const Node*> seen;
        for (Node* outer : std::exchange(found, {})) {
            forEachDescendant(*outer, [&](Node& node) {
                if (Node* matched = match(node, segment); matched && seen.insert(matched).second) {
                    found.push_back(matched);
                }
            });
        }
        if (segment.ordinal) {
            const Nodes shown = onlyShown(std::exchange(found, {}));
            // Ordinals count from 0 among shown matches only, so `@1` is the second. One past the
            // end leaves no match, and so does a negative one, which the cast makes huge.
            if (const auto ordinal = static_cast<std::size_t>(*segment.ordinal); ordinal < shown.size()) {
                found.push_back(shown[ordinal]);
            }
        }
    }
    return found;
}

Nodes Target::find() const {
    Nodes nodes = findAll(m_segments.size());
    // A window that the target names competes with its fellows as a node of the window around them.
    const auto ownerOf = [](const Node* node) { return findWindowAround(*node); };
    // The order of the three preferences matters: hidden windows must go before the frontmost is
    // chosen. Nodes outside any window stay for now.
    prefer(nodes, [&](const Node* node) { return !ownerOf(node) || ownerOf(node)->isShown(); });
    const Nodes windows = listWindows();
    // The search runs from the end of the list, so the last window that owns a candidate counts as
    // the front one. Candidates outside it, including those in no window, are then dropped.
    const auto front = std::find_if(windows.rbegin(), windows.rend(), [&](const Node* window) {
        return std::ranges::any_of(nodes, [&](const Node* node) { return ownerOf(node) == window; });
    });
    if (front != windows.rend()) {
        prefer(nodes, [&](const Node* node) { return ownerOf(node) == *front; });
    }
    prefer(nodes, [](const Node* node) { return !node->findAncestor<engine::TableCell>(); });
    return nodes;
}

Nodes Target::findShown() const {
    return onlyShown(find());
}

std::string Target::explainAbsence() const {
    if (const Nodes hidden = find(); !hidden.empty()) {
        const Node* cause = hidden.front();
        // Climbs to the nearest invisible node, which may be the match itself. This relies on the
        // match not being shown, hence the call only makes sense while `findShown` is empty.
        while (cause->isVisible()) {
            cause = cause->getParent();
        }
        return cause == hidden.front() ? m_text + " is hidden"
                                       : fmt::format("{} is inside {}, which is hidden", m_text, describe(*cause));
    }
    // `find` never empties a list that had matches, so here the full search found none and this
    // loop stops before running past the last segment. If `a` matches but `a/b` does not,
    // `failing` ends at 1 and part 2 is reported.
    std::size_t failing = 0;
    while (!findAll(failing + 1).empty()) {
        ++failing;
    }
    const Segment& segment = m_segments[failing];
    std::string reason = "nothing matches " + m_text;
    if (m_segments.size() > 1) {
        reason += fmt::format(" (the search ends at its part {})", failing + 1);
    }
    if (!segment.indices.empty()) {
        reason += "; a table has only the rows in view, and `scroll TABLE ROW` brings others in";
    }
    return reason;
}

std::string Target::listChoices(const Nodes& nodes) const {
    // Numbers come from all shown matches, before any narrowing by window, because that is how
    // findAll counts an ordinal. The nodes passed in must therefore be shown matches of this
    // target.
    const Nodes shown = onlyShown(findAll(m_segments.size()));
    std::string list;
    for (Node* node : nodes) {
        list += fmt::format("\n    {}@{}  {}", m_text, std::ranges::find(shown, node) - shown.begin(), describe(*node));
    }
    return list;
}

} // namespace test::playing
