/// The colosseum: two tournaments of dealt cards side by side, each with its phase, countdown, price and last winner.
/// It signs the player up and leads to the deck, the draw and the bracket, and keeps their tournaments up to date.
#pragma once

#include "game/foundation/window/ZWindow.h"
#include "game/modes/colosseum/PvpInfo.h"

#include <array>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class ZRichSprite;

class ZColosseumWindow : public ZWindow {
public:
    using Tournaments = std::array<Ref<_tHPVPInfo>, _tHPVPInfo::kTypes>;

    ZColosseumWindow();
    ~ZColosseumWindow() override;
    void init() override;
    void onPresented() override;

    void resetUI();
    /// Null for a type that is not one of the two.
    _tHPVPInfo* getPvpInfo(int type) const;

    /// The text of "ZCOL_TIMER" for so many seconds.
    static std::string parseTime(std::string_view format, int seconds);

    void onSignUpClick(int tournament);
    void onEnsureSignUp(int tournament);
    void onPvpHelpClick();

private:
    void notifyColossenum(ZDataRequest& request);
    void showTournament(std::size_t index);
    void showWinner(std::size_t index);

    std::array<Label*, 2> m_pSignUpCost{};
    std::array<Label*, 2> m_pSignUpTime{};
    std::array<Label*, 2> m_pWinnerName{};
    std::array<Label*, 2> m_pWinnerLevel{};
    std::array<Label*, 2> m_pWinnerRank{};
    std::array<Label*, 2> m_pWinnerRewardCoin{};
    std::array<Label*, 2> m_pWenHao{};
    std::array<Button*, 2> m_pSignUpBtn{};
    std::array<ZRichSprite*, 2> m_pWinnerIcon{};
    std::array<Node*, 2> m_pWinnerRewardCard{};

    Tournaments m_tournaments;
};

} // namespace game
