/*
 * Runs one cave from its first request to its pass, failure or timeout. A click posts an action,
 * the reply lands in readReply, which refreshes m_detail and m_team, and resetUI then draws the
 * window from those two and m_cave. setCaveInfo has to come before the window is presented,
 * because the first request carries the cave's id. A fight takes a side path: its reply starts a
 * battle, the redraw waits a moment, and onBattleEnded decides from the stored state whether to
 * offer a life, show rewards or stay.
 */
#include "game/guild/caves/ZFactionCaveChallenge.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "game/foundation/config/GuildTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZHeavenBox.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/tween/GaugeActions.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/window/ZRootScene.h"
#include "game/guild/GuildActions.h"
#include "game/guild/caves/ZFactionCaveWindow.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionCaveChallengeCell> kRegisteredCell;
const Registered<ZFactionCaveChallenge> kRegistered;

constexpr int kCaveBattleType = 15;
constexpr int kLeaderJob = 1;
constexpr int kEventsInView = 6;
/// The most cells of the event strip: a cave has a handful, and a larger count from the server would only stall it.
constexpr int kMostEvents = 100;
constexpr float kExploreButtonY = 87;
constexpr float kFightButtonY = 72;
constexpr float kBattleRedrawDelay = 0.3F;
constexpr std::uint8_t kDefeatedOpacity = 90;
constexpr float kZigzagStep = 50;
constexpr float kRightAngle = 90;
constexpr std::string_view kRedrawKey = "redraw";
constexpr std::string_view kExploreAnimation = "ui_tg_button1_a";
constexpr std::string_view kFightAnimation = "ui_gk_button2_a";

constexpr Color kLeaderColor{16, 195, 239};
constexpr Color kMemberColor{255, 195, 37};
constexpr Color kRiseColor{16, 195, 239};
constexpr Color kFallColor{234, 44, 0};
constexpr Color kDefeatedColor{127, 133, 137};
constexpr Color kWhite{255, 255, 255};

/// What an explored event did, by the reply's "Type".
constexpr std::array<std::pair<int, std::string_view>, 4> kEventMessages{{
    {1, "ZMP_CAVE_ATK_ADD"},
    {2, "ZMP_CAVE_ATK_DEC"},
    {3, "ZMP_CAVE_HP_ADD"},
    {4, "ZMP_CAVE_HP_DEC"},
}};
constexpr int kRewardEvent = 5;

// The + in the format forces a sign, so 15 reads +15%, -5 reads -5% and 0 reads +0%, the last in
// white.
void showBuff(Label* label, int percent) {
    label->setString(fmt::format("{:+d}%", percent));
    label->setColor(percent > 0 ? kRiseColor : percent < 0 ? kFallColor : kWhite);
}

// Null for a seat outside the team, so callers can pass a button's tag or seat + 1 unchecked. The
// pointer goes into the vector and is good only until the team is refilled. A seat that exists may
// still be empty, so callers that need a player also test uid > 0.
const _tFcMemInfo* memberAt(const std::vector<_tFcMemInfo>& team, int seat) {
    return seat >= 0 && seat < std::ssize(team) ? &team[static_cast<std::size_t>(seat)] : nullptr;
}

} // namespace

ZFactionCaveChallengeCell::ZFactionCaveChallengeCell() {
    bind("m_pBg", m_pBg);
    bind("m_pLine", m_pLine);
    bind("m_pLineBg", m_pLineBg);
    bind("m_pReward", m_pReward);
    bind("m_pLabel", m_pLabel);
    load("FactionCaveChallengCell.ccbi", {"ui/faction960.plist"});
}

// Reads the id, index and boss flag, so the three setters must have run first. The boss test comes
// first: that cell says BOSS even once its event is known. An id missing from the event table
// hides the picture but keeps the background of an explored event.
void ZFactionCaveChallengeCell::resetUI() {
    std::string_view background;
    if (m_boss) {
        m_pReward->setVisible(false);
        m_pLabel->setFontName("Arial-BoldMT");
        m_pLabel->setFontSize(9);
        m_pLabel->setString("BOSS");
        background = "mp_iconbg3_3.png";
    } else if (m_eventId > 0) {
        const ZFcCaveEvent* event = ZFcCaveEvent::events.find(m_eventId);
        m_pReward->setVisible(event != nullptr);
        if (event) {
            showFrame(*m_pReward, event->icon);
        }
        m_pLabel->setString({});
        background = "mp_iconbg3_2.png";
    } else {
        m_pReward->setVisible(false);
        m_pLabel->setFontName("Helvetica");
        m_pLabel->setFontSize(25);
        m_pLabel->setString("?");
        background = "mp_iconbg3_1.png";
    }
    showFrame(*m_pBg, background);
    // The strip zigzags: every other event stands half a cell higher.
    const auto odd = static_cast<float>(m_eventIdx % 2);
    // Moving the parent shifts everything under it, not just the background. Index 2 gives odd 0
    // and y 0; index 3 gives odd 1 and y 50, with the line turned by 90 degrees.
    m_pBg->getParent()->setPosition({0, odd * kZigzagStep});
    m_pLineBg->setRotation(odd * kRightAngle);
    m_pLineBg->setVisible(m_eventIdx > 0);
    m_pLine->setVisible(m_eventId > 0);
}

ZFactionCaveChallenge::ZFactionCaveChallenge() {
    bind("m_pCaveTimer", m_pCaveTimer);
    bind("m_pTitle", m_pTitle);
    bind("m_pAtkUp", m_pAtkUp);
    bind("m_pHpUp", m_pHpUp);
    bind("m_pBossName", m_pBossName);
    bind("m_pBossLevel", m_pBossLevel);
    bind("m_pBossHp", m_pBossHp);
    bindByTag("m_pCaveLife", m_pCaveLife, 0);
    bindByTag("m_pIcon", m_pIcon, 0);
    bindByTag("m_pName", m_pName, 0);
    bindByTag("m_pJob", m_pJob, 0);
    bindByTag("m_pMemHp", m_pMemHp, 0);
    bindByTag("m_pLock", m_pLock, 0);
    bindByTag("m_pLose", m_pLose, 0);
    bindByTag("m_pBtnLookUp", m_pBtnLookUp, 0);
    bindByTag("m_pBtnExPos", m_pBtnExPos, 0);
    bind("m_pCaveBuff", m_pCaveBuff);
    bind("m_pEventNode", m_pEventNode);
    bind("m_pBossNode", m_pBossNode);
    bind("m_pBtnBattle", m_pBtnBattle);
    bindByTag("m_pBossIcon", m_pBossIcon, 0);
    bind("m_pBossHpLine", m_pBossHpLine);
    m_events.bindTo(*this, "m_pEventTable");
    m_events.onFill([this](ZFactionCaveChallengeCell& cell, int eventId, int index) {
        cell.setEventID(eventId);
        cell.setEventIdx(index);
        // eNum counts the boss as the last event: with eNum 5 the cell at index 4 is the boss.
        cell.setBoss(index + 1 == m_cave.eNum);
        // Earlier cells lie over later ones. kMostEvents keeps the index at 99 or less, so the
        // order stays at 1 or more.
        cell.setZOrder(100 - index);
        cell.resetUI();
    });
    on("onBtnBattleClick", [this] { onBtnBattleClick(); });
    on("onBtnChangePosClick", [this](int tag) { onBtnChangePosClick(tag); });
    on("onBtnGetCardGroupClick", [this](int tag) {
        playButtonSound();
        if (const _tFcMemInfo* member = memberAt(m_team, tag); member && member->uid > 0) {
            ZUIHelper::showPlayerCardGroup(member->uid, kCaveBattleType, 0);
        }
    });
    load("FactionCaveChallengeWnd.ccbi", {"ui/faction960.plist"});
    for (const GuildAction action : {GuildAction::CaveSetTeam, GuildAction::CaveInfo, GuildAction::CaveExplore,
                                     GuildAction::CaveSwapSeats, GuildAction::CaveFight, GuildAction::CaveBuyLife}) {
        onSuccess(action, &ZFactionCaveChallenge::readReply);
    }
}

void ZFactionCaveChallenge::init() {
    ZLayerWithConfigButton::init();
    m_buttonAnima = ZUIHelper::playUIAnima(kExploreAnimation, m_pBtnBattle);
    for (ZRichSprite* icon : m_pIcon) {
        ZUIHelper::adjustScale(icon, 2);
        icon->setVisible(true);
        icon->setTexture(nullptr);
    }
    for (Button* lookUp : m_pBtnLookUp) {
        ZUIHelper::setButtonTitleImg("icon_b_02.png", lookUp);
    }
    for (ZRichSprite* icon : m_pBossIcon) {
        ZUIHelper::adjustScale(icon, 2);
    }
    for (Label* buff : {m_pAtkUp, m_pHpUp}) {
        buff->setString("0%");
        buff->setColor(kFallColor);
    }
    ZLineColorAction::setColor(m_pBossHpLine);
    m_events.getTable()->setDirection(ScrollDirection::Horizontal);
}

// Takes a fresh copy from the cave list when the record is found there and otherwise returns the
// last copy, so the result is usable after the list is gone. The reference is to m_cave, whose
// content can change with the next call.
const _tFcCaveInfo& ZFactionCaveChallenge::getCaveInfo() {
    if (const _tFcCaveInfo* found = ZFactionCaveWindow::findCave(m_cave.caveId)) {
        m_cave = *found;
    }
    return m_cave;
}

void ZFactionCaveChallenge::onPresented() {
    post(GuildAction::CaveInfo, {{"CaveID", m_cave.caveId}});
    m_pTitle->setString(cave::nameOf(m_cave.caveId));
}

// Both parts are optional: a reply without CaveTeam or CaveInfo leaves the previous team or run as
// it was. They are read before the action is looked at, so the branches below and the redraw work
// on the new state.
void ZFactionCaveChallenge::readReply(ZDataRequest& request) {
    const DataView reply(request.getResult());
    if (const DataView team = reply["CaveTeam"]) {
        m_team.clear();
        ZFactionHelper::ParseFcMemArrInfo(m_team, team, "UCTInfo", false);
    }
    if (const DataView run = reply["CaveInfo"]) {
        ZFactionHelper::ParseFcCaveDetailInfo(m_detail, run);
    }
    const ActionCode action = request.getCommondID();
    if (action == GuildAction::CaveSetTeam) {
        // The list learns at once that this cave is taken.
        if (_tFcCaveInfo* listed = ZFactionCaveWindow::findCave(m_cave.caveId)) {
            listed->isGroup = 1;
            listed->state = cave::kInBattle;
        }
        m_cave.isGroup = 1;
        m_cave.state = cave::kInBattle;
        if (auto* list = ZRootScene::current()->currentWindowByType<ZFactionCaveWindow>()) {
            list->resetUI();
        }
    } else if (action == GuildAction::CaveSwapSeats) {
        // Taking the seat also resets it to -1, for which memberAt gives null, so a reply with no
        // exchange pending moves nobody. With seat 1, the members at 1 and 2 change places.
        const int seat = std::exchange(m_swapSeat, -1);
        if (memberAt(m_team, seat) && memberAt(m_team, seat + 1)) {
            std::swap(m_team[static_cast<std::size_t>(seat)], m_team[static_cast<std::size_t>(seat) + 1]);
        }
    } else if (action == GuildAction::CaveExplore) {
        showEvent(reply);
    } else if (action == GuildAction::CaveFight) {
        // m_detail already holds the state after the fight. The redraw is put off by 0.3 seconds
        // and the return skips the one below, so the window doesn't show the result at the very
        // moment the battle is started.
        ZBattleController::getInstance()->startBattleWithDelegate(reply, false, this);
        scheduleOnce(kRedrawKey, kBattleRedrawDelay, [this] { resetUI(); });
        return;
    }
    resetUI();
}

void ZFactionCaveChallenge::showEvent(DataView reply) {
    const int type = reply["Type"].asInt();
    const auto message = std::ranges::find(kEventMessages, type, &std::pair<int, std::string_view>::first);
    if (message != kEventMessages.end()) {
        ZMessageBox::show(text(message->second, reply["Param"].asInt()));
    } else if (type == kRewardEvent) {
        ZHeavenBox::showReardNormal(reply["RID"].asInt(), reply["RNum"].asInt());
    }
}

void ZFactionCaveChallenge::resetUI() {
    // Any redraw makes the delayed one from a fight unnecessary, so it is cancelled here.
    unschedule(kRedrawKey);
    // The list may have been refilled, or closed: the run's state goes only to a record that is still there.
    if (_tFcCaveInfo* listed = ZFactionCaveWindow::findCave(m_cave.caveId)) {
        listed->state = m_detail.state;
        listed->endTime = m_detail.endTime;
    }
    m_cave.state = m_detail.state;
    m_cave.endTime = m_detail.endTime;
    if (auto* list = ZRootScene::current()->currentWindowByType<ZFactionCaveWindow>()) {
        list->resetUI();
    }
    redrawSeats();
    showBuff(m_pAtkUp, m_detail.akBuff);
    showBuff(m_pHpUp, m_detail.hpBuff);
    // The old countdown is stopped first, since each redraw starts a new one and they would
    // otherwise pile up on the label.
    m_pCaveTimer->stopAllActions();
    m_pCaveTimer->runAction(ZServerTimer::create(m_detail.endTime, text("ZMP_CAVE_BAT_TIMER"), ZTimerType::Clock));
    for (Button* swap : m_pBtnExPos) {
        swap->setVisible(m_detail.exSeat != 0);
    }
    for (int i = 0; i < kLives; ++i) {
        showFrame(*m_pCaveLife[static_cast<std::size_t>(i)], i < m_detail.life ? "mp_life_a.png" : "mp_life_b.png");
    }
    // explore picks one of two views: nonzero shows the event strip, zero the monster to fight.
    // onBtnBattleClick tests the same field, so the button posts the action that matches the view.
    if (m_detail.explore != 0) {
        m_pBossNode->setVisible(false);
        m_pEventNode->setVisible(true);
        // One entry per event of the cave, 0 where the run has none yet. With eNum 5 and known
        // events 12 and 7 the strip gets 12, 7, 0, 0, 0: two explored cells, two question marks
        // and the boss. The clamp also turns a negative count into an empty strip, where the cast
        // alone would give a huge size.
        std::vector<int> events(static_cast<std::size_t>(std::clamp(m_cave.eNum, 0, kMostEvents)));
        for (std::size_t i = 0; i < events.size() && i < m_detail.events.size(); ++i) {
            events[i] = m_detail.events[i];
        }
        m_events.show(std::move(events), false);
        m_pBtnBattle->setPosition({m_pBtnBattle->getPosition().x, kExploreButtonY});
        if (std::ssize(m_detail.events) > kEventsInView) {
            ZTableView* strip = m_events.getTable();
            strip->setContentOffset(strip->getMinOffset(), true);
        }
        if (m_buttonAnima) {
            m_buttonAnima->playAniByName(kExploreAnimation, true);
        }
        // Undoes the dimming and defeat marks that redrawMonster put on the seats during the last
        // fight.
        for (std::size_t i = 0; i < kSeats; ++i) {
            m_pLose[i]->setVisible(false);
            m_pIcon[i]->setOpacity(255);
        }
    } else {
        m_pEventNode->setVisible(false);
        m_pBossNode->setVisible(true);
        m_pBtnBattle->setPosition({m_pBtnBattle->getPosition().x, kFightButtonY});
        redrawMonster();
        if (m_buttonAnima) {
            m_buttonAnima->playAniByName(kFightAnimation, true);
        }
    }
}

// Draws what both views share; hit points and defeat marks belong to redrawMonster. A locked seat,
// a seat past the end of the team and one with uid 0 all lose portrait, name and look-up button.
// The player's own seat has no look-up button either.
void ZFactionCaveChallenge::redrawSeats() {
    const int me = ZPlayer::currPlayer()->getUserID();
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        const bool isOpen = seat < m_cave.tLimit;
        m_pLock[i]->setVisible(!isOpen);
        const _tFcMemInfo* member = memberAt(m_team, seat);
        const bool leads = member && member->teamJob == kLeaderJob;
        m_pJob[i]->setString(text(leads ? "ZMP_CAVE_LEAD" : "ZMP_CAVE_MEM"));
        m_pJob[i]->setColor(leads ? kLeaderColor : kMemberColor);
        if (isOpen && member && member->uid > 0) {
            showHead(m_pIcon[i], member->avatar);
            m_pName[i]->setString(member->name);
            m_pBtnLookUp[i]->setVisible(member->uid != me);
        } else {
            m_pIcon[i]->setTexture(nullptr);
            m_pName[i]->setString({});
            m_pBtnLookUp[i]->setVisible(false);
        }
    }
}

void ZFactionCaveChallenge::redrawMonster() {
    const _tFcMemInfo& monster = m_detail.member;
    showHead(m_pBossIcon[0], monster.avatar);
    // A monster with fewer cards leaves the rest of the icons empty.
    for (std::size_t i = 1; i < m_pBossIcon.size(); ++i) {
        const bool hasCard = i - 1 < monster.cards.size();
        m_pBossIcon[i]->setVisible(hasCard);
        if (hasCard) {
            m_pBossIcon[i]->setTexture(ZPlayer::getIcon(monster.cards[i - 1]), true);
        }
    }
    m_pBossName->setString(monster.name);
    m_pBossLevel->setString(fmt::format("Lv{}", monster.level));
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        const _tFcMemInfo* member = memberAt(m_team, seat);
        if (member && member->uid > 0) {
            // teamIdx counts the seats already beaten: at 1, seat 0 is dimmed and marked while
            // seats 1 and 2 stay bright.
            const bool defeated = seat < m_detail.teamIdx;
            m_pMemHp[i]->setString(text("ZMP_CAVE_HP", member->allHp));
            m_pMemHp[i]->setColor(defeated ? kDefeatedColor : kWhite);
            m_pLose[i]->setVisible(defeated);
            m_pIcon[i]->setOpacity(defeated ? kDefeatedOpacity : 255);
        } else {
            m_pMemHp[i]->setString({});
            m_pLose[i]->setVisible(false);
        }
    }
    m_pBossHp->setString(fmt::format("{}/{}", monster.hp, monster.allHp));
    m_pBossHpLine->setPercentage(percentOf(monster.hp, monster.allHp));
    ZLineColorAction::setColor(m_pBossHpLine);
}

void ZFactionCaveChallenge::onBtnBattleClick() {
    playButtonSound();
    // Time is judged by the server's clock, and the exact end second already counts as over. The
    // cave list is asked for afresh, and the window closes only when the message is answered.
    if (m_detail.endTime <= ZGameTime::getServerTime()) {
        post(GuildAction::CaveList);
        // The action holds a reference to this window, so the window still exists when OK is
        // pressed.
        ZMessageBox::show(text("ZMP_CAVE_CHALG_OVER"), text("ZCOM_FB_CAVE"), ZMessageBox::Buttons::Ok,
                          make<CallAction>([this] { onDismissOK(); }, Ref<Object>(this)));
        return;
    }
    post(m_detail.explore != 0 ? GuildAction::CaveExplore : GuildAction::CaveFight, {{"CaveID", m_cave.caveId}});
}

// Exchanges seat with seat + 1, and only if both hold players and the run allows it. The team
// isn't touched here: m_swapSeat remembers the place, and readReply makes the change once the
// server has agreed.
void ZFactionCaveChallenge::onBtnChangePosClick(int seat) {
    playButtonSound();
    const _tFcMemInfo* first = memberAt(m_team, seat);
    const _tFcMemInfo* second = memberAt(m_team, seat + 1);
    if (m_detail.exSeat == 0 || !first || !second || first->uid <= 0 || second->uid <= 0) {
        return;
    }
    m_swapSeat = seat;
    post(GuildAction::CaveSwapSeats, {{"CaveID", m_cave.caveId}, {"Seat", seat}});
}

// The pairs come flat: 501, 2, 502, 1 gives the leader 2 of item 501 at k = 0 and teammate 1 one
// of item 502 at k = 2. The k + 1 test drops an odd value at the end. An empty list gives an empty
// text, which onBattleEnded takes as no rewards.
std::string ZFactionCaveChallenge::rewardText(DataView rewards) {
    const std::vector<int> values = rewards.asInts();
    std::string lines;
    for (std::size_t k = 0; k + 1 < values.size(); k += 2) {
        const std::string name = ZGameConfig::getItemName(values[k]);
        const int count = values[k + 1];
        lines += k == 0 ? text("ZMP_CAVE_LEAD_REWARD", name, count)
                        : text("ZMP_CAVE_MEM_REWARD", static_cast<int>(k / 2), name, count);
    }
    return lines;
}

// The winner's side is ignored: the state that the last reply stored in m_detail decides. Failed
// offers another life for lifeBuyGold and closes the window on refusal; passed shows the rewards,
// if extra came, and then closes; with other states the window stays open for the next step.
void ZFactionCaveChallenge::onBattleEnded(int, DataView, DataView extra) {
    if (m_detail.state == cave::kFailed) {
        ZMessageBox::confirm(
            this, text("ZMP_CAVE_FILD", m_detail.lifeBuyGold), text("ZCOM_FB_CAVE"),
            [this] {
                post(GuildAction::CaveBuyLife, {{"CaveID", m_cave.caveId}});
            },
            [this] { onDismissOK(); });
        return;
    }
    if (m_detail.state != cave::kPassed) {
        return;
    }
    if (!extra) {
        onDismissOK();
        return;
    }
    const std::string rewards = rewardText(extra["RewardCave"]);
    const auto close = make<CallAction>([this] { onDismissOK(); }, Ref<Object>(this));
    if (!rewards.empty()) {
        ZMessageBox::show(rewards, text("ZMP_CAVE_PASS_REWARD"), ZMessageBox::Buttons::Ok, close);
    } else {
        ZMessageBox::show(text("ZMP_CAVE_CHALG_SUCCESS"), text("ZCOM_FB_CAVE"), ZMessageBox::Buttons::Ok, close);
    }
}

void ZFactionCaveChallenge::onDismissOK() {
    dismissRootLayer(Fade::Yes);
}

} // namespace game
