/*
 * Shows the hunt's tasks in a grid of three columns, each with its progress and reward, and lets
 * the player collect finished ones or ask for a new set. The window requests the tasks once it is
 * presented and hears the replies to all three task actions, including those that a cell posts. A
 * reply replaces the tasks, the totals or both; then everything is drawn again and the guide gets
 * another chance to start.
 */
#include "game/modes/ghost/ZGhostTaskWindow.h"

#include "game/foundation/config/CardTables.h"
#include "game/foundation/config/ModeTables.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/DropContent.h"
#include "game/modes/ghost/GhostActions.h"
#include "game/modes/ghost/ZGhostMeetWindow.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZGhostTaskCell> kRegisteredCell;
const Registered<ZGhostTaskWindow> kRegistered;

constexpr int kColumns = 3;
constexpr float kRowHeight = 206;
// The list window uses the same guide number: it plays steps 1 to 4 and step 7, and this window
// steps 5 and 6.
constexpr int kTaskGuide = 218;

constexpr Color kDoneColor{223, 254, 0};
constexpr Color kDoneTint{166, 166, 166};
constexpr Color kWhite{255, 255, 255};

/// Reward ids above this are card fragments (of the card of a tenth of the id); from `kFirstCard` on, cards.
constexpr int kLastCard = 8999;
constexpr int kFirstCard = 1000;

} // namespace

ZGhostTaskCell::ZGhostTaskCell() {
    bind("m_pName", m_pName);
    bind("m_pSpeed", m_pSpeed);
    bind("m_pInfo", m_pInfo);
    bind("m_pRewardText", m_pRewardText);
    bind("m_pRewardInfo", m_pRewardInfo);
    bind("m_pIcon", m_pIcon);
    bind("m_pPassMark", m_pPassMark);
    bind("m_pRewardIcon", m_pRewardIcon);
    bind("m_pBtnGetReward", m_pBtnGetReward);
    on("onGetRewardClick", &ZGhostTaskCell::onGetRewardClick);
    load("GhostTaskCell.ccbi");
}

// These are the values of a cell without a task, for which resetUI changes nothing.
void ZGhostTaskCell::init() {
    m_pIcon->setTexture(nullptr);
    ZUIHelper::adjustScale(m_pIcon);
    m_pSpeed->setString("0/0");
    m_pSpeed->setColor(kWhite);
    m_pName->setString("--");
    m_pInfo->setString("");
    m_pPassMark->setVisible(false);
    m_pRewardIcon->setVisible(false);
    m_pBtnGetReward->setVisible(false);
    m_pRewardInfo->setString("");
}

void ZGhostTaskCell::resetUI() {
    if (!m_task) {
        return;
    }
    const _tGhostTask& task = *m_task;
    m_pInfo->setString(task.desc);
    // The name is looked up in the local table by subType; the type gives only the word before it
    // and the colour.
    m_pName->setString(fmt::format("{} {}", ghost::typeText(task.type), ZGhost::ghosts[task.subType].name));
    m_pName->setColor(ghost::typeColor(task.type));
    // More catches than needed still count as done, and the text is capped: 5 caught of 3 reads
    // "3/3". A total of 0 is done from the start.
    const bool isDone = task.caught >= task.total;
    m_pSpeed->setString(fmt::format("{}/{}", std::min(task.caught, task.total), task.total));
    m_pSpeed->setColor(isDone ? kDoneColor : kWhite);
    m_pPassMark->setVisible(isDone);
    m_pBtnGetReward->setVisible(isDone);
    showHead(m_pIcon, task.avatar, false);
    // White must be set again for an unfinished task, or a reused cell would keep the darker tint
    // of a finished one.
    m_pIcon->setColor(isDone ? kDoneTint : kWhite);
    showReward(task);
}

// The id alone tells the kind of reward: 10250 means fragments of card 1025, 2001 means card 2001
// itself, and 35 means prop 35, the only kind with an icon. The limits belong to the cards: 8999
// is still a card and 9000 already fragments, while 999 is a prop. Each branch sets the icon's
// visibility, because the cell may have shown another kind before.
void ZGhostTaskCell::showReward(const _tGhostTask& task) {
    const int reward = task.rewardId;
    const Node* alignedWith = m_pRewardText;
    if (reward > kLastCard) {
        m_pRewardIcon->setVisible(false);
        m_pRewardInfo->setString(text("ZGHO_TASK_REWARD_FRAG", ZCard::cards[reward / 10].name, task.rewardNum));
    } else if (reward >= kFirstCard) {
        m_pRewardIcon->setVisible(false);
        m_pRewardInfo->setString(fmt::format("{}x{}", ZCard::cards[reward].name, task.rewardNum));
    } else {
        m_pRewardIcon->setVisible(true);
        showFrame(*m_pRewardIcon, ZProp::props[reward].icon);
        m_pRewardInfo->setString(fmt::format("x{}", task.rewardNum));
        alignedWith = m_pRewardIcon;
    }
    // The place is set on each call, since a former reward may have moved the text: props use the
    // icon's x, cards and fragments that of the reward text.
    m_pRewardInfo->setPositionX(alignedWith->getPosition().x);
}

// The cell only sends the request and changes nothing itself. The window handles the reply and
// fills the cells again.
void ZGhostTaskCell::onGetRewardClick() {
    if (m_task) {
        ZWindow::post(GhostAction::CollectTask, {{"TaskID", m_task->taskId}});
    }
}

ZGhostTaskWindow::ZGhostTaskWindow() {
    bind("m_pSpeed", m_pSpeed);
    bind("m_pResetText", m_pResetText);
    m_tasks.bindTo(*this, "m_pTaskTable");
    m_tasks.setColumns(kColumns);
    // The cell keeps the task's address, so the task must stay in the list while the cell shows
    // it. setTask comes first because resetUI reads it.
    m_tasks.onFill([](ZGhostTaskCell& cell, const _tGhostTask& task, int) {
        cell.setTask(&task);
        cell.resetUI();
    });
    on("onResetClick", &ZGhostTaskWindow::onResetClick);
    load("GhostTask.ccbi");
    // The width is known only after the layout is loaded. A view 900 wide gives cells of 300.
    m_tasks.setCellSize({m_tasks.getTable()->getViewSize().width / kColumns, kRowHeight});
    m_tasks.getTable()->setTouchEnabled(false);
    for (const GhostAction action : {GhostAction::ListTasks, GhostAction::CollectTask, GhostAction::RenewTasks}) {
        onSuccess(action, &ZGhostTaskWindow::notifyTaskMsg);
    }
    m_pResetText->setString("");
}

ZGhostTaskWindow::~ZGhostTaskWindow() {
    dropContent(*this);
}

void ZGhostTaskWindow::onPresented() {
    post(GhostAction::ListTasks);
}

void ZGhostTaskWindow::notifyTaskMsg(const Reply& reply) {
    const DataView list = reply["TaskList"];
    if (list) {
        std::vector<_tGhostTask> tasks;
        for (const DataView data : list) {
            tasks.push_back({
                .taskId = data["TaskID"].asInt(),
                .desc = data["Desc"].asString(),
                .type = data["Type"].asInt(),
                .subType = data["SubType"].asInt(),
                .avatar = data["Avatar"].asInt(),
                .total = data["TotalNum"].asInt(),
                .caught = data["CatchNum"].asInt(),
                .rewardId = data["RewardID"].asInt(),
                .rewardNum = data["RewardNum"].asInt(),
            });
        }
        m_tasks.show(std::move(tasks), false);
    }
    const DataView info = reply["TaskInfo"];
    // Without "TaskInfo" the earlier counts and reset time stay in force.
    if (info) {
        m_totalNum = info["TotalNum"].asInt();
        m_taskNum = info["TaskNum"].asInt();
        m_resetTime = info["ResetTime"].asInt();
    }
    if (list || info) {
        resetUI();
        // The guide points at the first task, which exists only now.
        startDueGuide();
    }
}

void ZGhostTaskWindow::resetUI() {
    m_tasks.reload();
    m_pResetText->runAction(ZServerTimer::create(m_resetTime, text("ZGHO_TASK_RESET_TIMER"), ZTimerType::Clock));
    m_pSpeed->setString(fmt::format("{}/{}", m_taskNum, m_totalNum));
}

// Before the reset time nothing is sent; the player only gets a message. A successful renewal
// comes back through notifyTaskMsg like any other task reply.
void ZGhostTaskWindow::onResetClick() {
    playButtonSound();
    if (ZGameTime::hasReachTime(m_resetTime)) {
        post(GhostAction::RenewTasks);
    } else {
        ZMessageBox::show(text("ZGHO_RESET_NCD"));
    }
}

void ZGhostTaskWindow::onEnterTransitionDidFinish() {
    ZWindow::onEnterTransitionDidFinish();
    startDueGuide();
}

// Called both at the end of the transition and after a reply, because either can come first. The
// early call finds no cell and returns, and the later one starts the guide.
void ZGhostTaskWindow::startDueGuide() {
    ZGhostTaskCell* first = m_tasks.getShownCell(0);
    if (!first) {
        return;
    }
    startGuide(this, {kTaskGuide, 5, true, [this, first](GuideScript& s) {
                          s.chat(5).tip(5, first);
                          // Without a back button the guide ends after the tip, as step 6 has
                          // nothing to point at.
                          if (Node* back = getBackButton()) {
                              s.click(6, back);
                          }
                      }});
}

} // namespace game
