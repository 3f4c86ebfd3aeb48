/// An observer of animations whose events are the ids of sounds.
#pragma once

#include "Classes/Zolta-Animation/ZtCharaInstObserver.h"

namespace game {

/// Plays the sound of each event (`ZUIHelper::playEventSound`); the end of a pass means nothing unless a subclass
/// overrides it.
class SoundingObserver : public zolta_animation::ZtCharaInstObserver {
public:
    void actionOnAnimationEnd(zolta_animation::ZtAnimation* /*animation*/,
                              zolta_animation::ZtCharaInst* /*instance*/) override {}
    void actionOnCustomEvent(std::string_view event, zolta_animation::ZtCharaInst* instance) override;
};

} // namespace game
