/*
 * Makes plain nodes and applies the properties that nodes of different classes share.
 * `applyProperties` hands each property to the virtual `applyProperty`, where a derived loader
 * takes its own and passes the rest down to this base. When false comes back it is reported and
 * the walk goes on, so an unknown property does not stop the others.
 */
#include "platform/layout/NodeLoader.h"

#include "platform/core/Log.h"
#include "platform/layout/LayoutReader.h"
#include "platform/scene/Colorable.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

// Treats whatever is not the colour as opacity, so it must be called for these two ids alone.
// False means that there is no target.
bool applyColoring(Colorable* target, const LayoutProperty& property) {
    if (target && property.id == PropertyId::Color) {
        target->setColor(property.asColor());
    } else if (target) {
        target->setOpacity(property.asByte());
    }
    return target != nullptr;
}

} // namespace

Ref<Node> NodeLoader::createNode(const LoadContext&) {
    return make<Node>();
}

void NodeLoader::applyProperties(Node& node, const LayoutNode& description, const LoadContext& context) {
    // Some depend on others, as a game label's stroke adds to its font size: a file packed in another order, or
    // downloaded, must not change the result.
    std::vector<LayoutProperty> reordered;
    // The description is shared through the cache and const, so a copy is sorted, and only when
    // needed. The stable sort keeps equal ids in file order: of two values for one id, the later
    // is applied last.
    if (!std::ranges::is_sorted(description.properties, {}, &LayoutProperty::id)) {
        reordered = description.properties;
        std::ranges::stable_sort(reordered, {}, &LayoutProperty::id);
    }
    // An empty `reordered` means that the file's order was right, since an empty list counts as
    // sorted.
    for (const LayoutProperty& property : reordered.empty() ? description.properties : reordered) {
        if (!applyProperty(node, property, context)) {
            reportContentMistake("{}: a {} has no property \"{}\"", context.reader.getLayoutName(),
                                 description.className, getPropertyName(property.id));
        }
    }
}

bool NodeLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    switch (property.id) {
    case PropertyId::Tag:
        node.setTag(property.asInt());
        return true;
    case PropertyId::ZOrder:
        node.setZOrder(property.asInt());
        return true;
    case PropertyId::Visible:
        node.setVisible(property.asFlag());
        return true;
    case PropertyId::Scale:
        node.setScale(property.numbers[0], property.numbers[1]);
        return true;
    case PropertyId::Size:
        node.setContentSize(property.asSize(context.parentSize));
        return true;
    case PropertyId::Rotation:
        node.setRotation(property.asNumber());
        return true;
    case PropertyId::Anchor:
        // For a child, an anchor also ends its placing by the corner.
        node.setAnchor(property.asPoint());
        // The root stays as its class has it, since its owner places it.
        node.setPlacedByCorner(node.isPlacedByCorner() && !context.parent);
        return true;
    case PropertyId::Position:
        node.setPosition(property.asPosition(context.parentSize));
        return true;
    case PropertyId::Color:
    case PropertyId::Opacity:
        // The cast gives null for a node that is not `Colorable`, which ends as a reported
        // mistake.
        return applyColoring(dynamic_cast<Colorable*>(&node), property);
    default:
        return false;
    }
}

} // namespace engine
