/// The loaders of labels, controls and scrolling views.
#pragma once

#include "platform/layout/SceneLoaders.h"

namespace engine {

class LabelLoader : public NodeLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

/// The base of the loaders of controls: the enabled flag and the owner's callback.
class ControlLoader : public LayerLoader {
public:
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

/// The button is laid out once, after all of its properties.
class ButtonLoader : public ControlLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
    void applyProperties(Node& node, const LayoutNode& description, const LoadContext& context) override;
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

class EditBoxLoader : public ButtonLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

class SliderLoader : public ControlLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

/// The layout's size is the view's; the children go into the container.
class ScrollViewLoader : public LayerLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
    Node& getChildHolder(Node& node) override;
};

/// A table ignores colour, opacity and blend. It is made without a data source or a delegate.
class TableViewLoader : public ScrollViewLoader {
public:
    Ref<Node> createNode(const LoadContext& context) override;
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

} // namespace engine
