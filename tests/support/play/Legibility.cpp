/*
 * Walks the running scene and names at most one fault for each label that is shown, opaque to some
 * degree and not empty. The checks run in a fixed order, and the first that applies supplies the
 * message. Without a running scene the list is empty.
 */
#include "tests/support/play/Legibility.h"

#include "platform/controls/ScrollView.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "platform/text/TextRasteriser.h"
#include "tests/support/play/Screen.h"

#include <fmt/format.h>

#include <regex>

namespace test::playing {
namespace {

using namespace engine;

/// Rounding to whole points and glyphs that lean out of their box are no fault.
constexpr float kTolerance = 2;

// The whole text must match: "ZSHOP_TITLE" is a key, while "ZSHOP" lacks the underscore part and
// "Zshop_Title" has small letters.
bool isTextKey(const std::string& text) {
    static const std::regex key("Z[A-Z0-9]+(_[A-Z0-9]+)+");
    return std::regex_match(text, key);
}

/// Lines that do not fit a box of fixed height are not painted.
bool overflowsItsBox(const Label& label) {
    const Size box = label.getDimensions();
    // A label without a fixed width and height has no box to overflow.
    if (box.width <= 0 || box.height <= 0) {
        return false;
    }
    TextStyle style = label.getStyle();
    // Clearing the height lets the text be measured at its full height within the same width. In a
    // box 40 high, 42 still passes and 43 is a fault.
    style.dimensions.height = 0;
    return measureText(label.getString(), style).height > box.height + kTolerance;
}

bool standsPartlyOffScreen(const Label& label) {
    if (label.findAncestor<ScrollView>()) {
        return false;
    }
    const Rect screen{{}, director().getWindowSize()};
    const Rect box = label.getWorldBox();
    // An empty intersection means the label is wholly outside, which is not a fault. A left edge
    // at -2 is tolerated, one at -3 is reported.
    const bool isOnScreen = !screen.intersection(box).size.isEmpty();
    return isOnScreen && (box.left() < -kTolerance || box.bottom() < -kTolerance ||
                          box.right() > screen.right() + kTolerance || box.top() > screen.top() + kTolerance);
}

} // namespace

std::vector<std::string> findIllegibleTexts() {
    std::vector<std::string> faults;
    const Node* scene = director().getRunningScene();
    if (!scene) {
        return faults;
    }
    forEachDescendant(*scene, [&faults](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (!label || label->getString().empty() || label->getOpacity() == 0 || !label->isShown()) {
            return;
        }
        // The raw key comes first because it is the more telling fault when such a label also
        // overflows or crosses the edge.
        const char* fault = isTextKey(label->getString())   ? "shows a raw text key"
                            : overflowsItsBox(*label)       ? "has more lines than its box holds"
                            : standsPartlyOffScreen(*label) ? "stands partly off the screen"
                                                            : nullptr;
        if (fault) {
            faults.push_back(fmt::format("{}: {}", describe(node), fault));
        }
    });
    return faults;
}

} // namespace test::playing
