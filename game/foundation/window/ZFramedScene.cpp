/*
 * Adds the same picture at both margins, mirrored on the right, if `isAddSlib` was set beforehand.
 */
#include "game/foundation/window/ZFramedScene.h"

#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/widgets/ZRichSprite.h"

namespace game {
namespace {

constexpr float kDesignWidth = 480;

} // namespace

ZFramedScene::ZFramedScene() {
    if (!isAddSlib) {
        return;
    }
    const float width = getContentSize().width;
    const float margin = (width - kDesignWidth) / 2;
    for (const bool mirrored : {false, true}) {
        SpriteFrame* picture = ZPlistManager::getInstance()->spriteFrameWithName("base_frame.jpg");
        const auto frame = make<ZRichSprite>(picture);
        // The inner edge meets the picture, however wide the margin is.
        const float inset = margin - frame->getContentSize().width;
        // At a width of 580 the margin is 50. A picture 80 wide gets an inset of -30 and covers
        // -30 to 50; the mirrored one stands at 610 and covers 530 to 610.
        frame->setAnchor({0, 0});
        frame->setScaleX(mirrored ? -1 : 1);
        frame->setPosition({mirrored ? width - inset : inset, 0});
        addChild(frame, kSideFrameZ);
    }
}

} // namespace game
