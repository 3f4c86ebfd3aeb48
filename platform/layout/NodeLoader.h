/// A loader makes the node for one class name of a layout and applies the layout's properties to it.
#pragma once

#include "platform/core/Ref.h"
#include "platform/layout/LayoutFile.h"

namespace engine {

class LayoutReader;
class Node;

/// What a loader knows while it loads one node.
struct LoadContext {
    LayoutReader& reader;
    Node* parent; ///< Null for the root.
    Size parentSize;
};

/// The loader of plain nodes, and the base of all others. It knows tag, z-order, visibility, size, place, anchor,
/// scale and rotation, and the colour and opacity of any node that has them.
class NodeLoader : public Object {
public:
    /// Never null, and of the node class of the engine's loader that this one derives from.
    virtual Ref<Node> createNode(const LoadContext& context);

    /// The whole-node pass: each property in turn, in the order of `PropertyId` whatever the order of the file.
    virtual void applyProperties(Node& node, const LayoutNode& description, const LoadContext& context);

    /// An override hands what it does not know to its base. False, a content mistake, when no loader knows it.
    virtual bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context);

    /// The node that takes the children which the layout gives to `node`.
    virtual Node& getChildHolder(Node& node) { return node; }
};

/// Loads a `T` with the properties that `Base` knows: `make<LoaderOf<ZDockPanel>>()`.
template <class T, class Base = NodeLoader>
class LoaderOf : public Base {
public:
    Ref<Node> createNode(const LoadContext&) override { return make<T>(); }
};

} // namespace engine
