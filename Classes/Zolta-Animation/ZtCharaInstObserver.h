/// Hears how the playback of a character instance goes.
#pragma once

#include "platform/core/Weak.h"

#include <string_view>

namespace zolta_animation {

class ZtAnimation;
class ZtCharaInst;

/// From either call the observer may play something else or remove the instance.
class ZtCharaInstObserver : public virtual engine::Trackable {
public:
    /// After every pass, and before an instance that destroys itself leaves its parent.
    virtual void actionOnAnimationEnd(ZtAnimation* animation, ZtCharaInst* instance) = 0;
    /// Playback has passed a key that carries this event.
    virtual void actionOnCustomEvent(std::string_view event, ZtCharaInst* instance) = 0;
};

} // namespace zolta_animation
