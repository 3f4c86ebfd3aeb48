/*
 * Shows two tournaments side by side and turns a click on either into the step that its phase
 * allows. Presenting the window posts an info request; that reply and those to signing up, saving
 * a deck and drawing again go through one handler, which updates the records in place and redraws
 * both columns. The same record objects are handed on to the windows opened from here. Columns are
 * numbered from 0, while the server's types and the price table count from 1.
 */
#include "game/modes/colosseum/ZColosseumWindow.h"

#include "game/battle/cards/ZCardBattleCell.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/ModeTables.h"
#include "game/foundation/dialogs/ZHelpWindow.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/LadderRank.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/DropContent.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/colosseum/ColosseumActions.h"
#include "game/modes/colosseum/ZColosseumConfig.h"
#include "game/modes/colosseum/ZColosseumGetCard.h"
#include "game/modes/colosseum/ZColosseumList.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZColosseumWindow> kRegistered;
const screens::Opens<ZColosseumWindow> kOpens(screens::Colosseum);

constexpr std::string_view kSheet = "ui/colossenum960.plist";
constexpr float kWinnerCardScale = 0.5F;

/// The title of the button in each phase; the match phases go on from the last.
constexpr std::string_view kPhaseTitles[] = {"ZCOL_SIGN_UP", "ZCOL_CARDG", "ZCOL_CARDG", "ZCOL_MATCH"};

// A phase past the table takes the last title: phase 6 is cut to index 3 and gives "ZCOL_MATCH". A
// negative phase is caught first, since the cast to size_t would turn it into a huge number and so
// into the last title too.
std::string_view phaseTitle(int phase) {
    if (phase < 0) {
        return {};
    }
    return kPhaseTitles[std::min<std::size_t>(static_cast<std::size_t>(phase), std::size(kPhaseTitles) - 1)];
}

} // namespace

ZColosseumWindow::ZColosseumWindow() {
    bindByTag("m_pSignUpCost", m_pSignUpCost);
    bindByTag("m_pSignUpTime", m_pSignUpTime);
    bindByTag("m_pWinnerName", m_pWinnerName);
    bindByTag("m_pWinnerLevel", m_pWinnerLevel);
    bindByTag("m_pWinnerRank", m_pWinnerRank);
    bindByTag("m_pWinnerRewardCoin", m_pWinnerRewardCoin);
    bindByTag("m_pWenHao", m_pWenHao);
    bindByTag("m_pSignUpBtn", m_pSignUpBtn);
    bindByTag("m_pWinnerIcon", m_pWinnerIcon);
    bindByTag("m_pWinnerRewardCard", m_pWinnerRewardCard);
    on("onSignUpClick", &ZColosseumWindow::onSignUpClick);
    on("onPvpHelpClick", &ZColosseumWindow::onPvpHelpClick);
    load("Colosseum.ccbi", {kSheet});
    // The records exist from the start and are later updated, not replaced, so the other methods
    // can dereference them before a reply has come.
    for (Ref<_tHPVPInfo>& tournament : m_tournaments) {
        tournament = make<_tHPVPInfo>();
    }
    for (const Topic& reply :
         {Topic(ColosseumAction::Info), Topic(ColosseumAction::SignUp), Topic(ColosseumAction::SaveDeck),
          Topic(ActionId::ColosseumDrawAgain), Topic(ZMallRequest::kColosseumDrawnAgain)}) {
        onSuccess(reply, &ZColosseumWindow::notifyColossenum);
    }
}

ZColosseumWindow::~ZColosseumWindow() {
    // The reward cards were taken with popCell, so they are handed back before dropContent runs on
    // the window.
    for (Node* card : m_pWinnerRewardCard) {
        ZCellHelper::recycle(card);
    }
    dropContent(*this);
}

void ZColosseumWindow::init() {
    ZWindow::init();
    for (std::size_t index = 0; index < m_tournaments.size(); ++index) {
        m_pSignUpTime[index]->setString(parseTime(text("ZCOL_MATCH_WAIT"), 0));
        // Column 0 shows the price of table entry 1, and column 1 that of entry 2.
        showNumber(*m_pSignUpCost[index], ZPvp::pvps[static_cast<int>(index) + 1].cost.count);
        // The button stays hidden until showTournament has a phase from which to title it.
        m_pSignUpBtn[index]->setVisible(false);
        ZUIHelper::adjustScale(m_pWinnerIcon[index], 2);
        m_pWinnerIcon[index]->setTexture(nullptr);
        m_pWenHao[index]->setVisible(true);
        m_pWinnerName[index]->setString("???");
        for (Label* label : {m_pWinnerLevel[index], m_pWinnerRank[index], m_pWinnerRewardCoin[index]}) {
            label->setString("--");
        }
        m_pWinnerRewardCard[index]->removeAllChildren();
    }
}

void ZColosseumWindow::onPresented() {
    post(ColosseumAction::Info);
}

std::string ZColosseumWindow::parseTime(std::string_view format, int seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    constexpr int kDay = 24 * kHour;
    // Negative time counts as zero. Each remainder feeds the next unit: 93784 seconds are 1 day
    // with 7384 left, 2 hours with 184 left, then 3 minutes and 4 seconds.
    const int left = std::max(seconds, 0);
    return text("ZCOL_TIMER", format, left / kDay, left % kDay / kHour, left % kHour / kMinute, left % kMinute);
}

_tHPVPInfo* ZColosseumWindow::getPvpInfo(int type) const {
    return type >= 1 && type <= _tHPVPInfo::kTypes ? m_tournaments[static_cast<std::size_t>(type - 1)].get() : nullptr;
}

void ZColosseumWindow::notifyColossenum(ZDataRequest& request) {
    for (const DataView info : request.getResult()["UserInfo"]["PVPInfo"]) {
        // An entry whose type has no column is passed over, and a tournament that the reply leaves
        // out keeps its earlier data.
        if (_tHPVPInfo* tournament = getPvpInfo(info["Type"].asInt())) {
            tournament->parse(info);
        }
    }
    resetUI();
    // Signing up leads straight on to the dealt cards. This comes after the parsing, so that the
    // card window opens on the updated record. The tournament is found by the "ID" that
    // onEnsureSignUp sent, which is its type.
    if (request.getCommondID() == ColosseumAction::SignUp) {
        if (_tHPVPInfo* signedUp = getPvpInfo(request.getParam()["ID"].asInt())) {
            ZColosseumGetCard::ShowGetCard(signedUp, false);
        }
    }
}

void ZColosseumWindow::resetUI() {
    for (std::size_t index = 0; index < m_tournaments.size(); ++index) {
        showTournament(index);
    }
}

void ZColosseumWindow::showTournament(std::size_t index) {
    const _tHPVPInfo& tournament = *m_tournaments[index];
    Button* button = m_pSignUpBtn[index];
    button->setVisible(true);
    ZUIHelper::setButtonString(text(phaseTitle(tournament.state)), button);
    // While the last winner's user id is 0, the placeholders that init wrote stay in the column.
    if (tournament.lastWinner->getUserID() != 0) {
        showWinner(index);
    }
    Label* countdown = m_pSignUpTime[index];
    // The label may still be running the timer of an earlier reply. Without the stop, two timers
    // would write to the same label.
    const auto runTimer = [countdown](int end, std::string_view key) {
        countdown->stopAllActions();
        countdown->runAction(ZServerTimer::create(end, text(key), ZTimerType::Days));
    };
    switch (tournament.state) {
    case _tHPVPInfo::kSignUp:
    case _tHPVPInfo::kDeck:
        runTimer(tournament.remain, "ZCOL_MATCH_WAIT_1");
        break;
    case _tHPVPInfo::kDeckClosing:
        runTimer(tournament.remain, "ZCOL_HX_RESULT");
        break;
    case _tHPVPInfo::kMatches:
        runTimer(tournament.finalRemain, "ZCOL_JS_RESULT");
        break;
    default:
        // Later phases leave the last countdown where it stopped.
        countdown->stopAllActions();
        break;
    }
}

void ZColosseumWindow::showWinner(std::size_t index) {
    const ZPlayer& winner = *m_tournaments[index]->lastWinner;
    showHead(m_pWinnerIcon[index], winner.getIconID());
    m_pWinnerName[index]->setString(winner.getName());
    showNumber(*m_pWinnerLevel[index], winner.getLevel());
    m_pWinnerRank[index]->setString(ladderRank2str(winner.intForKey("LdRank"), kTopLadderLayer));
    m_pWinnerRewardCoin[index]->setString(winner.strForKey("LastWinPoint"));
    Node* place = m_pWinnerRewardCard[index];
    // This runs again on each refresh while there is a winner, so the card shown before is handed
    // back and the place emptied first; otherwise cards would pile up on it.
    ZCellHelper::recycle(place);
    place->removeAllChildren();
    const int cardId = winner.intForKey("LastWinCard");
    const auto cell = ZCellHelper::popCell<ZCardBattleCell>();
    cell->setUserCard(ZUserCardObject::create(cardId, 0));
    cell->resetUI(false);
    cell->setScale(kWinnerCardScale);
    // Without a reward card the id is not positive, and the cell is added but kept hidden.
    cell->setVisible(cardId > 0);
    place->addChild(cell);
}

// The argument is the column, from 0. The phase decides the outcome: sign up, open the deck if the
// player has signed up, or open the bracket, which stays reachable in the phases after the
// matches.
void ZColosseumWindow::onSignUpClick(int tournament) {
    playButtonSound();
    if (tournament < 0 || tournament >= _tHPVPInfo::kTypes) {
        return;
    }
    _tHPVPInfo* record = m_tournaments[static_cast<std::size_t>(tournament)];
    if (record->state == _tHPVPInfo::kSignUp) {
        // Column 0 signs up at once. Column 1 asks first and names the price of table entry 2, the
        // same one that init shows in that column.
        if (tournament == 0) {
            onEnsureSignUp(0);
        } else {
            ZMessageBox::confirm(this, text("ZCOL_SIGN_UP_COST_TIP", ZPvp::pvps[2].cost.count), {},
                                 [this] { onEnsureSignUp(1); });
        }
    } else if (record->state == _tHPVPInfo::kDeck || record->state == _tHPVPInfo::kDeckClosing) {
        if (!record->isSignedUp()) {
            messageBox(text("ZCOL_NSIGN_UP"));
        } else {
            ZColosseumConfigWindow::showWithPvpInfo(record, false);
        }
    } else if (record->state >= _tHPVPInfo::kMatches) {
        ZColosseumList* bracket = autorelease(build<ZColosseumList>());
        // The record has to be set before resetUI, which takes the tournament's id from it and
        // posts no request without it.
        bracket->setPvpInfo(record);
        bracket->resetUI();
        bracket->presentRootLayer(Fade::Yes);
    }
}

void ZColosseumWindow::onEnsureSignUp(int tournament) {
    // The index is not checked here; it must be 0 or 1, as onSignUpClick passes it.
    const _tHPVPInfo& record = *m_tournaments[static_cast<std::size_t>(tournament)];
    post(ColosseumAction::SignUp, {{"PID", record.pid}, {"ID", record.type}});
}

void ZColosseumWindow::onPvpHelpClick() {
    playButtonSound();
    ZHelpWindow::show("dalundou_help.txt", text("ZCOL_RULE"), text("ZCOM_HELP"));
}

} // namespace game
