/// The busy indicator: the spinner that shows while a request waits for its reply.
#pragma once

#include "game/foundation/window/ZWindow.h"

namespace game {

class ZLoadingLayer2 : public ZWindow {
public:
    ZLoadingLayer2();

    /// Unless locked, the indicator lets every touch pass.
    bool getLockTouch() const { return m_lockTouch; }
    void setLockTouch(bool lock) { m_lockTouch = lock; }

    bool touchBegan(const Touch&) override { return m_lockTouch && isVisible(); }

private:
    bool m_lockTouch = false;
};

} // namespace game
