/*
 * Reads the scene graph and turns it into windows, texts, touch points and a readable dump.
 * Everything walks the tree through `childrenOf`, which puts table rows in index order, so
 * listings and searches agree. `dumpScreen` prints the scene's own content first and then each
 * window's, and `listContent` stops at nested windows so that nothing is printed twice. A node's
 * line comes from `describe`, which combines the other queries.
 */
#include "tests/support/play/Screen.h"

#include "Classes/layers/ZRootLayer.h"
#include "platform/controls/Button.h"
#include "platform/controls/EditBox.h"
#include "platform/controls/Menu.h"
#include "platform/controls/TableView.h"
#include "platform/core/ClassName.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "tests/support/play/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace test::playing {
namespace {

using namespace engine;

template <class T>
const T* as(const Node& node) {
    return dynamic_cast<const T*>(&node);
}

template <class T>
const T* selfOrAncestor(const Node& node) {
    return as<T>(node) ? as<T>(node) : node.findAncestor<T>();
}

const std::string& classOf(const Node& node) {
    return classNameOf(typeid(node));
}

bool isWindow(const Node& node) {
    return as<zolta::ZRootLayer>(node) != nullptr;
}

/// The table of which the node is a row, or null.
const TableView* tableOf(const Node& node) {
    const TableView* table = as<TableCell>(node) ? node.findAncestor<TableView>() : nullptr;
    // A cell counts as a row only while the table shows that very cell at its index.
    return table && table->getShownCell(as<TableCell>(node)->getIndex()) == &node ? table : nullptr;
}

std::vector<Node*> childrenOf(const Node& node) {
    std::vector<Node*> children(node.getChildren().begin(), node.getChildren().end());
    // A table's cells lie in its container, so it is the parent that is tested for being a table.
    // The sort is stable, so children that are not rows keep their drawing order among themselves.
    if (node.getParent() && as<TableView>(*node.getParent())) {
        std::ranges::stable_sort(children, {}, [](const Node* child) {
            return tableOf(*child) ? as<TableCell>(*child)->getIndex() : TableCell::kNoIndex;
        });
    }
    return children;
}

/// A row need not have a size of its own.
Rect boxOf(const Node& node) {
    if (const TableView* table = tableOf(node); table && node.getContentSize().isEmpty()) {
        // A row without a size takes the table's box for its index, which is in the container's
        // coordinates and has to be brought to world coordinates.
        return table->getContainer()->nodeToWorldTransform().apply(table->getCellBox(as<TableCell>(node)->getIndex()));
    }
    return node.getWorldBox();
}

std::string nameOf(const Node& node) {
    // A row is "[3]", a tagged node "buy#7". A tag without a name gives an empty string.
    if (tableOf(node)) {
        return fmt::format("[{}]", as<TableCell>(node)->getIndex());
    }
    return node.getName() +
           (node.getTag() == Node::kNoTag || node.getName().empty() ? "" : fmt::format("#{}", node.getTag()));
}

/// Whether a script could want to name the node.
bool isWorthListing(const Node& node) {
    if (!nameOf(node).empty() || as<Control>(node) || as<ScrollView>(node) || as<TableCell>(node) ||
        as<MenuItem>(node)) {
        return true;
    }
    const auto text = getOwnText(node);
    const Control* control = node.findAncestor<Control>();
    // A label that only repeats its control's text is left out, since the control's line shows it
    // already. When a control holds two different texts, `getText` does not yield either from its
    // labels, so they can get lines of their own.
    return text && !text->empty() && !(control && getText(*control) == text);
}

/// Lists what belongs to a window itself, not to the windows inside it.
void listContent(const Node& parent, int depth, std::string& lines, std::set<std::string>& hidden) {
    for (const Node* node : childrenOf(parent)) {
        if (isWindow(*node)) {
            continue;
        }
        if (!node->isVisible()) {
            // Hidden nodes are only named, and their children are not visited. The set sorts the
            // names and drops duplicates.
            if (!node->getName().empty()) {
                hidden.insert(nameOf(*node));
            }
            continue;
        }
        const bool isListed = isWorthListing(*node);
        if (isListed) {
            lines += fmt::format("{:{}}{}\n", "", 2 * depth, describe(*node));
        }
        // A node that is not listed still has its children visited, at its own depth, so plain
        // containers add no indentation.
        listContent(*node, depth + (isListed ? 1 : 0), lines, hidden);
    }
}

std::string dumpWindow(const Node& window) {
    std::string lines;
    std::set<std::string> hidden;
    listContent(window, 1, lines, hidden);
    if (!hidden.empty()) {
        lines += fmt::format("  hidden: {}\n", fmt::join(hidden, " "));
    }
    // An empty result tells `dumpScreen` that the window has no content of its own.
    return lines.empty() ? lines : classOf(window) + "\n" + lines;
}

} // namespace

void forEachDescendant(const Node& node, const std::function<void(Node&)>& visit) {
    // Each node is visited before its descendants, and this is what puts the windows in
    // `listWindows` from back to front.
    for (Node* child : childrenOf(node)) {
        visit(*child);
        forEachDescendant(*child, visit);
    }
}

std::vector<Node*> listWindows() {
    std::vector<Node*> windows;
    if (const Node* scene = director().getRunningScene()) {
        forEachDescendant(*scene, [&windows](Node& node) {
            if (isWindow(node)) {
                windows.push_back(&node);
            }
        });
    }
    return windows;
}

Node* findWindowAround(const Node& node) {
    return node.findAncestor<zolta::ZRootLayer>();
}

std::optional<std::string> getOwnText(const Node& node) {
    if (const auto* label = as<Label>(node)) {
        return label->getString();
    }
    const auto* box = as<EditBox>(node);
    return box ? std::optional(box->getText()) : std::nullopt;
}

std::optional<std::string> getText(const Node& node) {
    if (auto own = getOwnText(node)) {
        return own;
    }
    // Being a set, it counts equal texts once: a title drawn by two labels that both say "Buy" is
    // still the only text. With "Buy" and "50" there is no single text, and only a button can then
    // answer, with its current title.
    std::set<std::string> texts;
    forEachDescendant(node, [&texts](const Node& inner) {
        if (const auto text = inner.isShown() ? getOwnText(inner) : std::nullopt; text && !text->empty()) {
            texts.insert(*text);
        }
    });
    if (texts.size() == 1) {
        return *texts.begin();
    }
    const auto* button = as<Button>(node);
    return button ? std::optional(button->getCurrentTitle()) : std::nullopt;
}

std::string getCallbackName(const Node& node) {
    const auto* control = as<Control>(node);
    // "onBackClick:" becomes "onBackClick". Without a colon `find` gives `npos` and the whole name
    // stays.
    return control ? control->getCallbackName().substr(0, control->getCallbackName().find(':')) : std::string();
}

std::optional<bool> isEnabled(const Node& node) {
    // An enclosing control decides before any menu item is looked for.
    if (const auto* control = selfOrAncestor<Control>(node)) {
        return control->isEnabled();
    }
    const auto* item = selfOrAncestor<MenuItem>(node);
    return item ? std::optional(item->isEnabled()) : std::nullopt;
}

std::string getPictureName(const Node& node) {
    if (const auto* button = as<Button>(node)) {
        // A button is known by its background, whose name is found by the same rules.
        const Node* background = button->getBackgroundSprite();
        return background ? getPictureName(*background) : std::string();
    }
    const auto* sprite = as<Sprite>(node);
    if (!sprite || !sprite->getTexture()) {
        return {};
    }
    const std::string& file = sprite->getTexture()->getFileName();
    // "ui/star.png" gives "star.png". Without a slash, `npos + 1` wraps to 0 and the whole name is
    // kept.
    return sprite->getFrameName().empty() ? file.substr(file.rfind('/') + 1) : sprite->getFrameName();
}

std::optional<Point> findTouchPoint(const Node& node) {
    Rect inView{{}, director().getWindowSize()};
    // Narrows the window to what every clipping scroll view around the node lets through. Nested
    // views all count, those that do not clip are ignored.
    for (const auto* view = node.findAncestor<ScrollView>(); view; view = view->findAncestor<ScrollView>()) {
        inView = view->isClipping() ? inView.intersection(view->getWorldBox()) : inView;
    }
    const Rect box = boxOf(node);
    if (inView.contains(box.center())) {
        return box.center();
    }
    // In a window 100 wide, a box from 80 to 140 has its centre at 110, out of view. Its visible
    // part runs from 80 to 100, so the touch goes to 90. Visibility is not checked here; callers
    // test `isShown` themselves.
    const Rect part = inView.intersection(box);
    return part.size.isEmpty() ? std::nullopt : std::optional(part.center());
}

std::string describe(const Node& node) {
    std::vector<std::string> words{nameOf(node), getCallbackName(node), classOf(node)};
    // Only controls speak for the text inside them. Any other container would repeat the line of
    // its child.
    if (const auto text = as<Control>(node) ? getText(node) : getOwnText(node)) {
        // An empty label or edit box still shows as "", while a control with an empty title gets
        // no word at all.
        words.push_back(text->empty() && !getOwnText(node) ? "" : quote(*text));
    }
    words.push_back(getPictureName(node));
    if (const auto* table = as<TableView>(node)) {
        words.push_back(fmt::format("{} rows", table->getCellCount()));
    }
    const Rect box = boxOf(node);
    words.push_back(
        fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", box.left(), box.bottom(), box.size.width, box.size.height));
    // `isEnabled` also answers for nodes inside a control, so the type is tested first to keep
    // "disabled" off their lines.
    words.emplace_back((as<Control>(node) || as<MenuItem>(node)) && isEnabled(node) == false ? "disabled" : "");
    words.emplace_back(findTouchPoint(node) ? "" : "out of view");
    std::erase(words, "");
    return fmt::format("{}", fmt::join(words, "  "));
}

std::string dumpScreen() {
    const Node* scene = director().getRunningScene();
    if (!scene) {
        return "No scene is running.\n";
    }
    std::vector<std::string> stack;
    std::string content = dumpWindow(*scene);
    for (const Node* window : listWindows()) {
        const std::string lines = dumpWindow(*window);
        // Windows without content of their own are only the frame that holds the others.
        if (!lines.empty() || window->getChildCount() == 0 || !isWindow(*window->childAt(0))) {
            // Hidden is tested before covered. A covered window still has its content printed
            // below, a hidden one appears in the stack only.
            const char* state = !window->isShown() ? " (hidden)" : window->isRunning() ? "" : " (covered)";
            stack.push_back(classOf(*window) + state);
        }
        content += window->isShown() ? lines : "";
    }
    return fmt::format("Windows, back to front: {}{}\n{}", fmt::join(stack, ", "),
                       touches().isEnabled() ? "" : "; touches are switched off", content);
}

} // namespace test::playing
