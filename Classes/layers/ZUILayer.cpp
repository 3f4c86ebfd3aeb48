/*
 * Keeps root layers as children, bottom to top, and moves them on and off through one of three
 * transitions: none, the layer's own action, or a fade of the shared mask. A dismissal passes
 * through endDismissFadeIn or straight to animOutEnd, which removes the layer, presents a queued
 * one if the stack is empty, and wakes the new top. The callbacks of a fade find their layer
 * through m_presenting and m_dismissing, so a new transition finishes a running fade before it
 * changes these fields, unless its layer has animation disabled.
 */
#include "Classes/layers/ZUILayer.h"

#include "Classes/app/ZApplication.h"
#include "Classes/app/ZGameDelegate.h"
#include "Classes/layers/ZGameScene.h"
#include "Classes/layers/ZMaskLayer.h"
#include "Classes/layers/ZRootLayer.h"
#include "platform/files/UserDefaults.h"
#include "platform/scene/Director.h"

#include <utility>

namespace zolta {
namespace {

// Shared by every stack, and read whenever a fade begins.
float fadeInSeconds = 0.3F;
float fadeOutSeconds = 0.3F;

ZGameScene& gameScene() {
    return *ZApplication::getInstance()->getGameScene();
}

// The change of layers belongs in atDarkest and the final clean-up in atEnd.
void fade(bool isPresent, std::function<void()> atDarkest, std::function<void()> atEnd) {
    ZMaskLayer* mask = ZCommonLayer::getMaskLayer();
    mask->runFade(fadeInSeconds, fadeOutSeconds, std::move(atDarkest), std::move(atEnd));
    mask->setPresentUI(isPresent);
}

// Counterpart of the setEnabled(false) in presentRootLayer and dismissRootLayer; a fade that never
// got here would leave touches off.
void endTransition() {
    engine::touches().setEnabled(true);
    ZCommonLayer::getMaskLayer()->setVisible(false);
}

void announceArrival(ZRootLayer& layer) {
    // Either notification may lead to the layer's dismissal, so a reference holds it until both
    // are done.
    const engine::Ref alive = &layer;
    layer.didMoveToWindow(layer.getParent());
    layer.onEnterTransitionDidFinish();
}

} // namespace

void setDurationOfFadeInOut(float in, float out) {
    fadeInSeconds = in;
    fadeOutSeconds = out;
}

void ZUILayer::presentRootLayer(ZRootLayer* layer, bool queueIfBusy) {
    const engine::Ref alive = layer;
    // A layer that is still on its way out counts as a child too. The queue moves on in
    // animOutEnd, once the count is 0.
    if (queueIfBusy && getChildCount() > 0) {
        m_pending.push_back(alive);
        return;
    }
    if (!layer->getDisableAnimInOut()) {
        // Lets the callbacks of an earlier fade run while m_presenting and m_dismissing still
        // describe that fade.
        stopMaskAnimation();
    }
    engine::touches().setEnabled(false);
    m_presenting = layer;
    stopAIV();
    // Has to be asked before addChild, after which the top layer would be the new one.
    if (const engine::Ref covered = getTopLayer()) {
        covered->onShowEditbox(false);
        covered->onEnterBackground();
    }

    addChild(layer, 0);
    // Only a full-screen layer of another stack than the decoration stack keeps the base priority
    // that it came with.
    if (isDecorationStack() || !layer->getIsFullScreen()) {
        layer->setBaseTouchPriority(0);
    }
    layer->setTouchEnabled(!isDecorationStack());
    layer->onEnterForeground();
    reportCount();

    if (layer->getDisableAnimInOut()) {
        updateAllRootLayers();
        engine::touches().setEnabled(true);
        announceArrival(*layer);
    } else if (layer->getActionIn()) {
        layer->animIn(nullptr);
    } else {
        layer->setVisible(false);
        // The layers below are moved out of the screen only in the first callback, so they remain
        // in place while the screen darkens.
        fade(
            true, [this] { updateAllRootLayers(); }, [this] { endPresentFadeOut(); });
    }
    layer->onShowEditbox(true);
}

void ZUILayer::endPresentFadeOut() {
    endTransition();
    // Null if the layer has been destroyed or a dismissal has begun since the fade started; then
    // there is no arrival to announce.
    if (m_presenting) {
        announceArrival(*m_presenting);
    }
}

void ZUILayer::dismissRootLayer(ZRootLayer* layer) {
    const engine::Ref alive = layer;
    if (!layer->getDisableAnimInOut()) {
        stopMaskAnimation();
    }
    engine::touches().setEnabled(false);
    // Only one dismissal can be under way. Another layer that is still leaving is removed at once,
    // before the field is reused.
    if (m_dismissing && m_dismissing.get() != layer) {
        m_dismissing->onShowEditbox(false);
        removeDismissed();
    }
    // Keeps a late endPresentFadeOut from announcing a layer after this dismissal has begun.
    m_presenting = nullptr;
    m_dismissing = layer;
    layer->onShowEditbox(false);

    if (layer->getDisableAnimInOut()) {
        // Read before endDismissFadeIn, which may present a queued layer. If no fade ran before
        // and one runs afterwards, it belongs to that layer, and its own end turns touches on
        // again.
        const bool wasFading = getMaskLayer()->isFading();
        endDismissFadeIn();
        // A queued layer may have begun a fade of its own, which is not this dismissal's to end.
        if (wasFading || !getMaskLayer()->isFading()) {
            endDismissFadeOut();
        }
    } else if (layer->getActionOut() && layer->isRunning()) { // A covered layer's action would never end.
        layer->animOut(this);
    } else {
        fade(
            false, [this] { endDismissFadeIn(); }, [this] { endDismissFadeOut(); });
    }
}

// Tells the layer that it is leaving while it is still a child, then lets animOutEnd remove it.
void ZUILayer::endDismissFadeIn() {
    if (m_dismissing) {
        m_dismissing->didMoveToWindow(nullptr);
    }
    animOutEnd();
    // During an ordinary fade the mask stays visible for the way back. Without one it is hidden,
    // unless a queued layer has just started its own fade.
    getMaskLayer()->setVisible(getMaskLayer()->isFading());
}

void ZUILayer::endDismissFadeOut() {
    endTransition();
    // animOutEnd has left the new top layer in m_presenting. Taking it out of the field means that
    // it is notified once, and the reference holds it during the call.
    if (const engine::Ref uncovered = std::exchange(m_presenting, nullptr).get()) {
        uncovered->didMoveToWindow(uncovered->getParent());
    }
}

void ZUILayer::removeDismissed() {
    // The field is cleared before onEnterBackground runs, so a nested call finds nothing to
    // remove, while the local reference keeps the layer alive.
    if (const auto layer = std::exchange(m_dismissing, nullptr)) {
        layer->onEnterBackground();
        removeChild(layer);
    }
}

void ZUILayer::animOutEnd() {
    removeDismissed();
    m_presenting = nullptr;
    // Presents one queued layer per emptied stack. With two waiting, the second stays queued until
    // the first has been dismissed.
    if (getChildCount() == 0 && !m_pending.empty()) {
        // Taken out of the queue before it is presented, as presenting calls into the layer, which
        // may itself change the queue.
        const auto next = std::move(m_pending.front());
        m_pending.pop_front();
        presentRootLayer(next, false);
    }
    updateAllRootLayers();
    ZCommonLayer::animOutEnd();
    if (const engine::Ref top = getTopLayer()) {
        top->onShowEditbox(true);
        top->onEnterForeground();
        // Left for endDismissFadeOut, which notifies this layer when the fade is over.
        m_presenting = top.get();
    }
    reportCount();
}

void ZUILayer::dismissAllRootLayers() {
    stopMaskAnimation();
    m_presenting = nullptr;
    m_dismissing = nullptr;
    m_pending.clear();
    // getLayers returns a list of its own with references, so a layer may change the stack from
    // its callback without disturbing the loop.
    for (const auto& layer : getLayers()) {
        layer->onEnterBackground();
    }
    removeAllChildren();
    updateAllRootLayers();
    endTransition();
    reportCount();
}

void ZUILayer::backupAllRootLayers() {
    for (const auto& layer : getLayers()) {
        layer->onShowEditbox(false);
        // These references keep the layers alive while they are off the stack. The order is bottom
        // to top, which restoreAllRootLayers relies on.
        m_backup.push_back(layer);
        layer->onEnterBackground();
    }
    removeAllChildren(false);
    updateAllRootLayers();
}

void ZUILayer::restoreAllRootLayers() {
    const Layers layers = std::exchange(m_backup, {});
    for (const auto& layer : layers) {
        // Compares the addresses of the list elements, so just the last one, the new top, shows
        // its edit box.
        if (&layer == &layers.back()) {
            layer->onShowEditbox(true);
        }
        addChild(layer);
        layer->onEnterForeground();
    }
    updateAllRootLayers();
}

bool ZUILayer::onBackPressed() {
    ZRootLayer* top = getTopLayer();
    // True for a single layer here with nothing in the decoration and show layers. One decoration
    // on the screen is enough for the back key to dismiss that layer.
    const bool isLastThingShown = getChildCount() == 1 && gameScene().getGameDecorationLayer()->getChildCount() == 0 &&
                                  gameScene().getGameShowLayer()->getChildCount() == 0;
    if (!top || isLastThingShown || top->getClass() == "ZLoginMainWindow") {
        return false;
    }
    dismissRootLayer(top);
    return true;
}

void ZUILayer::onOK() {
    // Writes the settings out before the application is told to end.
    engine::UserDefaults::flushInstance();
    engine::director().end();
}

ZRootLayer* ZUILayer::findWithClass(std::string_view className) const {
    // Queued layers are appended after the shown ones, so a shown layer wins. Layers held in
    // m_backup are not searched.
    Layers layers = getLayers();
    layers.insert(layers.end(), m_pending.begin(), m_pending.end());
    for (const auto& layer : layers) {
        if (layer->isKindOf(className)) {
            return layer;
        }
    }
    return nullptr;
}

void ZUILayer::updateAllRootLayers() {
    if (isDecorationStack()) {
        return;
    }
    const Layers layers = getLayers();
    bool isCovered = false;
    // Walks from the top down, and each layer gets the flag before it adds to it. For full, small,
    // full, small from bottom to top, the upper two stay on the screen and the lower two go out.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        (*layer)->setOutOfScreen(isCovered);
        isCovered = isCovered || (*layer)->getIsFullScreen();
    }
    for (ZCommonLayer* below :
         std::initializer_list<ZCommonLayer*>{gameScene().getGameShowLayer(), gameScene().getGameDecorationLayer()}) {
        below->setOutOfScreen(isCovered);
        // Any layer in this stack, even a small one, suspends the two layers below, whereas only a
        // full-screen one moves them out of the screen.
        if (layers.empty()) {
            below->onEnter();
        } else {
            below->onExit();
        }
    }
}

void ZUILayer::stopMaskAnimation() {
    getMaskLayer()->finishFade();
}

// Returns a copy that owns its layers, and passes over children that are not root layers.
ZUILayer::Layers ZUILayer::getLayers() const {
    Layers layers;
    for (const auto& child : getChildren()) {
        if (auto* layer = dynamic_cast<ZRootLayer*>(child.get())) {
            layers.emplace_back(layer);
        }
    }
    return layers;
}

ZRootLayer* ZUILayer::getTopLayer() const {
    return childAt<ZRootLayer>(getChildCount() - 1);
}

bool ZUILayer::isDecorationStack() const {
    return this == gameScene().getGameDecorationLayer();
}

void ZUILayer::reportCount() const {
    ZGameDelegate* game = ZApplication::getInstance()->getGameManager();
    // The decoration stack runs the same code but fails this test, so its changes are not
    // reported.
    if (this == game->getUILayer()) {
        game->onRootLayerCountChanged(getChildCount());
    }
}

} // namespace zolta
