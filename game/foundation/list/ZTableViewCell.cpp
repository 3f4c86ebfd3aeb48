/*
 * Builds a cell from its layout, with the cell as the layout's owner, and puts it back into a
 * neutral state for reuse. `load` adds the sheets, reads the graph through `readNodeGraphFromFile`
 * and localises it; the root is kept so that `clear` can reset it too.
 */
#include "game/foundation/list/ZTableViewCell.h"

#include "Classes/app/ScreenData.h"
#include "platform/core/ClassName.h"
#include "platform/layout/LayoutReader.h"
#include "platform/scene/Director.h"

namespace game {
namespace {

constexpr int kPriorityRange = 1000;

Ref<Node> readLayout(std::string_view layout, LayoutOwner* owner) {
    return LayoutReader(owner).read(getUILayout(layout), director().getWindowSize());
}

// Each layer's priority is first reduced to an offset from -500 to 500 by steps of 1000, which
// strips a former base that was a multiple of 1000. At base 3000, a layer at 1872 goes through 872
// to -128 and ends at 2872. Layers at any depth are reached.
void rebasePriorities(const Node& node, int base) {
    for (const auto& child : node.getChildren()) {
        if (auto* layer = dynamic_cast<Layer*>(child.get())) {
            int offset = layer->getTouchPriority();
            while (std::abs(offset) > kPriorityRange / 2) {
                offset -= offset > 0 ? kPriorityRange : -kPriorityRange;
            }
            layer->setTouchPriority(base + offset);
        }
        rebasePriorities(*child, base);
    }
}

} // namespace

const std::string& ZTableViewCell::getClass() const {
    return classNameOf(typeid(*this));
}

Node* ZTableViewCell::load(std::string_view layout, std::initializer_list<std::string_view> sheets) {
    // The sheets come first, since the layout may use their frames.
    for (const std::string_view sheet : sheets) {
        m_sheets.add(sheet);
    }
    Node* root = layout.empty() ? nullptr : readNodeGraphFromFile(layout);
    localiseLayout(root);
    return root;
}

Node* ZTableViewCell::readNodeGraphFromFile(std::string_view layout) {
    const Ref<Node> root = readLayout(layout, this);
    if (root) {
        m_root = root;
        m_cellSize = root->getContentSize();
        // Root and cell both get their anchor at the corner and share one size, so they cover the
        // same area. If nothing was read, the cell stays as it was.
        root->setAnchor({0, 0});
        setContentSize(m_cellSize);
        setAnchor({0, 0});
        addChild(root);
    }
    return root;
}

// Reads the whole layout just to measure it, without an owner to bind to, and drops it again. A
// layout that yields no root gives an empty size.
Size ZTableViewCell::GetCellSize(std::string_view layout) {
    const Ref<Node> root = readLayout(layout, nullptr);
    return root ? root->getContentSize() : Size{};
}

void ZTableViewCell::clear() {
    setVisible(true);
    setOpacity(255);
    setBlack(false);
    m_baseTouchPriority = 0;
    setPosition({0, 0});
    setAnchor({0, 0});
    setScale(1);
    setTag(Node::kNoTag);
    // A cell that has read no layout has no root.
    if (m_root) {
        m_root->setScale(1);
        m_root->setPosition({0, 0});
    }
}

void ZTableViewCell::setBaseTouchPriority(int priority) {
    if (std::exchange(m_baseTouchPriority, priority) != priority) {
        rebasePriorities(*this, priority);
    }
}

} // namespace game
