/*
 * Runs the contest page: it asks for the page when presented, turns server replies into labels,
 * opponents' cells and buff cells, and sends the player's choices back. Page data goes through
 * initWpInfo, which picks between a running season and the gap between seasons and hands its parts
 * to the parse methods. Fights go out from onFightToPlayer, and startFight plays the result with
 * this window as the battle's delegate. Indices sent to the server are cell tags, so tags must
 * match the order of the lists last received. Two timers, for the season and for the buffs, ask
 * for the page again when they run out.
 */
#include "game/modes/contest/ZGodFightWindow.h"

#include "game/common/feed/FeedPoll.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/ModeTables.h"
#include "game/foundation/dialogs/BuyAttempts.h"
#include "game/foundation/dialogs/ZHelpWindow.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/loading/ZLoadingWindow.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserObject.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/window/DropContent.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/contest/ContestActions.h"
#include "game/modes/contest/ZGodFightCells.h"
#include "game/modes/contest/ZGodFightCombo.h"
#include "game/modes/contest/ZGodFightRevengeWindow.h"
#include "game/modes/contest/ZGodRankWindow.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <array>
#include <limits>

namespace game {
namespace {

// Constructing these two objects is what matters: the first registers the class, the second ties
// the ThreeRealmContest screen to it.
const Registered<ZGodFightWindow> kRegistered;
const screens::Opens<ZGodFightWindow> kOpens(screens::ThreeRealmContest);

constexpr std::string_view kSheet = "ui/ladder960.plist";
// As the largest int, this keeps any rank within the limit that rank2str is given.
constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr Point kCurrentBuffPlace{230, 45};
constexpr float kBuffGap = 13;
constexpr float kPageDelay = 0.3F;
// Added to the server time to get the moment when the re-roll button opens again.
constexpr int kRefreshLock = 9;
constexpr std::string_view kPageKey = "page";

/// Where the opponents stand, by their number.
constexpr std::array<Point, 3> kOpponentPlaces{Point{139, 110}, Point{249, 115}, Point{359, 110}};
// Spacing for opponents past the third, counted from the last fixed place.
constexpr float kOpponentStep = 110;
/// Where the top three stand, by their place.
constexpr std::array<Point, 3> kPodiumPlaces{Point{238, 109}, Point{123, 89}, Point{353, 89}};

} // namespace

// Names and click handlers are bound before load, because the layout refers to them by name. Reply
// handlers are set last, so by the time one can run the nodes it writes to have been bound.
ZGodFightWindow::ZGodFightWindow() {
    bind("m_pAddFight", m_pAddFight);
    bind("m_pRefresh", m_pRefresh);
    bind("m_pBtnAvenge", m_pBtnAvenge);
    bind("m_pBtnWinReward", m_pBtnWinReward);
    bind("m_pBtnRank", m_pBtnRank);
    bind("m_pRace", m_pRace);
    bind("m_pIcon", m_pIcon);
    // Pointers to the members are listed, not their values, since bind has to fill in the members
    // themselves.
    for (const auto& [name, member] : std::initializer_list<std::pair<std::string_view, Label**>>{
             {"m_pPlayerName", &m_pPlayerName},
             {"m_pFightnfo", &m_pFightnfo},
             {"m_pScore", &m_pScore},
             {"m_pWScore", &m_pWScore},
             {"m_pWin", &m_pWin},
             {"m_pGoldNum", &m_pGoldNum},
             {"m_pFightNum", &m_pFightNum},
             {"m_pNextTimer", &m_pNextTimer},
             {"m_pRefreshTimer", &m_pRefreshTimer},
             {"m_pEndNum", &m_pEndNum},
             {"m_pPvpStatusInfo", &m_pPvpStatusInfo},
             {"m_pRefreshPlay", &m_pRefreshPlay},
         }) {
        bind(name, *member);
    }
    bind("m_pFightList", m_pFightList);
    bind("m_pBuffList", m_pBuffList);
    bind("m_pCurrentBuff", m_pCurrentBuff);
    bind("m_pBuffArea", m_pBuffArea);
    on("onAvengeClick", &ZGodFightWindow::onAvengeClick);
    on("onRankClick", &ZGodFightWindow::onRankClick);
    on("onRefreshClick", &ZGodFightWindow::onRefreshClick);
    on("onWinRewardClick", &ZGodFightWindow::onWinRewardClick);
    on("onAddFightClick", &ZGodFightWindow::onAddFightClick);
    on("onBuffRefresh", &ZGodFightWindow::onBuffRefresh);
    on("onHelpClick", &ZGodFightWindow::onHelpClick);
    load("GodFighting.ccbi", {kSheet});

    // Shared by the actions whose reply carries a whole page under WPInfo. A reply without one
    // changes nothing, as initWpInfo ignores whatever is not a dictionary.
    const auto page = [this](const Reply& reply) { initWpInfo(reply["WPInfo"]); };
    for (const ContestAction action : {ContestAction::Info, ContestAction::Revenge, ContestAction::StreakRewards}) {
        onSuccess(action, page);
    }
    // A fight's reply also holds a page, but startFight applies it after a delay, so this action
    // does not use the shared handler.
    onSuccess(ContestAction::Fight, &ZGodFightWindow::startFight);
    // This reply is read for the opponents alone; scores, buffs and timers stay as they were.
    onSuccess(ContestAction::RerollOpponents, [this](const Reply& reply) {
        parseHemyList(reply["EmyList"]);
        refreshEmList();
    });
    onSuccess(ContestAction::Ranking, &ZGodFightWindow::showPodium);
    onSuccess(ContestAction::Feed, &ZGodFightWindow::readFeed);
    for (const ContestAction action : {ContestAction::ChooseBuff, ContestAction::RerollBuffs}) {
        onSuccess(action, [this](const Reply& reply) { parseBuff(reply["Buff"]); });
    }
    onSuccess(ContestAction::BuyFight, page);
    // After a failure neither a battle nor a new page follows from these handlers, so the loading
    // window is ended here.
    for (const ContestAction action : {ContestAction::Fight, ContestAction::BuyFight}) {
        onFailure(action, [] { ZLoadingWindow::getInstance()->end(); });
    }
}

ZGodFightWindow::~ZGodFightWindow() {
    dropContent(*this);
}

// Fills the page with placeholders that hold until the first Info reply, which is asked for only
// in onPresented.
void ZGodFightWindow::init() {
    ZLayerWithConfigButton::init();
    ZUIHelper::adjustScale(m_pIcon);
    for (Label* label : {m_pPlayerName, m_pFightnfo, m_pNextTimer, m_pRefreshTimer, m_pPvpStatusInfo}) {
        label->setString("");
    }
    for (Label* label : {m_pScore, m_pWScore, m_pWin}) {
        label->setString("0");
    }
    m_pFightNum->setString("0/0");
    m_pEndNum->setString("0/0");
    showNumber(*m_pGoldNum, ZUserBag::getInstance()->getGold());
    // These start hidden: the buff nodes wait for parseBuff and a running season, and the
    // countdown on the re-roll button waits for a click.
    for (Node* node :
         {static_cast<Node*>(m_pCurrentBuff), m_pBuffList, m_pBuffArea, static_cast<Node*>(m_pRefreshPlay)}) {
        node->setVisible(false);
    }
    m_pIcon->setTexture(ZUserBag::textureWithName(ZPlayer::currPlayer()->getIcon()));
    m_pPlayerName->setString(ZPlayer::currPlayer()->getName());
    // Made once and reused: parseBuff only gives this cell another buff id. Its button is off
    // because the buff it shows has already been chosen.
    m_currentBuff = ZGodFightBuffCell::create();
    m_currentBuff->setPosition(kCurrentBuffPlace);
    m_currentBuff->setButtonEnabled(false);
    m_pCurrentBuff->addChild(m_currentBuff);
    // Has to be set before initWpInfo first starts the feed, which takes this as its interval.
    m_pollSeconds = ZUserBag::getInstance()->getMonsterAtkListDelta();
}

void ZGodFightWindow::onPresented() {
    post(ContestAction::Info);
}

// Empties the data and the cells together, so that no cell is left with a tag pointing past the
// end of m_opponents.
void ZGodFightWindow::clearFightList() {
    m_opponents.clear();
    m_pFightList->removeAllChildren();
}

// Applies a whole page. The timer and the player's numbers are renewed for any status, while the
// lists and the feed change only for the two known ones; another status leaves them as they stand.
void ZGodFightWindow::initWpInfo(DataView info) {
    if (!info.isDictionary()) {
        return;
    }
    // When the time runs out the page is asked for again, which is how the window moves from one
    // season state to the other while open.
    m_pNextTimer->runAction(
        ZServerTimer::create(info["Time"].asInt(), "%s", ZTimerType::Days, [] { post(ContestAction::Info); }));
    m_status = info["Status"].asInt();
    const DataView me = info["MyInfo"];
    m_myInfo = {
        .rank = me["Rank"].asInt(),
        .point = me["Point"].asInt(),
        .win = me["Win"].asInt(),
        .btNum = me["BTNum"].asInt(),
        .btMax = me["BTMax"].asInt(),
        .buyNum = me["BuyNum"].asInt(),
        .buyMax = me["BuyMax"].asInt(),
        .gold = me["Gold"].asInt(),
    };
    // Reads m_myInfo, so it must follow the assignment above.
    onResetInfo();
    if (m_status == Running) {
        clearFightList();
        m_pPvpStatusInfo->setString(text("ZGOD_END_TIMER"));
        m_pBuffArea->setVisible(true);
        m_pFightnfo->setVisible(true);
        parseBuff(info["Buff"]);
        parseHemyList(info["EmyList"]);
        refreshEmList();
        // Pages come again after fights, purchases and timers; without the flag each of them would
        // start polling anew.
        if (!m_polling) {
            // The function reads m_feedVersion when it is called, so a later poll sends the count
            // reached by then and not the one at the start.
            pollFeed(*this, ContestAction::Feed, m_pollSeconds, [this] { return std::optional(m_feedVersion); });
            m_polling = true;
        }
    } else if (m_status == BetweenSeasons) {
        m_pPvpStatusInfo->setString(text("ZGOD_NEXT_TIMER"));
        m_pBuffArea->setVisible(false);
        m_pFightnfo->setVisible(false);
        // Stops the feed only if it was started, and clears the flag in the same step so that the
        // next running page can start it again.
        if (std::exchange(m_polling, false)) {
            stopFeed(*this);
        }
        // The opponents go at once; the top three appear when the Ranking reply reaches
        // showPodium.
        clearFightList();
        post(ContestAction::Ranking);
    }
}

// Also called from parseBuff, because the gold shown comes from the bag and not from the page, and
// may differ after a buff action.
void ZGodFightWindow::onResetInfo() {
    showNumber(*m_pGoldNum, ZUserBag::getInstance()->getGold());
    showNumber(*m_pScore, m_myInfo.point);
    m_pWScore->setString(ZUIHelper::rank2str(m_myInfo.rank, kNoLimit));
    showNumber(*m_pWin, m_myInfo.win);
    // Shows the fights left, not those used: 3 used of 10 gives "7/10". Subtracting in 64 bits
    // keeps extreme values from overflowing.
    m_pFightNum->setString(fmt::format("{}/{}", std::int64_t{m_myInfo.btMax} - m_myInfo.btNum, m_myInfo.btMax));
}

// Takes the offer and the chosen buff from a page or from a buff action. Missing data leaves both
// the stored buffs and the cells untouched.
void ZGodFightWindow::parseBuff(DataView buff) {
    if (!buff) {
        return;
    }
    m_buffs.offer.clear();
    const DataView offer = buff["BFList"];
    // Only entries at even positions are taken as buff ids, so a list of six gives three buffs,
    // from positions 0, 2 and 4.
    for (std::size_t index = 0; index < offer.size(); index += 2) {
        m_buffs.offer.push_back(offer.at(static_cast<std::ptrdiff_t>(index)).asInt());
    }
    m_buffs.num = buff["Num"].asInt();
    m_buffs.max = buff["Max"].asInt();
    m_buffs.time = buff["Time"].asInt();
    m_buffs.gold = buff["Gold"].asInt();
    m_buffs.current = buff["Cur"].asInt();

    // With nothing chosen, the offer is rebuilt from scratch; otherwise the single chosen cell
    // takes its place. One of the two nodes is visible at a time.
    if (m_buffs.current < 1) {
        m_pBuffList->removeAllChildren();
        for (std::size_t index = 0; index < m_buffs.offer.size(); ++index) {
            const Ref<ZGodFightBuffCell> cell = ZGodFightBuffCell::create();
            cell->setPosition({static_cast<float>(index) * (cell->CellSize().width + kBuffGap), 0});
            cell->setBuffID(m_buffs.offer[index]);
            // The position in the offer, which onBuffSelectCfg later sends as Idx.
            cell->setTag(static_cast<int>(index));
            cell->resetUI();
            m_pBuffList->addChild(cell);
        }
        m_pCurrentBuff->setVisible(false);
        m_pBuffList->setVisible(true);
    } else {
        m_currentBuff->setBuffID(m_buffs.current);
        m_currentBuff->resetUI();
        m_pCurrentBuff->setVisible(true);
        m_pBuffList->setVisible(false);
    }
    m_pRefreshTimer->runAction(
        ZServerTimer::create(m_buffs.time, "%s", ZTimerType::Clock, [] { post(ContestAction::Info); }));
    onResetInfo();
    // Re-rolls left out of the maximum: 2 used of 5 gives "3/5".
    m_pEndNum->setString(fmt::format("{}/{}", std::int64_t{m_buffs.max} - m_buffs.num, m_buffs.max));
}

// Changes the data only, so callers follow it with refreshEmList to bring the cells into line. A
// missing list keeps the former opponents.
void ZGodFightWindow::parseHemyList(DataView list) {
    if (!list) {
        return;
    }
    m_opponents.clear();
    for (const DataView entry : list) {
        const DataView info = entry["YCInfo"];
        m_opponents.push_back({
            .rank = entry["Rank"].asInt(),
            .uid = entry["UID"].asInt(),
            .point = entry["Point"].asInt(),
            .win = entry["Win"].asInt(),
            .info = {.name = info["Name"].asString(),
                     .avatar = info["Avatar"].asInt(),
                     .level = info["Level"].asInt(),
                     .cards = info["Card"].asInts()},
        });
    }
}

// Makes the number of cells equal to the number of opponents, reusing those already there, then
// writes the data into them. After a re-roll of three opponents the same three cells are filled
// again; after clearFightList all are built anew.
void ZGodFightWindow::refreshEmList() {
    // Only opponents' cells count: whatever else the node holds, such as the top three, goes.
    std::vector<Ref<ZGodFightPlayerCell>> cells;
    // A copy, because removeFromParent changes the node's own children during the loop.
    const std::vector<Ref<Node>> children = m_pFightList->getChildren();
    for (const Ref<Node>& child : children) {
        if (auto* cell = dynamic_cast<ZGodFightPlayerCell*>(child.get()); cell && cells.size() < m_opponents.size()) {
            cells.emplace_back(cell);
        } else {
            child->removeFromParent();
        }
    }
    while (cells.size() < m_opponents.size()) {
        const Ref<ZGodFightPlayerCell> cell = build<ZGodFightPlayerCell>();
        const std::size_t number = cells.size();
        // The first three have fixed places and later ones continue to the right: number 3 stands
        // at x = 359 + 110 * (3 - 2) = 469.
        cell->setPosition(number < kOpponentPlaces.size()
                              ? kOpponentPlaces[number]
                              : kOpponentPlaces.back() + Point{kOpponentStep * static_cast<float>(number - 2), 0});
        m_pFightList->addChild(cell);
        cells.push_back(cell);
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const _emyList& opponent = m_opponents[index];
        ZGodFightPlayerCell& cell = *cells[index];
        // onFightToPlayer gets this tag back as the index of the opponent to fight.
        cell.setTag(static_cast<int>(index));
        cell.setPlayerNo(opponent.rank);
        cell.setPlayerAvt(opponent.info.avatar);
        cell.setPlayerName(opponent.info.name);
        cell.resetUI();
    }
}

// Draws up to three leaders. The status check matters because the ranking window asks for the same
// action during a season, and its reply must not replace the opponents here.
void ZGodFightWindow::showPodium(const Reply& reply) {
    if (m_status != BetweenSeasons) {
        return;
    }
    // The rankings ask for the same list, so the top three may come again.
    m_pFightList->removeAllChildren();
    const DataView list = reply["RankList"];
    const std::size_t shown = std::min<std::size_t>(kPodiumPlaces.size(), list.size());
    for (std::size_t index = 0; index < shown; ++index) {
        const DataView entry = list.at(static_cast<std::ptrdiff_t>(index));
        const Ref<ZGodFightPlayerTopCell> cell = build<ZGodFightPlayerTopCell>();
        const int place = entry["Rank"].asInt();
        // The place counts from zero here: 0 stands at {238, 109} and 1 at {123, 89}. With a value
        // outside the table the cell is still shown, but no position is set.
        if (place >= 0 && place < std::ssize(kPodiumPlaces)) {
            cell->setPosition(kPodiumPlaces[static_cast<std::size_t>(place)]);
        }
        cell->setPlayerNo(ZUIHelper::rank2str(place, kNoLimit));
        cell->setTag(static_cast<int>(index));
        cell->setPlayerId(entry["UID"].asInt());
        cell->setPlayerAvt(entry["YBInfo"]["Avatar"].asInt());
        cell->setPlayerName(entry["YBInfo"]["Name"].asString());
        cell->resetUI();
        m_pFightList->addChild(cell);
    }
}

// Shows the feed a few lines at a time. A new list replaces the entries still waiting; a reply
// without a list just moves on to the next ones, and once none are left the last text stays.
void ZGodFightWindow::readFeed(const Reply& reply) {
    if (const DataView list = reply["ActList"]) {
        m_feed.clear();
        for (const DataView entry : list) {
            m_feed.emplace_back(entry["ID"].asInt(), entry["Desc"].asString());
        }
        m_feedVersion += static_cast<int>(list.size());
    }
    if (m_feed.empty()) {
        return;
    }
    // Two lines while three or more entries wait, otherwise one. Five entries are thus shown as 2,
    // 2 and 1 over three replies, if no new list arrives.
    const std::size_t shown = m_feed.size() >= 3 ? 2 : 1;
    std::string lines;
    for (std::size_t index = 0; index < shown; ++index) {
        lines += m_feed[index].second + "\n";
    }
    m_pFightnfo->setString(lines);
    // Entries are dropped once shown, so the next reply starts with those after them.
    m_feed.erase(m_feed.begin(), m_feed.begin() + static_cast<std::ptrdiff_t>(shown));
}

void ZGodFightWindow::onFightToPlayer(int index) {
    // Until the first page arrives both counts are 0, so this also stops a fight before then.
    if (m_myInfo.btNum >= m_myInfo.btMax) {
        ZMessageBox::show(text("ZGOD_CHALG_LESS"));
        return;
    }
    post(ContestAction::Fight, {{"Idx", index}});
}

void ZGodFightWindow::startFight(const Reply& reply) {
    const Ref<Object> info = reply["WPInfo"].object();
    // The reference keeps the page data alive until the delayed call, by which time the reply
    // itself may be gone.
    scheduleOnce(kPageKey, kPageDelay, [this, info] { initWpInfo(info.get()); });
    // As the delegate, this window gets onBattleEnded when the battle is over.
    ZBattleController::getInstance()->startBattleWithDelegate(reply.getResult(), false, this);
}

// Winner 0 means that the player won. A win is announced only when AP is at least 1; without extra
// data it passes silently.
void ZGodFightWindow::onBattleEnded(int winner, DataView, DataView extra) {
    if (winner != 0) {
        ZMessageBox::show(text("ZGOD_CHALG_FAILD"));
    } else if (extra && extra["AP"].asInt() >= 1) {
        ZMessageBox::show(text("ZGOD_CHALG_SUCCESS", extra["AP"].asInt()));
    }
}

void ZGodFightWindow::onAddFightClick() {
    playButtonSound();
    // The server is asked only from the final callback; the reply then goes through initWpInfo,
    // which renews the counts and the price.
    askToBuyAttempts(this, m_myInfo.buyNum, m_myInfo.buyMax, text("ZLAD_BUY_NUM_MAX"),
                     text("ZLAD_BUY_COST_TIP_2", attemptsLeft(m_myInfo.buyNum, m_myInfo.buyMax), m_myInfo.gold),
                     [] { post(ContestAction::BuyFight); });
}

// Locks the button before posting, so a second click cannot send another re-roll. The countdown
// opens it again and not the reply, so a failed request does not leave it locked.
void ZGodFightWindow::onRefreshClick() {
    m_pRefresh->setEnabled(false);
    playButtonSound();
    post(ContestAction::RerollOpponents);
    m_pRefreshPlay->runAction(ZServerTimer::create(ZGameTime::getServerTime() + kRefreshLock, "%s", ZTimerType::Clock,
                                                   [this] { onRefreshPlayShow(); }));
    m_pRefreshPlay->setVisible(true);
}

void ZGodFightWindow::onRefreshPlayShow() {
    m_pRefreshPlay->setVisible(false);
    m_pRefresh->setEnabled(true);
}

// The refusals come first, so a player with no re-rolls left or a buff already chosen is never
// asked to pay. The price is confirmed once: later re-rolls in this window go straight to
// onBuffOK.
void ZGodFightWindow::onBuffRefresh() {
    playButtonSound();
    if (m_buffs.num >= m_buffs.max) {
        ZMessageBox::show(text("ZGOD_BUFF_LESS"));
    } else if (m_buffs.current >= 1) {
        ZMessageBox::show(text("ZGOD_BUFF_NREF"));
    } else if (m_rerollConfirmed) {
        onBuffOK();
    } else {
        ZMessageBox::confirm(this, text("ZGOD_BUFF_REF_COST", m_buffs.gold), {}, [this] { onBuffOK(); });
    }
}

void ZGodFightWindow::onBuffOK() {
    m_rerollConfirmed = true;
    post(ContestAction::RerollBuffs);
}

void ZGodFightWindow::onBuffSelectCfg(ZGodFightBuffCell* cell) {
    const ZWpBuff* buff = cell->getBuff();
    if (!buff) {
        return;
    }
    // The tag is copied for the callback instead of the cell, since a new page may remove the cell
    // while the question is open.
    const int tag = cell->getTag();
    ZMessageBox::confirm(this,
                         text("ZGOD_BUFF_USE_TIPS", ZUserObject::getRaceName(buff->race), buff->percent,
                              text(buff->type == ZWpBuff::kAttackType ? "ZBAT_ATTACK" : "ZSTR_HP")),
                         {}, [tag] {
                             post(ContestAction::ChooseBuff, {{"Idx", tag}});
                         });
}

void ZGodFightWindow::onAvengeClick() {
    playButtonSound();
    present<ZGodFightRevengeWindow>();
}

void ZGodFightWindow::onWinRewardClick() {
    playButtonSound();
    const Ref<ZGodFightCombo> rewards = build<ZGodFightCombo>();
    // The streak and points are those of the last page, and are handed over before the layer is
    // presented.
    rewards->setCombo(m_myInfo.win);
    rewards->setPoint(m_myInfo.point);
    rewards->presentRootLayer(Fade::Yes);
}

void ZGodFightWindow::onRankClick() {
    playButtonSound();
    present<ZGodRankWindow>();
}

void ZGodFightWindow::onHelpClick() {
    playButtonSound();
    ZHelpWindow::show("config/sanjiezhengba_help.txt", text("ZGOD_RULE"), text("ZCOM_HELP"));
}

} // namespace game
