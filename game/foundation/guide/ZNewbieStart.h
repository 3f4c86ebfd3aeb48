/// What a new player sees first: the choice of an avatar, the story, and a closing caption.
#pragma once

#include "game/foundation/guide/ZNewbieGuide.h"

namespace game {

class ZNewbieStart : public ZNewbieGuide {
public:
    static constexpr int kAvatarGuide = 401;
    static constexpr int kStoryGuide = 402;

    /// Presents the sequence for a player of level 1 without experience who has not seen it.
    static void showIfDue();
};

} // namespace game
