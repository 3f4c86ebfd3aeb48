/*
 * Lists contest battles that can be watched again or answered with a revenge fight. The window
 * asks for the list when presented, and its table fills the cells from it. The cells only post
 * requests; the replies come to the window, which starts the battle with itself as the delegate.
 * After a revenge the battle is taken off the list locally, without asking for the list again.
 */
#include "game/modes/contest/ZGodFightRevengeWindow.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/BattleActions.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/window/DropContent.h"
#include "game/modes/contest/ContestActions.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZGodFightRevengeCell> kRegisteredCell;
const Registered<ZGodFightRevengeWindow> kRegistered;

// Sent as "BattleType", it limits the request for past battles to this kind.
constexpr int kContestBattles = 17;

} // namespace

ContestVideo ContestVideo::parse(DataView data) {
    ContestVideo video{
        .pid = data["PID"].asInt(),
        .type = data["Type"].asInt(),
        .version = data["Version"].asInt(),
        .active = data["Active"].asInt(),
        .playId = data["PlayID"].asInt(),
        .win = data["Win"].asInt(),
        .rank1 = data["Rank1"].asInt(),
        .rank2 = data["Rank2"].asInt(),
        .point = data["Point"].asInt(),
    };
    // Side 0 is drawn on the left of the cell and side 1 on the right.
    for (std::size_t side = 0; side < video.players.size(); ++side) {
        const DataView player = data["Player"].at(static_cast<std::ptrdiff_t>(side));
        video.players[side] = {
            .uid = player["UID"].asInt(),
            .name = player["Name"].asString(),
            .avatar = player["Avatar"].asInt(),
            .level = player["Level"].asInt(),
        };
    }
    return video;
}

ZGodFightRevengeCell::ZGodFightRevengeCell() {
    bind("p_mFightResult", p_mFightResult);
    bind("m_pLeftIcon", m_pLeftIcon);
    bind("m_pRightIcon", m_pRightIcon);
    bind("m_pLeftName", m_pLeftName);
    bind("m_pLeftLevel", m_pLeftLevel);
    bind("m_pRightName", m_pRightName);
    bind("m_pRightLevel", m_pRightLevel);
    bind("m_pBtnLeft", m_pBtnLeft);
    bind("m_pBtnRight", m_pBtnRight);
    bind("m_pBtnVideo", m_pBtnVideo);
    bind("m_pBtnFight", m_pBtnFight);
    on("onLeftClick", &ZGodFightRevengeCell::onLeftClick);
    on("onRightClick", &ZGodFightRevengeCell::onRightClick);
    on("onVideoClick", &ZGodFightRevengeCell::onVideoClick);
    on("onFightClick", &ZGodFightRevengeCell::onFightClick);
    load("GodFightRevengeCell.ccbi");
    ZUIHelper::adjustScale(m_pLeftIcon);
    ZUIHelper::adjustScale(m_pRightIcon);
}

Ref<ZGodFightRevengeCell> ZGodFightRevengeCell::create() {
    return build<ZGodFightRevengeCell>();
}

void ZGodFightRevengeCell::resetUI() {
    // A reused cell must not keep the battle that it showed before.
    p_mFightResult->setString("");
    for (Label* label : {m_pLeftName, m_pLeftLevel, m_pRightName, m_pRightLevel}) {
        label->setString("");
    }
    m_pLeftIcon->setTexture(nullptr);
    m_pRightIcon->setTexture(nullptr);
    // Only a battle whose win value is 0 is filled in, with the text for a loss. Without a battle,
    // or with another value, the cell stays as blank as the lines above made it.
    if (!m_video || m_video->win != 0) {
        return;
    }
    p_mFightResult->setString(text("ZGOD_LOSE_TIPS", m_video->point));
    showPlayer(m_video->players[0], m_pLeftIcon, m_pLeftName, m_pLeftLevel);
    showPlayer(m_video->players[1], m_pRightIcon, m_pRightName, m_pRightLevel);
}

void ZGodFightRevengeCell::showPlayer(const ContestVideo::Player& player, ZRichSprite* icon, Label* name,
                                      Label* level) {
    icon->setTexture(ZUserBag::textureWithName(ZPlayer::getIcon(player.avatar)));
    name->setString(player.name);
    showNumber(*level, player.level);
}

void ZGodFightRevengeCell::onLeftClick() {
    ZWindow::playButtonSound();
    if (m_video) {
        // The deck is looked up under the battle's own type. The last argument is 0 here, where
        // the colosseum's bracket passes its tournament's id.
        ZUIHelper::showPlayerCardGroup(m_video->players[0].uid, m_video->type, 0);
    }
}

void ZGodFightRevengeCell::onRightClick() {
    ZWindow::playButtonSound();
    if (m_video) {
        ZUIHelper::showPlayerCardGroup(m_video->players[1].uid, m_video->type, 0);
    }
}

void ZGodFightRevengeCell::onVideoClick() {
    ZWindow::playButtonSound();
    if (m_video) {
        // The cell does not wait for the answer; the window has registered for this action and
        // starts the playback.
        ZWindow::post(BattleAction::WatchWeeklyBattle, {{"PID", m_video->pid}});
    }
}

void ZGodFightRevengeCell::onFightClick() {
    if (m_video) {
        // The battle's pid travels as "EID". The window later compares the "EID" of the reply with
        // the pids in its list to find the entry to remove.
        ZWindow::post(ContestAction::Revenge, {{"EID", m_video->pid}});
    }
}

ZGodFightRevengeWindow::ZGodFightRevengeWindow() {
    m_videos.bindTo(*this, "m_pTable");
    m_videos.onMake([] { return ZGodFightRevengeCell::create(); });
    // The battle must be set before resetUI, which draws from it. A reused cell would otherwise
    // show its previous row.
    m_videos.onFill([](ZGodFightRevengeCell& cell, const Video& video, int) {
        cell.setVideoObj(&video);
        cell.resetUI();
    });
    load("GodFightRevenge.ccbi");
    onSuccess(BattleAction::ListWeeklyBattles, &ZGodFightRevengeWindow::notifyActionMsg);
    onSuccess(BattleAction::WatchWeeklyBattle, &ZGodFightRevengeWindow::notifyActionMsg);
    onSuccess(ContestAction::Revenge, &ZGodFightRevengeWindow::notifyActionMsg);
}

ZGodFightRevengeWindow::~ZGodFightRevengeWindow() {
    dropContent(*this);
}

void ZGodFightRevengeWindow::onPresented() {
    post(BattleAction::ListWeeklyBattles, {{"BattleType", kContestBattles}});
}

void ZGodFightRevengeWindow::notifyActionMsg(const Reply& reply) {
    // The list reply only fills the table. The two other actions registered in the constructor
    // both carry a battle and go on to start it.
    if (reply.getCommondID() == BattleAction::ListWeeklyBattles) {
        m_videos.show(parseEach<Video>(reply["PlayBackInfo"]));
        return;
    }
    ZBattleController::getInstance()->startBattleWithDelegate(reply.getResult(), false, this);
    // A battle that was merely watched stays on the list.
    if (reply.getCommondID() != ContestAction::Revenge) {
        return;
    }
    const int fought = reply["EID"].asInt();
    // Without a positive id in the reply there is no entry to look for, and the list stays as it
    // is.
    if (fought < 1) {
        return;
    }
    // The removal works on a copy, which is then shown as the new list: pids 11, 12 and 13 with 12
    // fought leave 11 and 13. If the id is not found, the table is not touched. The entry goes
    // whoever wins, since the result is not consulted here.
    std::vector<Video> videos = m_videos.getItems();
    if (const auto found =
            std::find_if(videos.begin(), videos.end(), [fought](const Video& video) { return video.pid == fought; });
        found != videos.end()) {
        videos.erase(found);
        m_videos.show(std::move(videos), false);
    }
}

void ZGodFightRevengeWindow::onBattleEnded(int winner, DataView, DataView extra) {
    // Winner 0 means that the revenge succeeded; any other value brings up the failure text. On
    // success a message appears only if the extra data is there and its "AP" is at least 1, so a
    // gain of 5 is reported and a gain of 0 passes silently.
    if (winner != 0) {
        ZMessageBox::show(text("ZGOD_REV_FAILD"));
    } else if (extra && extra["AP"].asInt() >= 1) {
        ZMessageBox::show(text("ZGOD_REV_TIPS", extra["AP"].asInt()));
    }
}

} // namespace game
