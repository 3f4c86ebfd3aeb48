/// The loaders of layers and pictures.
#pragma once

#include "platform/layout/NodeLoader.h"

namespace engine {

/// A layer's place is its corner, unless the layout gives it an anchor.
class LayerLoader : public NodeLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

class ColorLayerLoader : public LayerLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

/// A sprite with a frame is scaled to the layout's size.
class SpriteLoader : public NodeLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

class NineSliceLoader : public NodeLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

/// A frame makes the timer a bar that fills from the left; colour, flip and blend go to its sprite.
class ProgressTimerLoader : public NodeLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

} // namespace engine
