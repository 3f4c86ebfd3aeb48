/*
 * Draws a knock-out tournament as a tree of fifteen seats and opens decks and replays from it. The
 * opener sets the record and calls resetUI, which at first only posts the bracket request; the
 * reply fills the seat list and calls resetUI again, this time to draw. Seats 0 to 7 hold the
 * entrants, 8 to 13 the winners of the earlier rounds and 14 the champion. Lights, replay buttons
 * and badges are worked out from the user ids on those seats, with 0 standing for an empty one.
 */
#include "game/modes/colosseum/ZColosseumList.h"

#include "game/battle/BattleActions.h"
#include "game/battle/replay/ZReplayWindow.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "game/modes/colosseum/ColosseumActions.h"
#include "game/modes/colosseum/ZColosseumConfig.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZColosseumList> kRegistered;
const Registered<ZColosseumNode> kRegisteredNode;

/// The battle type under which the server keeps the decks of tournament players.
constexpr int kTournamentDecks = 6;

} // namespace

ZColosseumNode::ZColosseumNode() {
    bind("m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    load("ColosseumNode.ccbi");
}

void ZColosseumNode::init() {
    ZUIHelper::adjustScale(m_pIcon, 2);
    m_pLevel->setStroke(colors::kBlack, 0.5F, 255);
}

void ZColosseumNode::clear() {
    ZTableViewCell::clear();
    m_pIcon->setTexture(nullptr);
    m_player.reset();
}

// The record is copied, so the badge does not depend on the seat list, which a new reply
// overwrites.
void ZColosseumNode::setPlayer(const PlayerRecord* player) {
    if (player) {
        m_player = *player;
    } else {
        m_player.reset();
    }
}

void ZColosseumNode::resetUI() {
    // An emptied badge is hidden rather than taken off its seat, so a later reply can fill the
    // same badge again.
    setVisible(m_player.has_value());
    if (!m_player) {
        return;
    }
    m_pName->setString(m_player->name);
    m_pLevel->setString(fmt::format("Lv{}", m_player->level));
    showHead(m_pIcon, m_player->iconId);
}

ZColosseumList::ZColosseumList() {
    bindByTag("m_pLight", m_pLight);
    bindByTag("m_pIconBg", m_pIconBg);
    bindByTag("m_pBtnReplay", m_pBtnReplay);
    bind("m_pWinnerIcon", m_pWinnerIcon);
    bind("m_pWinnerInfo", m_pWinnerInfo);
    bind("m_pSelfIcon", m_pSelfIcon);
    bind("m_pSelfName", m_pSelfName);
    bind("m_pSelfLevel", m_pSelfLevel);
    bind("m_pSelfResult", m_pSelfResult);
    bind("m_pSelfRewardCoin", m_pSelfRewardCoin);
    bind("m_pSelfRewardIcon", m_pSelfRewardIcon);
    bind("m_pBtnCardConfig", m_pBtnCardConfig);
    bind("m_pBtnWatchReplay", m_pBtnWatchReplay);
    on("onReplayClick", &ZColosseumList::onReplayClick);
    on("onWatchReplayClick", &ZColosseumList::onWatchReplayClick);
    on("onCardConfigClick", &ZColosseumList::onCardConfigClick);
    on("onSeatClick", &ZColosseumList::onSeatClick);
    load("ColosseumTree.ccbi", {"ui/colossenum960.plist"});
    ZUIHelper::adjustScale(m_pSelfIcon, 2);
    ZUIHelper::adjustScale(m_pWinnerIcon, 2);
    onSuccess(ColosseumAction::Bracket, &ZColosseumList::notifyColossenumList);
}

// A badge is held both by its seat's node and by m_badges, so it is taken off the node here and
// its texture and player are dropped.
ZColosseumList::~ZColosseumList() {
    for (const Ref<ZColosseumNode>& badge : m_badges) {
        if (badge) {
            badge->removeFromParent();
            badge->clear();
        }
    }
}

void ZColosseumList::init() {
    ZWindow::init();
    m_pSelfResult->setString("");
    m_pSelfRewardCoin->setString("0");
    m_pBtnCardConfig->setVisible(false);
    m_pBtnWatchReplay->setVisible(false);
    for (Sprite* light : m_pLight) {
        light->setVisible(false);
    }
    for (Button* replay : m_pBtnReplay) {
        replay->setVisible(false);
    }
    m_pWinnerIcon->setTexture(nullptr);
    m_pWinnerInfo->setString("");
}

int ZColosseumList::seatUser(int seat) const {
    // The range check covers a seat number outside the bracket as well as the time before the
    // reply, when m_seats is empty. Callers need only test for a positive id.
    return seat >= 0 && seat < std::ssize(m_seats) ? m_seats[static_cast<std::size_t>(seat)].userId : 0;
}

void ZColosseumList::resetUI() {
    const ZPlayer* self = ZPlayer::currPlayer();
    showHead(m_pSelfIcon, self->getIconID());
    m_pSelfName->setString(self->getName());
    showNumber(*m_pSelfLevel, self->getLevel());
    if (m_seats.empty()) {
        // exchange sets the flag while testing it, so calls made before the reply arrives do not
        // post again. Without a record the flag stays unset, and a later call can still ask.
        if (m_record && !std::exchange(m_isAsked, true)) {
            post(ColosseumAction::Bracket, {{"PID", m_record->pid}});
        }
        return;
    }
    // For a player who did not sign up, the reward and the two buttons stay as init left them.
    if (m_record && m_record->isSignedUp()) {
        m_pSelfResult->setString(text(m_state != 0 ? "ZCOL_FAILD" : "ZCOL_RISE"));
        showNumber(*m_pSelfRewardCoin, m_point);
        showFrame(*m_pSelfRewardIcon, ZProp::props[m_type].icon);
        m_pBtnCardConfig->setVisible(true);
        m_pBtnWatchReplay->setVisible(true);
    } else {
        m_pSelfResult->setString(text("ZCOL_NIN"));
    }
    for (int seat = 0; seat < kChampion; ++seat) {
        const int user = seatUser(seat);
        // A seat is lit when its player also stands on the seat that the match leads to. Seats 4
        // and 5 both lead to 10, so with user 70 on 5 and on 10, light 5 is on and light 4 is off.
        // The test for a positive id keeps two empty seats, both 0, from matching.
        m_pLight[static_cast<std::size_t>(seat)]->setVisible(user > 0 && user == seatUser(getParentIndex(seat)));
        showSeat(seat);
    }
    const PlayerRecord& champion = m_seats[kChampion];
    const bool hasChampion = champion.userId > 0;
    m_pWinnerIcon->setVisible(hasChampion);
    m_pWinnerInfo->setVisible(hasChampion);
    if (hasChampion) {
        m_pWinnerIcon->setTexture(ZUserBag::textureWithName(ZPlayer::getIcon(champion.iconId)));
        m_pWinnerInfo->setString(fmt::format("Lv{} {}", champion.level, champion.name));
    }
    for (int match = 0; match < kMatches; ++match) {
        // A replay is offered once both players and the winner are known. Match 5 is played
        // between seats 10 and 11, and its winner stands on 13.
        const bool played = seatUser(2 * match) > 0 && seatUser(2 * match + 1) > 0 && seatUser(match + 8) > 0;
        m_pBtnReplay[static_cast<std::size_t>(match)]->setVisible(played);
    }
}

void ZColosseumList::showSeat(int seat) {
    const auto index = static_cast<std::size_t>(seat);
    Ref<ZColosseumNode>& badge = m_badges[index];
    if (seatUser(seat) > 0) {
        // The badge is made when the seat first has a player and is reused after that. It is
        // centred by half the difference in size: a frame 100 wide and a badge 80 wide give x =
        // 10.
        if (!badge) {
            badge = ZCellHelper::popCell<ZColosseumNode>();
            const Size frame = m_pIconBg[index]->getContentSize();
            const Size size = badge->CellSize();
            badge->setPosition({(frame.width - size.width) / 2, (frame.height - size.height) / 2});
            m_pIconBg[index]->addChild(badge);
        }
        badge->setPlayer(&m_seats[index]);
    } else if (badge) {
        badge->setPlayer(nullptr);
    }
    if (badge) {
        badge->resetUI();
    }
}

void ZColosseumList::notifyColossenumList(DataView reply) {
    m_type = reply["Type"].asInt();
    m_state = reply["State"].asInt();
    m_point = reply["Point"].asInt();
    // All seats are set up empty first, so a short player list leaves the rest vacant, and players
    // beyond the fifteenth are ignored. Even an empty list makes m_seats non-empty, which is how
    // resetUI knows to draw instead of ask.
    m_seats.assign(kSeats, PlayerRecord{});
    const DataView players = reply["Friend"];
    for (std::size_t seat = 0; seat < m_seats.size() && seat < players.size(); ++seat) {
        m_seats[seat] = PlayerRecord::parse(players.at(static_cast<std::ptrdiff_t>(seat)));
    }
    resetUI();
}

void ZColosseumList::onSeatClick(int seat) {
    if (const int user = seatUser(seat); user > 0 && m_record) {
        ZUIHelper::showPlayerCardGroup(user, kTournamentDecks, m_record->pid);
    }
}

void ZColosseumList::onReplayClick(int match) {
    playButtonSound();
    if (!m_record) {
        return;
    }
    // The request names a match by its winner's seat: match 6, the final, is asked for as seat 14.
    present<ZReplayWindow>()->initWithRequest(
        ZDataRequest::create(BattleAction::ListMatchReplays, {{"PPID", m_record->pid}, {"SeatID", match + 8}}));
}

void ZColosseumList::onWatchReplayClick() {
    playButtonSound();
    if (!m_record) {
        return;
    }
    ZReplayWindow* replays = autorelease(build<ZReplayWindow>());
    replays->initWithRequest(ZDataRequest::create(BattleAction::ListTournamentReplays, {{"PPID", m_record->pid}}));
    replays->presentRootLayer(Fade::Yes);
}

void ZColosseumList::onCardConfigClick() {
    playButtonSound();
    if (m_record) {
        ZColosseumConfigWindow::showWithPvpInfo(m_record, true);
    }
}

} // namespace game
