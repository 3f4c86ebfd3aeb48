/*
 * Lets the player choose teammates for a cave before the run starts. Replies refill m_team and
 * m_candidates, and resetUI draws the seats from the first and lists the candidates who aren't in
 * it. A change of the team goes to the server through postTeam as the complete list of ids, and
 * the team in the reply replaces the local one. Starting the run builds the challenge window,
 * hands it the cave and puts it in place of this one.
 */
#include "game/guild/caves/ZFactionCaveGroupWindow.h"

#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/window/ZRootScene.h"
#include "game/guild/GuildActions.h"
#include "game/guild/caves/ZFactionCaveChallenge.h"
#include "game/guild/caves/ZFactionCaveWindow.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionCaveGroupCell> kRegisteredCell;
const Registered<ZFactionCaveGroupWindow> kRegistered;

/// The deck of a teammate, as a cave shows it.
constexpr int kCaveBattleType = 15;

void showDeckOf(int uid) {
    if (uid > 0) {
        ZUIHelper::showPlayerCardGroup(uid, kCaveBattleType, 0);
    }
}

// Being within the vector isn't enough: a seat whose mate was removed stays in it with uid 0 and
// counts as empty.
bool isFilled(const std::vector<_tFcMemInfo>& team, int index) {
    return index >= 0 && index < std::ssize(team) && team[static_cast<std::size_t>(index)].uid > 0;
}

} // namespace

ZFactionCaveGroupCell::ZFactionCaveGroupCell() {
    bind("m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    bind("m_pJob", m_pJob);
    bind("m_pBtnGroup", m_pBtnGroup);
    on("onBtnLookupClick", [this] {
        ZWindow::playButtonSound();
        showDeckOf(m_member.uid);
    });
    on("onBtnGroupClick", [this] {
        ZWindow::playButtonSound();
        // The cell finds its window by type at the time of the click, and does nothing when there
        // is none.
        if (auto* group = ZRootScene::current()->currentWindowByType<ZFactionCaveGroupWindow>()) {
            group->onSelectMemToGroup(m_member);
        }
    });
    load("FactionCaveGroupCell.ccbi");
}

void ZFactionCaveGroupCell::init() {
    ZTableViewCell::init();
    ZUIHelper::adjustScale(m_pIcon, 2);
}

void ZFactionCaveGroupCell::resetUI() {
    showHead(m_pIcon, m_member.avatar);
    m_pName->setString(m_member.name);
    m_pLevel->setString(fmt::format("Lv{}", m_member.level));
    m_pJob->setString(text("ZMP_CAVE_MEM_JOB", ZFactionHelper::GetJobName(m_member.job)));
}

ZFactionCaveGroupWindow::ZFactionCaveGroupWindow() {
    bindByTag("m_pIcon", m_pIcon, 0);
    bindByTag("m_pName", m_pName, 0);
    bindByTag("m_pLock", m_pLock, 1);
    bindByTag("m_pBtnDel", m_pBtnDel, 0);
    bind("m_pMemLimitTxt", m_pMemLimitTxt);
    bind("m_pTitle", m_pTitle);
    bind("m_pNoMemTip", m_pNoMemTip);
    m_available.bindTo(*this, "m_pMemTable");
    m_available.onFill([](ZFactionCaveGroupCell& cell, const _tFcMemInfo& member, int) {
        cell.setMemInfo(member);
        cell.resetUI();
    });
    on("onBtnStartChallengeClick", [this] { onBtnStartChallengeClick(); });
    on("onBtnFreshClick", [this] { onBtnFreshClick(); });
    on("onBtnRemoveMemClick", [this](int tag) { onBtnRemoveMemClick(tag); });
    on("onBtnCardGroupClick", [this](int tag) {
        playButtonSound();
        if (isFilled(m_team, tag)) {
            showDeckOf(m_team[static_cast<std::size_t>(tag)].uid);
        }
    });
    load("FactionCaveGroup.ccbi", {"ui/faction960.plist"});
    for (const GuildAction action :
         {GuildAction::CaveTeamInfo, GuildAction::CaveSetTeam, GuildAction::CaveRefreshCandidates}) {
        onSuccess(action, &ZFactionCaveGroupWindow::readReply);
    }
}

void ZFactionCaveGroupWindow::init() {
    ZLayerWithConfigButton::init();
    const ZPlayer& player = *ZPlayer::currPlayer();
    // Index 0 of the icons and names is the player and is filled only here; resetUI writes from
    // index 1 on.
    m_pName[0]->setString(player.getName());
    showHead(m_pIcon[0], player.getIconID());
    for (ZRichSprite* icon : m_pIcon) {
        ZUIHelper::adjustScale(icon, 2);
        icon->setVisible(true);
    }
    for (Button* remove : m_pBtnDel) {
        remove->setVisible(false);
    }
    m_pNoMemTip->setVisible(false);
}

const _tFcCaveInfo& ZFactionCaveGroupWindow::getCaveInfo() {
    if (const _tFcCaveInfo* found = ZFactionCaveWindow::findCave(m_cave.caveId)) {
        m_cave = *found;
    }
    return m_cave;
}

// tLimit counts the player too, so a limit of 3 leaves 2 seats; max keeps a limit of 0 from giving
// -1. Going through getCaveInfo also refreshes m_cave.
int ZFactionCaveGroupWindow::seatsForMates() {
    return std::max(getCaveInfo().tLimit - 1, 0);
}

void ZFactionCaveGroupWindow::onPresented() {
    post(GuildAction::CaveTeamInfo, {{"CaveID", m_cave.caveId}});
    resetUI();
}

void ZFactionCaveGroupWindow::readReply(ZDataRequest& request) {
    const DataView reply(request.getResult());
    if (const DataView team = reply["CaveTeam"]) {
        m_team.clear();
        ZFactionHelper::ParseFcMemArrInfo(m_team, team, "UCTInfo", false);
    }
    if (const DataView candidates = reply["GroupList"]) {
        m_candidates.clear();
        ZFactionHelper::ParseFcMemArrInfo(m_candidates, candidates, "UBInfo", true);
    }
    // Only this reply sets the price; the others share the handler, and reading the field from
    // them could overwrite it.
    if (request.getCommondID() == GuildAction::CaveTeamInfo) {
        m_freshCoin = reply["FreshCoin"].asInt();
    }
    resetUI();
}

void ZFactionCaveGroupWindow::resetUI() {
    const int mates = seatsForMates();
    m_pTitle->setString(cave::nameOf(m_cave.caveId));
    m_pMemLimitTxt->setString(text("ZMP_CAVE_MEM_MAX", mates));
    for (int seat = 0; seat < kSeats - 1; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        const bool isOpen = seat < mates;
        m_pLock[i]->setVisible(!isOpen);
        // Team index and icon index differ by one: team index 0 goes to icon 1, while locks and
        // remove buttons use the team index itself.
        ZRichSprite* icon = m_pIcon[i + 1];
        if (isOpen && isFilled(m_team, seat)) {
            showHead(icon, m_team[i].avatar);
            m_pName[i + 1]->setString(m_team[i].name);
        } else {
            icon->setTexture(nullptr);
            m_pName[i + 1]->setString({});
        }
        m_pBtnDel[i]->setVisible(isFilled(m_team, seat));
    }
    std::vector<_tFcMemInfo> available;
    for (const _tFcMemInfo& candidate : m_candidates) {
        // m_candidates stays whole and teammates are left out only of the shown copy, so one who
        // is removed comes back at the next redraw.
        if (std::ranges::find(m_team, candidate.uid, &_tFcMemInfo::uid) == m_team.end()) {
            available.push_back(candidate);
        }
    }
    m_pNoMemTip->setVisible(available.empty());
    m_available.show(std::move(available), false);
}

// Sends the whole team, not the change. Seats with uid 0 are skipped, so a team of 0 and 31 plus
// 44 goes out as 31, 44. The added member isn't stored here; it shows once the reply brings the
// new team.
void ZFactionCaveGroupWindow::postTeam(std::optional<int> added) {
    std::vector<int> ids;
    for (const _tFcMemInfo& mate : m_team) {
        if (mate.uid > 0) {
            ids.push_back(mate.uid);
        }
    }
    if (added) {
        ids.push_back(*added);
    }
    post(GuildAction::CaveSetTeam, {{"CaveID", m_cave.caveId}, {"Team", ids}});
}

void ZFactionCaveGroupWindow::onSelectMemToGroup(const _tFcMemInfo& member) {
    const int mates = seatsForMates();
    // Adds one blank seat if the limit allows, so the search for uid 0 finds either that or a seat
    // left by a removal. With 2 seats for mates, a team of 1 grows to 2 and has room; a full team
    // of 2 stays as it is and gets the message. A team longer than the limit is cut.
    m_team.resize(static_cast<std::size_t>(std::min<std::int64_t>(mates, std::ssize(m_team) + 1)));
    if (std::ranges::find(m_team, 0, &_tFcMemInfo::uid) != m_team.end()) {
        postTeam(member.uid);
    } else {
        ZMessageBox::show(text("ZMP_CAVE_GROUP_FULL"));
    }
}

void ZFactionCaveGroupWindow::onBtnRemoveMemClick(int index) {
    playButtonSound();
    if (!isFilled(m_team, index)) {
        return;
    }
    ZMessageBox::confirm(this, text("ZMP_CAVE_DEL_MEM", m_team[static_cast<std::size_t>(index)].name),
                         text("ZCOM_FB_CAVE"), [this, index] {
                             // The team may have changed while the question was open.
                             if (!isFilled(m_team, index)) {
                                 return;
                             }
                             // The seat is blanked in place, not erased, so the other mates keep
                             // their indexes until the reply arrives.
                             m_team[static_cast<std::size_t>(index)].uid = 0;
                             postTeam(std::nullopt);
                             resetUI();
                         });
}

// The price is confirmed once per window: after the first consent m_refreshed stays true and later
// clicks post at once. A refusal leaves it false, so the question comes again.
void ZFactionCaveGroupWindow::onBtnFreshClick() {
    playButtonSound();
    const auto refresh = [this] {
        m_refreshed = true;
        post(GuildAction::CaveRefreshCandidates, {{"CaveID", m_cave.caveId}});
    };
    if (m_refreshed) {
        refresh();
        return;
    }
    ZMessageBox::confirm(this, text("ZCAVE_REF_COST", m_freshCoin), text("ZCOM_FB_CAVE"), refresh);
}

void ZFactionCaveGroupWindow::onBtnStartChallengeClick() {
    playButtonSound();
    if (!m_team.empty()) {
        onStartChallengeOK();
        return;
    }
    ZMessageBox::confirm(this, text("ZMP_CAVE_SINGLE_OK"), text("ZCOM_FB_CAVE"), [this] { onStartChallengeOK(); });
}

// The cave has to be set before the new window replaces this one, since the run posts the cave's
// id as soon as it is presented.
void ZFactionCaveGroupWindow::onStartChallengeOK() {
    const Ref<ZFactionCaveChallenge> run = build<ZFactionCaveChallenge>();
    run->setCaveInfo(getCaveInfo());
    run->replaceRootLayer(Fade::Yes);
}

} // namespace game
