/*
 * Decides which window is current and leaves the visible change to the mask. `show` adds a window
 * to the stack and `dissmisWindow` picks its successor; both go through `setNextWindow`, which
 * moves `m_current` at once, while the mask may carry the change out some frames later. The scene
 * hands its enter and exit calls to the current window alone. A dialog keeps the nearest full
 * window below it as its owner, and the game layer lies under the whole stack.
 */
#include "game/foundation/window/ZRootScene.h"

#include "game/foundation/window/PopLayer.h"
#include "game/foundation/window/ZLoadingLayer2.h"
#include "game/foundation/window/ZMaskWindow2.h"
#include "platform/scene/Director.h"

namespace game {
namespace {

constexpr float kLeaveSeconds = 0.3F;

constexpr int kGameLayerZ = -2;
constexpr int kStackZ = 0;
constexpr int kTopLayerZ = 998;
constexpr int kBusyIndicatorZ = 999;
constexpr int kMaskZ = 1000;

// Weak, so it becomes null with the scene and `current()` then makes a new one.
Weak<ZRootScene> s_pCurrentScene;

template <class T>
T* addLayer(Node& parent, Ref<T> layer, int z) {
    parent.addChild(layer, z);
    return layer;
}

} // namespace

ZRootScene::ZRootScene() {
    Node& layers = *addLayer(*this, build<ZScaleWindow>(), 0);
    m_gameLayer = addLayer(layers, build<ZGameWindow>(), kGameLayerZ);
    m_stack = addLayer(layers, build<ZUIWindow>(), kStackZ);
    m_topLayer = addLayer(layers, build<ZTopWindow>(), kTopLayerZ);
    m_busyIndicator = addLayer(layers, build<ZLoadingLayer2>(), kBusyIndicatorZ);
    m_mask = addLayer(layers, make<ZMaskWindow2>(), kMaskZ);
    m_busyIndicator->setVisible(false);
    // These three are entered once, here, because the scene's own `onEnter` reaches only the
    // current window.
    m_topLayer->onEnter();
    m_busyIndicator->onEnter();
    m_mask->onEnter();
    m_current = m_gameLayer;
}

ZRootScene* ZRootScene::current() {
    if (!s_pCurrentScene) {
        const auto scene = make<ZRootScene>();
        // Set before the push, so that a call to `current()` during it would not make a second
        // scene.
        s_pCurrentScene = scene.get();
        director().pushScene(scene);
    }
    return s_pCurrentScene;
}

ZRootScene* ZRootScene::find() {
    return s_pCurrentScene;
}

void ZRootScene::show(Ref<ZWindow> window, bool fade, bool replace) {
    const Node* last = m_stack->childAt(m_stack->getChildCount() - 1);
    // One above the last child, so the newest window lies on top; the first in an empty stack gets
    // 0.
    m_stack->addChild(window, last ? last->getZOrder() + 1 : 0);
    // Hidden until the mask shows it in `hideOutShowIn`.
    window->setVisible(false);
    setNextWindow(window, fade, replace);
    window->onPresented();
}

void ZRootScene::setNextWindow(ZWindow* next, bool fade, bool removeOutgoing) {
    next->setEnableAnimaInOut(fade);
    // Changed at once, so that requests chain: with A current, showing B and then C asks for A to
    // B and B to C.
    ZWindow* outgoing = std::exchange(m_current, next);
    // The game window layer is only ever covered: one that took its place would leave the scene's pointer to it
    // dangling.
    m_mask->maskWithInOut(next, outgoing, removeOutgoing && outgoing != m_gameLayer);
}

void ZRootScene::dissmisWindow(ZWindow* window, bool fade) {
    stopAIV();
    // A window that is not current goes without a transition. The current one gives way to the
    // nearest window below, or else to the game layer. If that has no children, the whole scene is
    // left; if the window is the game layer itself, nothing happens.
    if (window != m_current) {
        removeAtOnce(window);
    } else if (const auto below = windowsBelow(window); !below.empty()) {
        setNextWindow(below.front(), fade, true);
    } else if (m_gameLayer->getChildCount() == 0) {
        director().replaceScene(PopLayer::scene(kLeaveSeconds));
    } else if (window != m_gameLayer) {
        setNextWindow(m_gameLayer, fade, true);
    }
}

void ZRootScene::removeAtOnce(ZWindow* window) {
    // Callers dismiss themselves and then go on.
    autorelease(Ref(window))->removeFromParent();
    // The removed window may have been the owner of the dialog on top. With A, B and a dialog,
    // removing B makes A the owner, so A must be shown again.
    const ZWindow* top = m_current;
    ZWindow* behind = top && top->isDialog() ? findOwnerOf(top) : nullptr;
    if (behind) {
        behind->setVisible(true);
    }
    // The game layer is hidden unless it is current or lies behind the current dialog.
    if (behind != m_gameLayer && top != m_gameLayer) {
        m_gameLayer->setVisible(false);
    }
}

void ZRootScene::dissmisAllWinodw(bool fade) {
    stopAIV();
    if (m_stack->getChildCount() == 0) {
        return;
    }
    for (const auto& window : m_stack->getChildren()) {
        // The caller may be one of these windows, so they must outlive the call.
        autorelease(window);
    }
    m_stack->removeAllChildren();
    // The mask then gets no outgoing window and uses a placeholder.
    m_current = nullptr;
    if (m_gameLayer->getChildCount() > 0) {
        setNextWindow(m_gameLayer, fade, false);
    }
}

std::vector<ZWindow*> ZRootScene::windowsBelow(const ZWindow* window) const {
    std::vector<ZWindow*> below;
    // Without this check the loop would never meet the window and would not end.
    if (window->getParent() == m_stack) {
        for (int i = 0; m_stack->childAt(i) != window; ++i) {
            if (auto* other = m_stack->childAt<ZWindow>(i); other && !m_mask->isRemoving(other)) {
                // Inserted in front, so the nearest comes first: in a stack of A, B, C, asking for
                // C gives B, A. Windows about to be removed are left out, so none of them is
                // brought back.
                below.insert(below.begin(), other);
            }
        }
    }
    return below;
}

ZWindow* ZRootScene::findOwnerOf(const ZWindow* window) const {
    if (window->getParent() != m_stack) {
        return nullptr;
    }
    const auto below = windowsBelow(window);
    // Dialogs are skipped: for a dialog over a dialog over A, the owner is A.
    const auto owner = std::ranges::find_if(below, [](const ZWindow* other) { return !other->isDialog(); });
    return owner != below.end() ? *owner : m_gameLayer;
}

ZWindow* ZRootScene::currentWindowByType(std::string_view className) const {
    for (const ZWindow* layer : {m_stack, m_gameLayer}) {
        // From the top down, so of several windows of one class the newest in the stack is found,
        // and the stack goes before the game layer.
        for (int i = layer->getChildCount() - 1; i >= 0; --i) {
            if (auto* window = layer->childAt<ZWindow>(i); window && window->getClass() == className) {
                return window;
            }
        }
    }
    return nullptr;
}

void ZRootScene::startAIV() {
    m_busyIndicator->setVisible(true);
}

void ZRootScene::stopAIV() {
    m_busyIndicator->setVisible(false);
}

void ZRootScene::onEnter() {
    // With several scenes pushed, the one that enters becomes the current one again.
    s_pCurrentScene = this;
    setRunning(true);
    // The local reference keeps the window alive even if it dismisses itself in the call.
    if (const Ref<ZWindow> window = m_current.get()) {
        window->onEnter();
    }
}

void ZRootScene::onEnterTransitionDidFinish() {
    if (const Ref<ZWindow> window = m_current.get()) {
        window->onEnterTransitionDidFinish();
    }
}

void ZRootScene::onExitTransitionDidStart() {
    if (const Ref<ZWindow> window = m_current.get()) {
        window->onExitTransitionDidStart();
    }
}

void ZRootScene::onExit() {
    // Comes first, so that the mask carries out a waiting batch at once, without a fade and
    // without entering the new window.
    setRunning(false);
    // A covered scene is not drawn, so a waiting change would leave its outgoing window running under the cover.
    m_mask->beginMask();
    // A window that was never entered must not be exited, hence the check.
    if (const Ref<ZWindow> window = m_current.get(); window && window->isRunning()) {
        window->onExit();
    }
}

void ZRootScene::visit(const Affine& parentToWorld) {
    // Before the drawing, so a change without a fade already shows in this frame.
    m_mask->beginMask();
    Scene::visit(parentToWorld);
}

} // namespace game
