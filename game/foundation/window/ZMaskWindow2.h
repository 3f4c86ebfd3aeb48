/// Carries out the root scene's changes of window, in batches, at once or behind a fade to black.
#pragma once

#include "game/foundation/window/ZWindow.h"
#include "platform/render/ColorLayer.h"

namespace game {

/// It is also what enters and exits windows. Touches are off from a request until the last batch is done.
class ZMaskWindow2 : public ColorLayer {
public:
    /// For this many frames a fading batch waits for more requests, so that a chain of changes shows one fade.
    static constexpr int tolerant_frame = 2;

    ZMaskWindow2();

    /// Either window may be null. With `sendCleanup` the outgoing one is removed when the transition ends.
    void maskWithInOut(ZWindow* inWindow, ZWindow* outWindow, bool sendCleanup);
    /// Starts the current batch if that is due.
    void beginMask();

    /// Whether a request that is still open will remove the window.
    bool isRemoving(const ZWindow* window) const;

    void update(float dt) override;

private:
    struct _tMaskData {
        /// Placeholders in no tree stand for missing windows.
        Ref<ZWindow> inWindow;
        Ref<ZWindow> outWindow;
        bool sendCleanup;

        bool changesFullWindow() const { return !(sendCleanup ? outWindow : inWindow)->isDialog(); }
        bool fades() const { return inWindow->isEnableAnimaInOut() && changesFullWindow(); }
    };

    bool isSceneRunning() const;
    void begin();
    void hideOutShowIn();
    void finish();

    std::vector<_tMaskData> m_batch;
    std::vector<_tMaskData> m_nextBatch;
    bool m_busy = false;
    int m_frames = 0;
};

} // namespace game
