/// The numbers that float up from a card or a hero.
#pragma once

#include "game/foundation/widgets/ZRGBObject.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/widgets/ZTransformNode.h"

namespace game {

/// A sprite that a skeletal animation can bend.
class ZTransformSprite : public ZTransformed<ZRichSprite> {
public:
    using ZTransformed::ZTransformed;
};

/// A row of digit sprites, of which the first is centred on the node's position.
class ZBattleNumber : public Node, public ZRGBObject {
public:
    enum class BatNumbType : char { Heal = '+', Loss = '-', Gain = '=' };

    ZBattleNumber(std::string_view text, BatNumbType type);
    /// The sign is that of the type, whatever the amount's.
    ZBattleNumber(int amount, BatNumbType type);
    explicit ZBattleNumber(int amount) : ZBattleNumber(amount, typeOf(amount)) {}

    /// No change counts as a loss.
    static BatNumbType typeOf(int change, BatNumbType whenPositive = BatNumbType::Heal) {
        return change > 0 ? whenPositive : BatNumbType::Loss;
    }
};

} // namespace game
