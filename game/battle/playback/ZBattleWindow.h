/// The battlefield. It holds no logic: the playback engine fills its nodes, and its buttons go to the engine.
#pragma once

#include "game/battle/playback/BattleRecord.h"
#include "game/battle/playback/IBattleManager.h"
#include "game/foundation/window/ZWindow.h"

namespace engine {
class Button;
class ProgressTimer;
class ScrollView;
class Sprite;
} // namespace engine

namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class ZBattleWindow : public ZWindow {
public:
    static constexpr std::string_view kSheet = "ui/ingame960.plist";

    ZBattleWindow();
    ~ZBattleWindow() override;

    IBattleManager* getBattleMgr() const { return m_manager; }
    void setBattleMgr(IBattleManager* manager) { m_manager = manager; }

    /// Comes with every `onEnter` too. The first one starts playback.
    void onEnterForeground() override;
    void setParent(Node* parent) override;

    BySide<Sprite*> m_pHeroIcon{};
    BySide<Label*> m_pHeroName{};
    BySide<ZRichLabelTTF*> m_pHeroLevel{};
    BySide<ZRichLabelTTF*> m_pHeroHp{};
    BySide<ProgressTimer*> m_pHeroHpLine{};
    BySide<ProgressTimer*> m_pHeroExp{};
    /// The rows and the lanes have their side as their tag, and no children but cards.
    BySide<Node*> m_pCardWait{};
    BySide<Node*> m_pCardBattle{};
    BySide<Node*> m_pGrave{};
    /// The layers that cards fly across.
    BySide<Node*> m_pToWaitMiddle{};
    BySide<Node*> m_pToDeadMiddle{};
    /// Where cards come from, and go when they leave the field.
    BySide<Node*> m_pCardBorn{};
    /// Their children are the slots.
    BySide<Node*> m_pMagics{};
    Sprite* m_pRoundTurn = nullptr;
    Label* m_pRoundCount = nullptr;
    Node* m_pScrollNode = nullptr;
    Button* m_pBtnAutoBattle = nullptr;
    Button* m_pBtnSkip = nullptr;
    Button* m_pBtnSpeed = nullptr;

private:
    template <class T>
    void bindSides(std::string_view name, BySide<T*>& members);
    void onBtnPassClick();
    void onAutoBattleClick();
    void onBattleSpeedClick();

    ScrollView* m_pSrcollView = nullptr;
    ZRichLabelTTF* m_pLabelRound = nullptr;
    Weak<IBattleManager> m_manager;
    bool m_firstEntry = true;
};

} // namespace game
