/*
 * Builds a number as a row of sprites, one for each character, and sizes the node to match.
 */
#include "game/battle/playback/ZBattleNumber.h"

#include "game/foundation/resources/ZPlistManager.h"

#include <fmt/format.h>

namespace game {

ZBattleNumber::ZBattleNumber(std::string_view text, BatNumbType type) {
    const char style = type == BatNumbType::Heal ? 'J' : type == BatNumbType::Loss ? 'P' : 'B';
    Size size;
    for (const char glyph : text) {
        const auto digit = make<ZTransformSprite>(
            ZPlistManager::getInstance()->spriteFrameWithName(fmt::format("{}_{}.png", style, glyph)));
        digit->setPosition({size.width, 0});
        addChild(digit);
        size = {size.width + digit->getContentSize().width, digit->getContentSize().height};
    }
    setContentSize(size);
}

// Widened before abs, so the lowest int has a positive counterpart. An amount of -25 reads "-25"
// as Loss but "+25" as Gain.
ZBattleNumber::ZBattleNumber(int amount, BatNumbType type)
    : ZBattleNumber(fmt::format("{}{}", type == BatNumbType::Loss ? '-' : '+', std::abs(std::int64_t{amount})), type) {}

} // namespace game
