/// A stack of root layers, the last child on top. Touches are off while a layer comes or goes.
#pragma once

#include "Classes/layers/ZCommonLayer.h"

#include <deque>
#include <vector>

namespace zolta {

class ZRootLayer;

/// The seconds of every later fade to black, and back.
void setDurationOfFadeInOut(float in, float out);

/// The framework scene has two. The UI stack also hides and suspends what lies under it, and reports its count to the
/// game delegate; the decoration stack does neither, and its layers take no touches.
class ZUILayer : public ZCommonLayer {
public:
    /// With `queueIfBusy`, the layer waits until the stack is empty.
    void presentRootLayer(ZRootLayer* layer, bool queueIfBusy);
    void dismissRootLayer(ZRootLayer* layer);
    /// At once, and the queue too.
    void dismissAllRootLayers();

    /// Takes all layers off, and puts them back, without a transition or a report.
    void backupAllRootLayers();
    void restoreAllRootLayers();

    /// Dismisses the top layer, unless it is the log-in window or the last thing on the screen.
    bool onBackPressed();
    bool onMenuPressed() { return false; }
    /// Ends the application.
    void onOK() override;

    /// The lowest layer of that class, else the first queued one, else null.
    ZRootLayer* findWithClass(std::string_view className) const;

    /// Moves the layers under the topmost full-screen one out of the screen, and the others back.
    void updateAllRootLayers();
    /// Finishes a running fade at once.
    static void stopMaskAnimation();
    /// Completes a dismissal.
    void animOutEnd() override;

private:
    using Layers = std::vector<engine::Ref<ZRootLayer>>;

    Layers getLayers() const;
    ZRootLayer* getTopLayer() const;
    bool isDecorationStack() const;
    void reportCount() const;
    void removeDismissed();

    void endPresentFadeOut();
    void endDismissFadeIn();
    void endDismissFadeOut();

    std::deque<engine::Ref<ZRootLayer>> m_pending;
    Layers m_backup;
    /// The layer that is coming to the top, or has.
    engine::Weak<ZRootLayer> m_presenting;
    engine::Ref<ZRootLayer> m_dismissing;
};

} // namespace zolta
