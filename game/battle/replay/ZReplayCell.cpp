/*
 * Shows one ReplayInfo as a row and turns its buttons into requests. The list hands over its
 * request data and the battle, then calls resetUI, which draws both players and the marks. The
 * click handlers read the same two members later: the type picks the action and the name of the
 * one extra parameter copied from the list's request.
 */
#include "game/battle/replay/ZReplayCell.h"

#include "game/battle/BattleActions.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/ZWindow.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZReplayCell> kRegistered;

using Type = ReplayInfo::Type;

/// How a type of battle is asked for: the action, and the parameter of the list's request that goes with it.
struct Watching {
    ActionCode action;
    std::string_view scope;
};

Watching watchingOf(Type type) {
    switch (type) {
    case Type::Stage:
        return {ActionId::WatchStageReplay, "MapID"};
    case Type::Tournament:
        return {BattleAction::WatchTournamentReplay, "PPID"};
    case Type::Match:
        return {BattleAction::WatchMatchReplay, "PPID"};
    default:
        return {BattleAction::WatchReplay, {}};
    }
}

} // namespace

ZReplayCell::ZReplayCell(std::string_view layout) {
    // With an empty name the subclass brings the layout, so nodes may be missing and their members
    // stay null.
    const Presence presence = layout.empty() ? Presence::Optional : Presence::Required;
    bindByTag("m_pMarkIcon", m_pMarkIcon, 0, presence);
    bindByTag("m_pIcon", m_pIcon, 0, presence);
    bindByTag("m_pName", m_pName, 0, presence);
    bindByTag("m_pLevel", m_pLevel, 0, presence);
    bind("m_pLadderInfo", m_pLadderInfo, presence);
    on("onReplayClick", &ZReplayCell::onReplayClick);
    on("onCardGroupClick", &ZReplayCell::onCardGroupClick);
    load(layout);
}

void ZReplayCell::init() {
    for (ZRichSprite* icon : m_pIcon) {
        ZUIHelper::adjustScale(icon, 2);
    }
}

void ZReplayCell::clear() {
    ZTableViewCell::clear();
    for (ZRichSprite* icon : m_pIcon) {
        // A subclass's layout may lack the second icon.
        if (icon) {
            icon->setTexture(nullptr);
        }
    }
}

// Nothing is checked for null here, so the layout must have the nodes of this index.
void ZReplayCell::showPlayer(int index) {
    const ReplayInfo::Player& player = m_info.players[index];
    showHead(m_pIcon[index], player.iconId);
    m_pName[index]->setString(player.name);
    showNumber(*m_pLevel[index], player.level);
}

void ZReplayCell::resetUI() {
    const auto isSelf = [this](int index) {
        return m_info.players[index].userId == ZPlayer::currPlayer()->getUserID();
    };
    const bool isOnlooker = !isSelf(0) && !isSelf(1);
    m_pLadderInfo->setVisible(m_info.type == Type::Ladder && !isOnlooker);
    for (const int index : {0, 1}) {
        const bool won = index == m_info.winner;
        showPlayer(index);
        showFrame(*m_pMarkIcon[index], won ? "base_win.png" : "base_lose.png");
        // An onlooker sees just the winner's mark, a participant just the one on the own side.
        // With winner 1, player 0 sees base_lose.png beside itself, and an onlooker sees
        // base_win.png beside player 1.
        m_pMarkIcon[index]->setVisible(m_info.type != Type::Stage && (isOnlooker ? won : isSelf(index)));
        if (m_info.type == Type::Ladder && isSelf(index)) {
            m_pLadderInfo->setString(m_info.describeRankOf(index));
        }
    }
}

void ZReplayCell::onReplayClick() {
    ZWindow::playButtonSound();
    const auto [action, scope] = watchingOf(m_info.type);
    Params params{{"PID", m_info.id}};
    // Types without a scope send the PID alone.
    if (!scope.empty() && getData().has(scope)) {
        params.get()->set(scope, getData()[scope].object());
    }
    ZWindow::post(action, params);
}

void ZReplayCell::onCardGroupClick(int player) {
    ZWindow::playButtonSound();
    // Tournament and Match share the PPID scope, so both pass it on; other types pass 0.
    const int tournament = watchingOf(m_info.type).scope == "PPID" ? getData()["PPID"].asInt() : 0;
    // Any value but 1 counts as player 0, which keeps the index inside the array.
    ZUIHelper::showPlayerCardGroup(m_info.players[player == 1 ? 1 : 0].userId, static_cast<int>(m_info.type),
                                   tournament);
}

} // namespace game
