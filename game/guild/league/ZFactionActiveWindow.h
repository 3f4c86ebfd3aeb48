/// The guild league: its phase and the time left in it, the sign-up, last season's champions, and the one button that
/// follows the phase. It drives the card draw and the league deck, whose cards its own league player holds.
#pragma once

#include "game/battle/draw/ZDrawCardDelegate.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/model/FcRecords.h"

#include <array>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZHandBookCell;
class ZPlayer;
class ZRichSprite;

namespace league {
inline constexpr int kSignUp = 2;
inline constexpr int kDeck = 3;
inline constexpr int kBattle = 4;
inline constexpr int kWaiting = 5;
} // namespace league

class ZFactionActiveWindow : public ZWindow, public ZDrawCardDelegate {
public:
    ZFactionActiveWindow();
    void init() override;
    void onPresented() override;

    void resetUI();
    int getState() const { return m_state; }
    bool isSigned() const { return m_isSign != 0; }
    ZPlayer* getLeaguePlayer() const { return m_player; }

    int numberOfCardInDraw(ZDrawCardAnimation* animation) override;
    int cardIdAtIndex(ZDrawCardAnimation* animation, int index) override;
    std::optional<std::string> drawCardEvent(ZWindow* sender, DrawEvent event) override;

private:
    void readReply(ZDataRequest& request);
    void readLeague(DataView info);
    void showFunds();
    void onBtnSignupClick();
    void openDeck();

    int m_state = 0;
    int m_isSign = 0;
    int m_signCost = 0;
    int m_remain = 0;
    int m_lc = 0;
    _tFcItemInfo m_champion;
    int m_lcRewardNum = 0;
    int m_lw = 0;
    _tFcMemInfo m_bestPlayer;
    int m_lwRewardId = 0;
    int m_draws = 0;
    int m_maxDraws = 0;
    int m_drawItem = 0;
    int m_drawPrice = 0;
    Ref<ZPlayer> m_player;
    ZHandBookCell* m_playerReward = nullptr;

    std::array<Label*, 2> m_pFcName{};
    /// Tag 0 the champion guild's emblem, tag 1 the best player's head.
    std::array<Sprite*, 2> m_pFcIcon{};
    std::array<Node*, 2> m_pFcRewardIcon{};
    std::array<Label*, 2> m_pFcRewardNum{};
    std::array<Node*, 2> m_pWenHao{};
    std::array<Node*, 2> m_pFcNode{};
    Label* m_pTimer = nullptr;
    Label* m_pText = nullptr;
    Label* m_pSignUpCost = nullptr;
    Label* m_pCoin = nullptr;
    Label* m_pGold = nullptr;
    Label* m_pComing = nullptr;
    Button* m_pBtndSignup = nullptr;
};

} // namespace game
