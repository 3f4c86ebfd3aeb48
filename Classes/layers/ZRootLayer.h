/// The base of every window: a layer whose content is a layout, of which it is the owner.
#pragma once

#include "Classes/clock/ZCountDown.h"
#include "Classes/layers/ZCommonLayer.h"
#include "platform/controls/EditBox.h"
#include "platform/layout/LayoutOwner.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class Label;
class LayoutTimeline;
} // namespace engine

namespace zolta {

class ZTouchEnabledLayerColor;
class ZUILayer;
class ZViewPage;

/// Any layout may have the members "label_title", "btn_back", "btn_close" and "tutorial_layer", and the callbacks
/// "onBackClick" and "onCloseClick". A subclass declares its own with `bind` and `on` before it reads the layout.
class ZRootLayer : public ZCommonLayer,
                   public engine::LayoutOwner,
                   public engine::EditBoxDelegate,
                   public ZCountDownDelegate {
public:
    /// Whether the design area keeps its shape on every screen. It is kept here for the game, which sets and reads it.
    static bool m_sbRatioOfEquality;

    ZRootLayer();
    ~ZRootLayer() override;

    // The layout.

    /// Adds the layout's root, localises its texts and hides the edit boxes until the window is shown. With
    /// `fullScreen` the root stands at (0, 0) and gives the window its size; without, it is centred. Null on failure.
    engine::Node* readNodeGraphFromFile(std::string_view file, bool fullScreen);
    /// Places, adds and localises a node from elsewhere in the same way. It does not become the layout root.
    void AddJSLayoutNode(std::string_view file, engine::Node* node, bool fullScreen);
    /// Resets the node's scale, and passes the labels and button titles below it through `ZLocalizedString`.
    static void updateAndAdjust(engine::Node* node);

    engine::Node* getLayoutRoot() const { return m_layoutRoot; }
    engine::LayoutTimeline* getLayoutAnimationManager() const { return m_timeline; }
    void setLayoutAnimationManager(engine::Ref<engine::LayoutTimeline> timeline) { m_timeline = std::move(timeline); }
    engine::Size getDesignSize() const { return m_designSize; }

    /// Each is null when the layout lacks it.
    engine::Label* getTitleLabel() const { return m_titleLabel; }
    engine::Control* getBackButton() const { return m_backButton; }
    engine::Control* getCloseButton() const { return m_closeButton; }
    ZTouchEnabledLayerColor* getTutorialNode() const { return m_tutorialNode; }

    void setTitle(std::string_view text);
    /// Shows the tutorial layer, or removes it for good.
    void needTutorial(bool show);

    // On the stacks of the framework scene. A layer of the decoration stack is never animated again.

    /// A full-screen layer covers everything below it.
    bool getIsFullScreen() const { return m_isFullScreen; }
    void setIsFullScreen(bool isFullScreen) { m_isFullScreen = isFullScreen; }
    void presentRootLayer(bool queueIfBusy, bool onUIStack);
    void dismissRootLayer(bool onUIStack);
    void dismissAllLayers(bool onUIStack);
    /// Dismiss this layer, and all layers, of the UI stack.
    virtual void onBackClick();
    virtual void onCloseClick();

    /// Also reaches the ancestors, except the topmost.
    void setParentVisible(bool visible);

    // Edit boxes. Native text fields lie over the whole game, so they must be hidden while the window is covered.

    /// Register a box while the layout is read, so that its field is announced with the others.
    void registerEditbox(engine::EditBox* box);
    virtual void onShowEditbox(bool show);
    /// Moves on to the next visible box.
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    // Helpers for subclasses.

    void onCountTick(ZCountDown* /*countDown*/, int /*seconds*/) override {}
    virtual void onSearchPort() {}
    virtual void onCloseSearch() {}
    virtual void onDispatchFleet(int /*fleet*/) {}
    virtual void onDispatchFleetCancel(int /*fleet*/) {}
    int getRemoteState() const { return m_remoteState; }
    void setRemoteState(int state) { m_remoteState = state; }

    /// A row to the right of `start`, and a column above it. The column takes no account of scale.
    static void relayoutAsHorizontal(std::span<engine::Node* const> nodes, engine::Point start, int spacing);
    static void relayoutAsVertical(std::span<engine::Node* const> nodes, engine::Point start, int spacing);
    /// Scales the nodes of the adjust list, and moves the other children of `node` apart by the same factors.
    void adjustPostionAndScale(engine::Node* node, float scaleX, float scaleY);

    /// "hh:mm:ss" below 25 hours, and days and hours from there on.
    static std::string secondsToString(int seconds);
    /// "mm:ss", without the hours.
    static std::string secondsToStringNoDay(int seconds);

protected:
    std::vector<engine::Ref<engine::Node>> m_adjustList;

private:
    struct RegisteredBox {
        engine::Ref<engine::EditBox> box;
        bool isCovered = false;
    };

    void bindBarButton(std::string_view name, engine::Weak<engine::Control>& member);
    void placeContent(engine::Node& content, bool fullScreen);
    ZUILayer& prepareStack(bool onUIStack);
    engine::Object* onOpenKeyboard(int, engine::Object* /*box*/) { return nullptr; }

    engine::Ref<engine::Node> m_layoutRoot;
    engine::Ref<engine::LayoutTimeline> m_timeline;
    engine::Weak<engine::Label> m_titleLabel;
    engine::Weak<engine::Control> m_backButton;
    engine::Weak<engine::Control> m_closeButton;
    engine::Weak<ZTouchEnabledLayerColor> m_tutorialNode;
    std::vector<RegisteredBox> m_editBoxes;
    engine::Ref<ZViewPage> m_viewPage;
    engine::Size m_designSize;
    int m_remoteState = 0;
    bool m_isFullScreen = true;
};

} // namespace zolta
