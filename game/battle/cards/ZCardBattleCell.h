/// A card in a battle lane, 74 x 98. Take it from the pool: `ZCellHelper::popCell<ZCardBattleCell>()`.
#pragma once

#include "game/battle/cards/TappableCard.h"

namespace engine {
class Button;
}
namespace zolta_animation {
class ZtCharaInst;
}

namespace game {

class ZCardBattleCell : public TappableCard {
public:
    using TappableCard::resetUI;

    ZCardBattleCell();
    ~ZCardBattleCell() override;

    void init() override;
    void clear() override;
    void resetUI(bool loadInBackground) override;
    std::string getIcon() const override { return getIconMiddle(record().id); }
    std::string getRaceIcon() const override { return getRaceMiddle(record().id); }

    /// The character that moves the cell's root child, if the battle has attached it to one.
    zolta_animation::ZtCharaInst* getRootAnim() const;
    void setRootAnim(zolta_animation::ZtCharaInst* character);

    ZRichLabelTTF* getLabelName() const { return m_pName; }
    Button* getBtnClick() const { return m_pBtnClick; }
    Sprite* getSpriteFrag() const { return m_pFrag; }

protected:
    /// For a subclass, which binds its own members and then calls `loadCard`.
    struct WithoutLayout {};
    explicit ZCardBattleCell(WithoutLayout);
    void loadCard(std::string_view layout);

private:
    void detachFromRootAnim();

    ZRichLabelTTF* m_pName = nullptr;
    Button* m_pBtnClick = nullptr;
    Sprite* m_pFrag = nullptr;
    AwakeningMarks m_awakening;
    Weak<Node> m_rootAnim;
};

} // namespace game
