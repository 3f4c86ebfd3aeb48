/*
 * Shows the guild's caves as a horizontal row of cards and decides what a tap on one of them
 * opens. The window asks the server for the list when it is presented, parses it into its own
 * vector and fills the cells, which each keep a copy of their record. A cell's button finds the
 * window through the current scene and hands that copy to `onEnterCave`, which opens the fight or
 * the team formation. Other code reaches the records through the static `findCave`, by id.
 */
#include "game/guild/caves/ZFactionCaveWindow.h"

#include "game/foundation/Openers.h"
#include "game/foundation/config/GuildTables.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/window/ZRootScene.h"
#include "game/guild/GuildActions.h"
#include "game/guild/GuildScreens.h"
#include "game/guild/caves/ZFactionCaveChallenge.h"
#include "game/guild/caves/ZFactionCaveGroupWindow.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZFactionCaveCell> kRegisteredCell;
const Registered<ZFactionCaveWindow> kRegistered;
const screens::Opens<ZFactionCaveWindow> kOpens(screens::Caves);

constexpr float kRewardStep = 66;

struct StateLook {
    int state;
    std::string_view plate;
    std::string_view key;
    Color color;
};
// A cave that has not started has no entry here; `resetUI` then leaves its plate hidden and its
// team size in view.
constexpr std::array kStateLooks{
    StateLook{cave::kFailed, "base_textbg2.png", "ZMP_CAVE_FAILD", {234, 44, 0}},
    StateLook{cave::kInBattle, "base_textbg1.png", "ZMP_CAVE_BATING", {255, 195, 37}},
    StateLook{cave::kPassed, "base_textbg3.png", "ZMP_CAVE_SUCCESS", {26, 181, 30}},
};
// Indexed by the team size less one: a size of 2 reads "ZMP_CAVE_DOUBLE".
constexpr std::array<std::string_view, 3> kTeamSizes{"ZMP_CAVE_SINGLE", "ZMP_CAVE_DOUBLE", "ZMP_CAVE_THIRD"};

// Null for an id without a row, so every use checks the result before reading it.
const ZFcCave* rowOf(int caveId) {
    return ZFcCave::caves.find(caveId, 0);
}

bool isOver(int state) {
    return state == cave::kPassed || state == cave::kFailed;
}

} // namespace

std::string cave::nameOf(int caveId) {
    const ZFcCave* row = rowOf(caveId);
    return row ? row->name : std::string();
}

ZFactionCaveCell::ZFactionCaveCell() {
    bind("m_pTitle", m_pTitle);
    bind("m_pStatus", m_pStatus);
    bind("m_pMemNum", m_pMemNum);
    bind("m_pCaveTimer", m_pCaveTimer);
    bind("m_pCaveOver", m_pCaveOver);
    bind("m_pStatusBg", m_pStatusBg);
    bind("m_pBg", m_pBg);
    bind("m_pCardNode", m_pCardNode);
    on("onBtnEnterClick", [this] {
        ZWindow::playButtonSound();
        // A passed or failed cave cannot be entered again. The sound has already played by then,
        // so the tap is still heard.
        if (isOver(m_cave.state)) {
            return;
        }
        // The cell keeps no pointer to its window. When the current scene has no cave window, the
        // tap does nothing.
        if (auto* list = ZRootScene::current()->currentWindowByType<ZFactionCaveWindow>()) {
            list->onEnterCave(m_cave);
        }
    });
    load("FactionCaveCell.ccbi", {"ui/faction960.plist"});
}

void ZFactionCaveCell::init() {
    ZTableViewCell::init();
    // The reward cells are made once and reused by each `resetUI`, which only shows, hides and
    // refills them. They stand 66 apart, so the third one is at x = 132.
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        ZHandBookCell* reward = ZHandBookCell::create();
        reward->setEnableDefaultClick(true);
        reward->setPosition({kRewardStep * static_cast<float>(i), 0});
        m_pCardNode->addChild(reward);
        m_rewards[i] = reward;
    }
}

void ZFactionCaveCell::resetUI() {
    // A cell may be filled again with another cave, so all that the state branch below changes is
    // put back first. Otherwise an old countdown would go on writing to the label, and a card once
    // shown as passed would keep its team size hidden.
    m_pCaveTimer->stopAllActions();
    m_pCaveTimer->setString({});
    m_pCaveOver->setVisible(false);
    m_pMemNum->getParent()->setVisible(true);
    const auto look = std::ranges::find(kStateLooks, m_cave.state, &StateLook::state);
    if (look != kStateLooks.end()) {
        showFrame(*m_pStatusBg, look->plate);
        m_pStatus->setString(text(look->key));
        m_pStatus->setColor(look->color);
        if (m_cave.state == cave::kInBattle) {
            m_pCaveTimer->runAction(
                ZServerTimer::create(m_cave.endTime, text("ZMP_CAVE_BAT_TIMER"), ZTimerType::Clock));
        } else {
            // Only passed and failed get here, since the battle was handled above and a cave not
            // started has no look.
            m_pCaveOver->setVisible(true);
            m_pMemNum->getParent()->setVisible(false);
        }
    }
    const ZFcCave* row = rowOf(m_cave.caveId);
    m_pBg->setVisible(row != nullptr);
    if (row) {
        showFrame(*m_pBg, row->picture);
    }
    m_pTitle->setString(row ? row->name : std::string());
    m_pStatusBg->setVisible(m_cave.state != cave::kNotStarted);
    // A size outside 1 to 3 leaves the label empty; the check also keeps the index, size less one,
    // inside the array.
    const bool knownSize = row && row->teamSize >= 1 && row->teamSize <= std::ssize(kTeamSizes);
    m_pMemNum->setString(knownSize ? text(kTeamSizes[static_cast<std::size_t>(row->teamSize - 1)]) : std::string());
    // A cave with fewer rewards leaves the rest of the cells empty.
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        const bool shown = i < m_cave.reward.size();
        m_rewards[i]->setVisible(shown);
        if (shown) {
            m_rewards[i]->setInfo(m_cave.reward[i], false, true);
            m_rewards[i]->resetUI(true);
        }
    }
}

ZFactionCaveWindow::ZFactionCaveWindow() {
    m_cells.bindTo(*this, "m_pCaveTable");
    m_cells.onFill([](ZFactionCaveCell& cell, const _tFcCaveInfo& cave, int) {
        cell.setCaveInfo(cave);
        cell.resetUI();
    });
    load("FactionCaveWnd.ccbi", {"ui/faction960.plist"});
    // Both replies go to the same reader, so the answer to a fight redraws the cards too when it
    // brings a list along. A reply without "CaveList" leaves the cards as they are.
    onSuccess(GuildAction::CaveList, &ZFactionCaveWindow::readReply);
    onSuccess(GuildAction::CaveFight, &ZFactionCaveWindow::readReply);
}

void ZFactionCaveWindow::init() {
    ZWindow::init();
    m_cells.getTable()->setDirection(ScrollDirection::Horizontal);
}

void ZFactionCaveWindow::onPresented() {
    post(GuildAction::CaveList);
}

void ZFactionCaveWindow::readReply(DataView reply) {
    if (const DataView list = reply["CaveList"]) {
        ZFactionHelper::ParseFcCaveInfo(m_caves, list);
        resetUI();
    }
}

void ZFactionCaveWindow::resetUI() {
    m_cells.show(m_caves, false);
    m_cells.getTable()->setTouchEnabled(false);
}

// Searches the window found on the current scene. The pointer leads into its vector and holds only
// until the next list reply refills it, so keep the id and not the pointer.
_tFcCaveInfo* ZFactionCaveWindow::findCave(int caveId) {
    auto* list = ZRootScene::current()->currentWindowByType<ZFactionCaveWindow>();
    if (!list) {
        return nullptr;
    }
    const auto found = std::ranges::find(list->m_caves, caveId, &_tFcCaveInfo::caveId);
    return found != list->m_caves.end() ? &*found : nullptr;
}

void ZFactionCaveWindow::onEnterCave(const _tFcCaveInfo& cave) {
    // The record still says in battle, but by the server's clock its time is up; an end time equal
    // to now counts as over. The list is asked for again to learn the result, and nothing opens.
    if (cave.state == cave::kInBattle && cave.endTime <= ZGameTime::getServerTime()) {
        post(GuildAction::CaveList);
        ZMessageBox::show(text("ZMP_CAVE_CHALG_OVER"), text("ZCOM_FB_CAVE"));
        return;
    }
    // One battle at a time: with cave 5 in battle, a tap on cave 7 only names cave 5, while a tap
    // on cave 5 itself passes and leads back to its run.
    const auto busy = std::ranges::find(m_caves, cave::kInBattle, &_tFcCaveInfo::state);
    if (busy != m_caves.end() && busy->caveId != cave.caveId) {
        ZMessageBox::show(text("ZMP_CAVE_CHAL_TIP", cave::nameOf(busy->caveId)));
        return;
    }
    // A limit of 1 leaves no team to form, and a run in battle is past that step, so both skip the
    // team window.
    if (cave.tLimit == 1 || cave.state == cave::kInBattle) {
        const Ref<ZFactionCaveChallenge> run = build<ZFactionCaveChallenge>();
        run->setCaveInfo(cave);
        run->presentRootLayer(Fade::Yes);
    } else {
        const Ref<ZFactionCaveGroupWindow> group = build<ZFactionCaveGroupWindow>();
        group->setCaveInfo(cave);
        group->presentRootLayer(Fade::Yes);
    }
}

} // namespace game
