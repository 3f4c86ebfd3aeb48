/*
 * Shows the guild battle: a strip of enemies to challenge, two rankings, a list of event lines and
 * the player's own points, rank and streak. Once presented, the window asks for the board; replies
 * arrive in notifyActionMsg, where readBoard stores a board and resetUI redraws from the stored
 * fields. The first board also starts the polling of the feed, which showFeed puts into the
 * rankings and lines. Whether the board is open depends on the league window found in init and on
 * the end time from the server.
 */
#include "game/guild/battle/ZFactionRankWindow.h"

#include "game/battle/draw/ZDrawConfig.h"
#include "game/common/cooldown/CooldownArea.h"
#include "game/common/feed/FeedPoll.h"
#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/window/ZRootScene.h"
#include "game/guild/GuildActions.h"
#include "game/guild/GuildScreens.h"
#include "game/guild/league/ZFactionActiveWindow.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionRankBatCell> kRegisteredEnemy;
const Registered<ZFactionRankLabelCell> kRegisteredRow;
const Registered<ZFactionRankActCell> kRegisteredLine;
const Registered<ZFactionRankWindow> kRegistered;
const screens::Opens<ZFactionRankWindow> kOpens(screens::GuildBattle);

/// The deck of an enemy, as the league shows it.
constexpr int kLeagueBattleType = 16;
// An opacity out of 255, for the background of the strip while the board is closed.
constexpr std::uint8_t kDimmed = 90;
constexpr Color kWinTint{249, 187, 106};
constexpr Color kHeadColor{255, 222, 0};
constexpr Color kOfficeColor{16, 195, 239};
constexpr Color kOwnRowColor{223, 254, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr float kGlowScaleX = 0.8F;

} // namespace

ZFactionRankBatCell::ZFactionRankBatCell() {
    bind("m_pIcon", m_pIcon);
    bind("m_pLevel", m_pLevel);
    bind("m_pName", m_pName);
    bind("m_pFcName", m_pFcName);
    bind("m_pJob", m_pJob);
    bind("m_pPoint", m_pPoint);
    bind("m_pBtnChlg", m_pBtnChlg);
    bind("m_pState", m_pState);
    on("onBtnChallengeClick", [this] {
        ZWindow::playButtonSound();
        // The server is told the place in the strip, not the enemy's user id, so the strip must
        // keep the order in which the enemies were read from the board.
        ZWindow::post(GuildAction::BattleChallenge, {{"Idx", m_index}});
    });
    on("onBtnLookupClick", [this] {
        // Placeholders and enemies without a positive user id have no deck to show, so the click
        // does nothing.
        if (m_enemy && m_enemy->uid > 0) {
            ZUIHelper::showPlayerCardGroup(m_enemy->uid, kLeagueBattleType, 0);
        }
    });
    load("FactionRankBatCell.ccbi", {"ui/faction960.plist"});
    ZUIHelper::adjustScale(m_pIcon, 2);
}

// A table can fill the same cell again with another enemy, so both branches set the texts and the
// visibility anew. Without an enemy the cell shows question marks and can't be challenged.
void ZFactionRankBatCell::resetUI() {
    if (!m_enemy) {
        m_pIcon->setTexture(nullptr);
        // A braced list in a loop needs one common type, hence the cast of the job label to its
        // base.
        for (Label* label : {m_pName, m_pFcName, static_cast<Label*>(m_pJob), m_pPoint}) {
            label->setString("???");
        }
        m_pLevel->setString("Lv??");
        m_pBtnChlg->setVisible(false);
        m_pState->setVisible(false);
        return;
    }
    const _tFcMemInfo& enemy = *m_enemy;
    showHead(m_pIcon, enemy.avatar);
    m_pName->setString(enemy.name);
    m_pLevel->setString(fmt::format("Lv{}", enemy.level));
    m_pFcName->setString(enemy.clanName);
    m_pJob->setString(ZFactionHelper::GetJobName(enemy.job));
    m_pPoint->setString(text("ZMP_POINT_ADD", enemy.point));
    // State 0 is an enemy still to be fought and shows the button. Otherwise a picture takes its
    // place: a win for 1, a loss for any other value.
    m_pBtnChlg->setVisible(enemy.state == 0);
    m_pState->setVisible(enemy.state != 0);
    if (enemy.state != 0) {
        showFrame(*m_pState, enemy.state == 1 ? "base_win.png" : "base_lose.png");
        m_pState->setColor(enemy.state == 1 ? kWinTint : kWhite);
    }
    // The head has a colour of its own, and an office in either the first or the second job gives
    // the next one. The text above names the first job only, so a member whose office is the
    // second job is marked by colour alone.
    if (enemy.job == job::kHead) {
        m_pJob->setColor(kHeadColor);
        m_pJob->setStroke(kBlack, 1, 255);
    } else if (enemy.job > job::kDisciple || enemy.secondJob > job::kDisciple) {
        m_pJob->setColor(kOfficeColor);
        m_pJob->setStroke(kBlack, 1, 255);
    } else {
        // The plain colour is taken from the guild name's label and the stroke set to width 0,
        // which clears what an officer shown earlier in this cell left behind.
        m_pJob->setColor(m_pFcName->getColor());
        m_pJob->setStroke(kBlack, 0, 255);
    }
}

ZFactionRankLabelCell::ZFactionRankLabelCell() {
    bind("m_pName", m_pName);
    bind("m_pPoint", m_pPoint);
    load("FactionRankLabelCell.ccbi");
}

void ZFactionRankLabelCell::resetUI() {
    m_pName->setString(fmt::format("{}.{}", ZFactionHelper::rank2str(m_row.rank, m_maxRank), m_row.name));
    showNumber(*m_pPoint, m_row.point);
    // The id of a row is its user's id and guild's id added up, as the server's rows have it.
    const bool isMine = m_row.id == ZPlayer::currPlayer()->getUserID();
    m_pName->setColor(isMine ? kOwnRowColor : kWhite);
    m_pPoint->setColor(isMine ? kOwnRowColor : kWhite);
}

ZFactionRankActCell::ZFactionRankActCell() {
    bind("m_pName", m_pName);
    load("FactionRankActCell.ccbi");
}

void ZFactionRankActCell::setActInfo(const _tFcGoldAct& line) {
    m_pName->setString(line.desc);
}

// Names are bound before load, which fills them while it reads the layout. The fill callbacks set
// a cell's data first and call its resetUI last, since that draws from the data.
ZFactionRankWindow::ZFactionRankWindow() {
    bind("m_pRemainTimer", m_pRemainTimer);
    bind("m_pRefreshTimer", m_pRefreshTimer);
    bind("m_pRefreshBtn", m_pRefreshBtn);
    bindByTag("m_pFcComboBg", m_pFcComboBg, 0);
    bindByTag("m_pFcCombo", m_pFcCombo, 0);
    bind("m_pMyPoint", m_pMyPoint);
    bind("m_pMyRank", m_pMyRank);
    bind("m_pBatBg", m_pBatBg);
    bind("m_pLabelTip", m_pLabelTip);
    m_strip.bindTo(*this, "m_pBatTable");
    m_strip.onFill([](ZFactionRankBatCell& cell, const std::optional<_tFcMemInfo>& enemy, int index) {
        cell.setMember(enemy);
        cell.setIndex(index);
        cell.resetUI();
    });
    m_guildRanks.bindTo(*this, "m_pFcRankTable");
    m_playerRanks.bindTo(*this, "m_pPaRankTable");
    for (auto* ranks : {&m_guildRanks, &m_playerRanks}) {
        // The highest rank is read from the window at each fill, so rows follow the latest board
        // rather than the value at construction.
        ranks->onFill([this](ZFactionRankLabelCell& cell, const _tFcRankFc& row, int) {
            cell.setRankInfo(row);
            cell.setMaxRank(m_maxRank);
            cell.resetUI();
        });
    }
    m_lines.bindTo(*this, "m_pActTable");
    m_lines.onFill([](ZFactionRankActCell& cell, const _tFcGoldAct& line, int) { cell.setActInfo(line); });
    on("onBtnCardGroupClick", [this] {
        playButtonSound();
        // Without a league window there is no league player to show, and the click only makes its
        // sound.
        if (ZFactionActiveWindow* league = m_league) {
            ZDrawConfigMain::showWithPlayer(league->getLeaguePlayer(), false, league, true);
        }
    });
    on("onBtnRefreshClick", [this] { onBtnRefreshClick(); });
    on("onBtnPlayerRankClick", [] {
        playButtonSound();
        screens::open(screens::PlayerRankings);
    });
    on("onBtnFactionRankClick", [] {
        playButtonSound();
        screens::open(screens::LeagueRankings);
    });
    load("FactionRankWnd.ccbi", {"ui/faction960.plist"});
    // Only successful replies come here. The three topics of ZBattleRequest have no branch of
    // their own in notifyActionMsg; they are listed so that a board sent along with a fight's
    // result is read too.
    for (const Topic& topic :
         {Topic(GuildAction::BattleInfo), Topic(GuildAction::BattleRefresh), Topic(GuildAction::BattleFeed),
          Topic(GuildAction::BattleChallenge), Topic(GuildAction::BattleClearCooldown),
          Topic(GuildAction::BattleCooldownPrice), Topic(ZBattleRequest::kAttacked), Topic(ZBattleRequest::kAutoPlayed),
          Topic(ZBattleRequest::kSkipped)}) {
        onSuccess(topic, &ZFactionRankWindow::notifyActionMsg);
    }
}

// Puts the window into its closed look until the first board arrives: no refresh button, a dimmed
// strip, no tip and all lamps out.
void ZFactionRankWindow::init() {
    ZWindow::init();
    const ZPlayer& player = *ZPlayer::currPlayer();
    m_mine.id = player.getUserID();
    m_mine.name = player.getName();
    // Looked up once. If no league window is open at this moment, leagueOpen() stays false and the
    // board is drawn as closed.
    m_league = ZRootScene::current()->currentWindowByType<ZFactionActiveWindow>();
    m_pRefreshBtn->getParent()->setVisible(false);
    m_strip.getTable()->setDirection(ScrollDirection::Horizontal);
    m_strip.getTable()->setTouchEnabled(false);
    m_pBatBg->setOpacity(kDimmed);
    m_pLabelTip->setString({});
    for (Sprite* lamp : m_pFcComboBg) {
        lamp->setOpacity(0);
    }
}

// Runs once for each presentation, not on every return to the top, so the polling below is not set
// up again when a covering window closes.
void ZFactionRankWindow::onPresented() {
    post(GuildAction::BattleInfo);
}

bool ZFactionRankWindow::leagueOpen() const {
    const ZFactionActiveWindow* league = m_league;
    return league && league->getState() == league::kBattle && league->isSigned();
}

// Adds the end time to leagueOpen(), so a board can close by the clock while the league still
// counts as in battle.
bool ZFactionRankWindow::isOpenBoard() const {
    return leagueOpen() && !ZGameTime::hasReachTime(m_endTime);
}

// Replaces all of the board's state before the one redraw at the end, so that resetUI never mixes
// values of two boards.
void ZFactionRankWindow::readBoard(DataView board) {
    m_endTime = board["EndTime"].asInt();
    m_mine.point = board["Point"].asInt();
    m_mine.rank = board["Rank"].asInt();
    m_maxRank = board["MaxRank"].asInt();
    m_cooldownEnd = board["ECD"].asInt();
    m_canRefresh = board["CanUE"].asInt();
    m_streak = board["ConIdx"].asInt();
    // Emptied first, so that no enemy of the former board stays in the strip.
    m_enemies.clear();
    ZFactionHelper::ParseFcMemArrInfo(m_enemies, board["Emy"], "UBInfo", false);
    resetUI();
}

// The board is handled before the action, because many replies may carry one and the branches
// below then work on a window that is up to date.
void ZFactionRankWindow::notifyActionMsg(ZDataRequest& request) {
    const DataView reply(request.getResult());
    const DataView board = reply["CTreeInfo"];
    if (board) {
        readBoard(board);
    }
    const ActionCode action = request.getCommondID();
    if (action == GuildAction::BattleInfo) {
        const int seconds = board["ActSec"].asInt();
        // A missing or zero interval becomes one second, so the poll never gets an interval of 0.
        m_feedSeconds = seconds > 0 ? static_cast<float>(seconds) : 1.0F;
        // Fetches the first feed at once, since the poll is there for the later ones. The board
        // has been read by now, so the highest rank is known before any ranking row is drawn.
        onTickMsg();
        // The function gives the version for each poll: the id of the last line held, or 0 for an
        // empty feed.
        pollFeed(*this, GuildAction::BattleFeed, m_feedSeconds,
                 [this]() -> std::optional<int> { return m_feed.empty() ? 0 : m_feed.back().id; });
    } else if (action == GuildAction::BattleClearCooldown) {
        resetUI();
    } else if (action == GuildAction::BattleFeed) {
        showFeed(reply);
    } else if (action == GuildAction::BattleChallenge) {
        // The window passes itself as delegate and gets the result in onBattleEnded.
        ZBattleController::getInstance()->startBattleWithDelegate(reply, false, this);
    } else if (action == GuildAction::BattleCooldownPrice) {
        // This reply only tells the price. The request that clears the cooldown is posted when the
        // player confirms.
        ZMessageBox::confirm(this, text("ZMP_REF_INCD", reply["Gold"].asInt()), text("ZCOM_MP_RANK"),
                             [] { post(GuildAction::BattleClearCooldown); });
    }
}

void ZFactionRankWindow::showFeed(DataView reply) {
    // A tick that brings no ranking leaves the one shown.
    for (const auto& [key, ranks] : {std::pair{"CDCList", &m_guildRanks}, std::pair{"CDPList", &m_playerRanks}}) {
        if (const DataView rows = reply[key]) {
            std::vector<_tFcRankFc> parsed;
            ZFactionHelper::ParseFcRankInfo(parsed, rows);
            ranks->show(std::move(parsed), false);
        }
    }
    const DataView lines = reply["ActList"];
    // New lines are added to those held, so comparing the sizes shows whether this reply brought
    // any.
    const std::size_t before = m_feed.size();
    ZFactionHelper::ParseFcGoldAckInfo(m_feed, lines);
    // The list is kept rather than moved into the table, because its last id is the version for
    // the next request.
    m_lines.show(m_feed, false);
    // Scrolls to the newest line only if lines were added and there are enough to fill the view. A
    // tick without news does not jump to the end.
    if (std::ssize(m_feed) >= kLinesInView && m_feed.size() > before) {
        ZTableView* table = m_lines.getTable();
        table->setContentOffset(table->getMaxOffset());
    }
}

// Asks for what came after the last line held: if its id is 57, Ver is 57. Both flags are off,
// unlike in post(action), so this background request shows neither the busy indicator nor an error
// box.
void ZFactionRankWindow::onTickMsg() {
    post(ZDataRequest::create(GuildAction::BattleFeed, {{"Ver", m_feed.empty() ? 0 : m_feed.back().id}}, false, false));
}

// Draws everything from the stored fields and may be called at any time: after a board, or when
// the cooldown ends. Running actions are stopped first, or each call would add another countdown
// to the same label.
void ZFactionRankWindow::resetUI() {
    m_pRemainTimer->stopAllActions();
    m_pRemainTimer->runAction(ZServerTimer::create(m_endTime, text("ZMP_RANK_REMAIN"), ZTimerType::Clock));
    showNumber(*m_pMyPoint, m_mine.point);
    // Ranks count from 0 and are shown from 1. With a highest rank of 100, rank 0 reads 1 and rank
    // 99 reads 100, while -1 and 100 both count as unranked.
    m_pMyRank->setString(m_mine.rank < 0 || m_mine.rank >= m_maxRank ? text("ZMP_NIN_RANK")
                                                                     : text("ZMP_RANK_N", m_mine.rank + 1));
    m_pRefreshTimer->stopAllActions();
    if (!isOpenBoard()) {
        m_pBatBg->setOpacity(kDimmed);
        const ZFactionActiveWindow* league = m_league;
        // A player who signed up is told that it is over; one who did not, or whose league window
        // is gone, gets the tip about signing up.
        m_pLabelTip->setString(text(league && league->isSigned() ? "ZMP_OVER_TIP" : "ZMP_NSIGN_TIP"));
        m_pRefreshBtn->getParent()->setVisible(false);
        m_strip.getTable()->setVisible(false);
        for (Sprite* lamp : m_pFcComboBg) {
            lamp->stopAllActions();
            lamp->setOpacity(0);
        }
        // Empty entries replace the enemies in the cells, so no old opponent can be challenged
        // from a closed board.
        m_strip.show(std::vector<std::optional<_tFcMemInfo>>(kPlaceholders), false);
        return;
    }
    for (int i = 0; i < kLamps; ++i) {
        Sprite* lamp = m_pFcComboBg[static_cast<std::size_t>(i)];
        lamp->stopAllActions();
        // A streak of 2 lights lamps 0 and 1. A streak beyond the number of lamps lights them all.
        lamp->setOpacity(i < m_streak ? 255 : 0);
    }
    m_pBatBg->setOpacity(255);
    m_pLabelTip->setString({});
    m_pRefreshBtn->getParent()->setVisible(true);
    m_strip.getTable()->setVisible(true);
    // showCooldown returns true when nothing is left to wait for, hence the negation. At the end
    // of the countdown it calls resetUI again, so the glow can appear without a new board.
    const bool coolingDown =
        !showCooldown(m_pRefreshTimer, nullptr, m_pRefreshBtn, m_cooldownEnd, [this] { resetUI(); });
    // The button glows only when a refresh is both allowed by the server and free of the cooldown.
    // The tag lets a later call find the glow and remove it.
    if (m_canRefresh != 0 && !coolingDown) {
        if (Node* glowing = ZUIHelper::playUIAnimWithTag(glow::kButton, m_pRefreshBtn, glow::kNewTag)) {
            glowing->setScale(kGlowScaleX, 1);
        }
    } else {
        ZUIHelper::removeUIAnimByTag(m_pRefreshBtn, glow::kNewTag);
    }
    // Each enemy is wrapped in an optional, as the strip's cells take the same type for enemies
    // and placeholders.
    std::vector<std::optional<_tFcMemInfo>> strip(m_enemies.begin(), m_enemies.end());
    m_strip.show(std::move(strip), false);
}

void ZFactionRankWindow::onBtnRefreshClick() {
    playButtonSound();
    if (!leagueOpen()) {
        return;
    }
    // Permission is checked before the cooldown, so a player who can't refresh is never offered to
    // pay for it. During a cooldown only the price is requested, and its reply brings up the
    // question.
    if (m_canRefresh == 0) {
        ZMessageBox::show(text("ZMP_NREF_TIP"), text("ZCOM_MP_RANK"));
    } else if (ZGameTime::hasReachTime(m_cooldownEnd)) {
        post(GuildAction::BattleRefresh);
    } else {
        post(GuildAction::BattleCooldownPrice);
    }
}

// Only a gain is announced. A fight without points, or a result without extra data, ends silently.
void ZFactionRankWindow::onBattleEnded(int, DataView, DataView extra) {
    if (extra && extra["Point"].asInt() > 0) {
        ZMessageBox::show(text("ZMP_RANK_GET_POINT", extra["Point"].asInt()));
    }
}

} // namespace game
