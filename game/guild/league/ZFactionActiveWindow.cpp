/*
 * Shows the guild league, and stands as the delegate of the card draw and the deck screens it
 * opens. A reply's CLdInfo block goes through readLeague into plain members and into the bag of a
 * separate league player, and resetUI then paints the window from those members. The phase number
 * sent by the server decides both what the main button says and what a tap on it does. Drawing
 * again and saving a deck run in a loop: drawCardEvent posts the action, and readReply stores the
 * new block before it calls the draw again.
 */
#include "game/guild/league/ZFactionActiveWindow.h"

#include "game/battle/draw/ZDrawCardAnimation.h"
#include "game/battle/draw/ZDrawConfig.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/GuildTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/BuyAttempts.h"
#include "game/foundation/dialogs/ZHelpWindow.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/guild/GuildActions.h"
#include "game/guild/GuildScreens.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionActiveWindow> kRegistered;
const screens::Opens<ZFactionActiveWindow> kOpens(screens::GuildLeague);

/// The league deck takes its level and leadership from this row of the league table.
constexpr int kLeagueDeckRow = 3;
constexpr float kComingFontLess = 3;
constexpr Size kComingSize{60, 100};

// Ties a league phase to the text keys of the line beside the timer and of the main button.
// resetUI looks the phase up here, so a state with no row leaves the window without text,
// countdown or button. A new phase needs a row here and a case in onBtnSignupClick.
struct PhaseLook {
    int state;
    std::string_view text;
    std::string_view button;
};
constexpr std::array kPhases{
    PhaseLook{league::kSignUp, "ZMP_RB_SIGNUP_TIMER", "ZCOL_SIGN_UP"},
    PhaseLook{league::kDeck, "ZMP_RB_ENTER_TIMER", "ZCOL_CARDG"},
    PhaseLook{league::kBattle, "ZMP_RB_TOEND_TIMER", "ZMP_RB_ENTER_BG"},
    PhaseLook{league::kWaiting, "ZMP_RB_NEXT_TIMER", "ZCOL_MATCH"},
};

} // namespace

ZFactionActiveWindow::ZFactionActiveWindow() : m_player(ZPlayer::createWithBag()) {
    bindByTag("m_pFcName", m_pFcName, 0);
    bindByTag("m_pFcIcon", m_pFcIcon, 0);
    bindByTag("m_pFcRewardIcon", m_pFcRewardIcon, 0);
    bindByTag("m_pFcRewardNum", m_pFcRewardNum, 0);
    bindByTag("m_pWenHao", m_pWenHao, 0);
    bindByTag("m_pFcNode", m_pFcNode, 0);
    bind("m_pTimer", m_pTimer);
    bind("m_pText", m_pText);
    bind("m_pSignUpCost", m_pSignUpCost);
    bind("m_pCoin", m_pCoin);
    bind("m_pGold", m_pGold);
    bind("m_pComing", m_pComing);
    bind("m_pBtndSignup", m_pBtndSignup);
    on("onBtnSignupClick", [this] { onBtnSignupClick(); });
    on("onBtnPlayerRankClick", [] {
        playButtonSound();
        screens::open(screens::PlayerRankings);
    });
    on("onBtnFactionRankClick", [] {
        playButtonSound();
        screens::open(screens::LeagueRankings);
    });
    on("onPvpHelpClick", [] {
        playButtonSound();
        ZHelpWindow::show("mppaihang_help.txt", text("ZMP_RB_RULE"), text("ZCOM_HELP"));
    });
    load("FactionActiveWnd.ccbi", {"ui/faction960.plist"});
    for (const GuildAction action :
         {GuildAction::LeagueInfo, GuildAction::LeagueSignUp, GuildAction::LeagueDrawAgain, GuildAction::LeagueSaveDeck,
          GuildAction::Refresh, GuildAction::BattleClearCooldown}) {
        onSuccess(action, &ZFactionActiveWindow::readReply);
    }
    // A change of funds repaints the purse alone and leaves the countdown running.
    observe(kUserInfoChanged, [this] { showFunds(); });
}

void ZFactionActiveWindow::init() {
    ZWindow::init();
    ZUIHelper::adjustScale(m_pFcIcon[1], 2);
    // Both nodes of a side stay hidden until resetUI can tell whether there is a champion to show,
    // and picks one of the two.
    for (std::size_t i = 0; i < 2; ++i) {
        m_pFcNode[i]->setVisible(false);
        m_pWenHao[i]->setVisible(false);
    }
    m_pBtndSignup->setVisible(false);
    for (Label* label : {m_pText, m_pTimer, m_pSignUpCost}) {
        label->setString({});
    }
    showFunds();
    m_pComing->setDimensions(kComingSize);
    // The step is relative to the current size: a label of 24 becomes 21, and a second call would
    // make it 18, so init must run only once for a window.
    m_pComing->setFontSize(m_pComing->getFontSize() - kComingFontLess);
}

void ZFactionActiveWindow::onPresented() {
    post(GuildAction::LeagueInfo);
}

void ZFactionActiveWindow::showFunds() {
    showPurse(m_pCoin, m_pGold, nullptr);
}

void ZFactionActiveWindow::readLeague(DataView info) {
    m_state = info["LdState"].asInt();
    m_isSign = info["IsSign"].asInt();
    m_signCost = info["SnNum"].asInt();
    m_remain = info["Remain"].asInt();
    m_lc = info["LC"].asInt();
    // LCInfo is read only when LC says there is a champion. Otherwise the id is cleared, so that
    // the champion of an earlier reply does not keep its id in m_champion.
    if (m_lc > 0) {
        ZFactionHelper::ParseFcItemInfo(m_champion, info["LCInfo"]);
    } else {
        m_champion.clanId = 0;
    }
    m_lcRewardNum = info["LCRNum"].asInt();
    m_lw = info["LW"].asInt();
    ZFactionHelper::ParseFcMemInfo(m_bestPlayer, info["LWInfo"], "UBInfo");
    m_lwRewardId = info["LWRID"].asInt();
    m_draws = info["SNum"].asInt();
    m_maxDraws = info["MaxSNum"].asInt();
    m_drawItem = info["MType"].asInt();
    m_drawPrice = info["MNum"].asInt();
    // The cards go into the league player's own bag, so reading them here leaves the member's
    // ordinary cards and deck alone.
    ZUserBag& bag = *m_player->getBag();
    bag.updateCardList(info["SECard"]);
    bag.updateCardGroup(info["BTCard"], 0);
    bag.updateMagicGroup(DataView(), 0);
    const ZFcPvp& row = ZFcPvp::pvps[kLeagueDeckRow];
    m_player->setLevel(row.deckLevel);
    m_player->setLeader(row.deckLeadership);
}

void ZFactionActiveWindow::readReply(ZDataRequest& request) {
    const DataView reply(request.getResult());
    // A reply without the block keeps the values already held, and the redraw at the end still
    // runs. The block is read before a draw starts, because the draw gets its cards from the
    // league player's bag through numberOfCardInDraw and cardIdAtIndex.
    if (const DataView info = reply["CLdInfo"]) {
        readLeague(info);
    }
    const ActionCode action = request.getCommondID();
    if (action == GuildAction::LeagueSignUp) {
        ZDrawCardAnimation::draw(this, false);
    } else if (action == GuildAction::LeagueDrawAgain) {
        ZDrawCardAnimation::draw(this, true);
    } else if (action == GuildAction::LeagueSaveDeck) {
        ZDrawCardAnimation::postSave();
    }
    resetUI();
}

void ZFactionActiveWindow::resetUI() {
    showFunds();
    m_pFcNode[0]->setVisible(m_lc > 0);
    m_pWenHao[0]->setVisible(m_lc == 0);
    m_pFcNode[1]->setVisible(m_lw > 0);
    m_pWenHao[1]->setVisible(m_lw == 0);
    m_pBtndSignup->setVisible(true);
    showNumber(*m_pSignUpCost, m_signCost);
    if (m_lc > 0) {
        m_pFcName[0]->setString(m_champion.name);
        showFrame(*m_pFcIcon[0], ZFactionHelper::GetFcIconById(m_champion.icon));
        m_pFcRewardNum[0]->setString(fmt::format("x{}", m_lcRewardNum));
    }
    if (m_lw > 0) {
        m_pFcName[1]->setString(m_bestPlayer.name);
        if (auto* head = dynamic_cast<ZRichSprite*>(m_pFcIcon[1])) {
            head->setTexture(ZPlayer::getIcon(m_bestPlayer.avatar), true);
        }
        m_pFcRewardNum[1]->setString({});
        // The reward cell is made once, on the first redraw with a best player, and only refilled
        // afterwards. The icon node holds it as a child, so m_playerReward must not be used once
        // that node is gone.
        if (!m_playerReward) {
            m_playerReward = ZHandBookCell::create();
            m_playerReward->setEnableDefaultClick(true);
            m_pFcRewardIcon[1]->addChild(m_playerReward);
        }
        m_playerReward->setInfo(m_lwRewardId, false, true);
        m_playerReward->resetUI(true);
    }
    const auto phase = std::ranges::find(kPhases, m_state, &PhaseLook::state);
    // Stopped before the phase is judged: an old countdown would otherwise write over the emptied
    // label in an unknown phase, or run alongside the new one.
    m_pTimer->stopAllActions();
    if (phase == kPhases.end()) {
        m_pText->setString({});
        m_pTimer->setString({});
        m_pBtndSignup->setVisible(false);
        return;
    }
    m_pText->setString(text(phase->text));
    m_pTimer->runAction(ZServerTimer::create(m_remain, "%s", ZTimerType::Days));
    // After signing up, a tap during the sign-up phase opens the deck, so the button takes the
    // deck phase's label. onBtnSignupClick makes the same choice, and the two must agree.
    const bool signedUpAlready = m_state == league::kSignUp && isSigned();
    ZUIHelper::setButtonString(text(signedUpAlready ? "ZCOL_CARDG" : phase->button), m_pBtndSignup);
}

void ZFactionActiveWindow::onBtnSignupClick() {
    playButtonSound();
    switch (m_state) {
    case league::kSignUp:
        if (isSigned()) {
            openDeck();
        } else {
            post(GuildAction::LeagueSignUp);
        }
        break;
    case league::kDeck:
        if (isSigned()) {
            openDeck();
        } else {
            ZMessageBox::show(text("ZMP_RB_NSIGNUP"));
        }
        break;
    case league::kBattle:
    case league::kWaiting:
        screens::open(screens::GuildBattle);
        break;
    default:
        break;
    }
}

void ZFactionActiveWindow::openDeck() {
    ZDrawConfigMain::showWithPlayer(m_player, false, this, false);
}

int ZFactionActiveWindow::numberOfCardInDraw(ZDrawCardAnimation*) {
    return static_cast<int>(m_player->getBag()->getAllCardList().size());
}

int ZFactionActiveWindow::cardIdAtIndex(ZDrawCardAnimation*, int index) {
    const auto& cards = m_player->getBag()->getAllCardList();
    // With 5 cards in the bag, indexes 0 to 4 give a card's id and any other index gives 0.
    // std::ssize keeps the comparison signed.
    return index >= 0 && index < std::ssize(cards) ? cards[static_cast<std::size_t>(index)]->record().id : 0;
}

std::optional<std::string> ZFactionActiveWindow::drawCardEvent(ZWindow* sender, DrawEvent event) {
    switch (event) {
    case DrawEvent::DrawAgain:
        // A count past the maximum has no draw left either.
        if (m_draws >= m_maxDraws) {
            ZMessageBox::show(text("ZCOL_DRAW_NUM_MAX_2"));
        } else {
            ZMessageBox::confirm(this,
                                 text("ZCOL_DRAW_COST_TIP_2", attemptsLeft(m_draws, m_maxDraws), m_drawPrice,
                                      ZGameConfig::getItemName(m_drawItem)),
                                 text("ZCOM_RANK_BATTLE"), [] { post(GuildAction::LeagueDrawAgain); });
        }
        break;
    case DrawEvent::Back:
    case DrawEvent::Ok:
        openDeck();
        ZDrawConfigCard::showWithPlayer(m_player, false, this);
        break;
    case DrawEvent::CountText:
        return fmt::format("{}/{}", m_draws, m_maxDraws);
    case DrawEvent::Configure:
        ZDrawConfigCard::showWithPlayer(m_player, false, this);
        break;
    case DrawEvent::Save:
        // The chosen cards live in the card editor, so a save sent by another kind of window posts
        // nothing.
        if (const auto* editor = dynamic_cast<const ZDrawConfigCard*>(sender)) {
            post(GuildAction::LeagueSaveDeck, {{"Cards", editor->getConfigingUIds()}});
        }
        break;
    }
    return std::nullopt;
}

} // namespace game
