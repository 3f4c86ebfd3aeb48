/// The busy indicator of the framework scene.
#pragma once

#include "Classes/layers/ZRootLayer.h"

namespace zolta {

class ZLoadingLayer : public ZRootLayer {
public:
    /// Ahead of every window and of the modal layer.
    static constexpr int kTouchPriority = -512;

    ZLoadingLayer();

    /// While locked and visible it swallows every touch.
    bool getLockTouch() const { return m_isTouchLocked; }
    void setLockTouch(bool isLocked) { m_isTouchLocked = isLocked; }
    bool touchBegan(const engine::Touch&) override { return m_isTouchLocked && isVisible(); }

private:
    bool m_isTouchLocked = false;
};

} // namespace zolta
