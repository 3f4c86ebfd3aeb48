/// The numbers that float up from a card or a hero.
#pragma once

#include "Classes/Zolta-Animation/ZtTransformProtocol.h"
#include "game/foundation/widgets/ZRGBObject.h"
#include "game/foundation/widgets/ZRichSprite.h"

namespace game {

/// A sprite that a skeletal animation can bend: an extra transform follows its own.
class ZTransformSprite : public ZRichSprite, public zolta_animation::ZtTransformProtocol {
public:
    using ZRichSprite::ZRichSprite;

    void setTransform(const Affine& transform) override {
        m_extraTransform = transform;
        setTransformAdjusted(true);
    }
    Affine getTransform() const override { return m_extraTransform; }

protected:
    Affine adjustTransform(const Affine& placed) const override { return placed.then(m_extraTransform); }

private:
    Affine m_extraTransform;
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
