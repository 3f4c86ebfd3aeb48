/// The part of a window in which packs are opened: the effect, and the mask over the screen on which a tap skips it.
#pragma once

#include "game/battle/draw/ShopAnimationObject.h"

namespace engine {
class Button;
class LayoutOwner;
} // namespace engine

namespace game {

/// Its nodes are those of the layout template "pack-opening". The owner binds the callback "onBtnSkipAnim".
class PackOpening {
public:
    void bind(LayoutOwner& owner);
    /// Call once the layout is read.
    void init();

    void start(std::vector<int> items, ShopAnimationDelegate* delegate, bool skipIntro = false, int extraItem = 0);
    void stop();

private:
    ShopAnimationObject m_effect;
    Node* m_pAnimNode = nullptr;
    Button* m_pbtnSkip = nullptr;
    Button* m_pbtnMask = nullptr;
};

} // namespace game
