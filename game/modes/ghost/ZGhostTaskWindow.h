/// The bounty board of the ghost hunt: a few tasks to arrest ghosts of a kind, and their rewards.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/list/ZTableViewCell.h"
#include "game/foundation/window/ZWindow.h"

#include <string>

namespace engine {
// Pointers need no more than these declarations; a source file that calls through them has to
// include the control headers itself.
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

/// One bounty: arrest so many ghosts of a kind.
struct GhostTask {
    // The numbers start at zero and the text empty, so a default-built task has no undefined
    // field.
    int taskId = 0;
    std::string desc;
    int type = 0;
    int subType = 0;
    int avatar = 0;
    int total = 0;
    int caught = 0;
    int rewardId = 0;
    int rewardNum = 0;
};

class ZGhostTaskCell : public ZTableViewCell {
public:
    using _tGhostTask = GhostTask;

    ZGhostTaskCell();
    void init() override;

    // Stores the address and copies nothing. The task must stay alive and in place for as long as
    // the cell may read it.
    void setTask(const _tGhostTask* task) { m_task = task; }
    const _tGhostTask* getTask() const { return m_task; }
    void resetUI();

private:
    void onGetRewardClick();
    void showReward(const _tGhostTask& task);

    // Borrowed, not owned, and null until the first setTask.
    const _tGhostTask* m_task = nullptr;

    Label* m_pName = nullptr;
    Label* m_pSpeed = nullptr;
    Label* m_pInfo = nullptr;
    Label* m_pRewardText = nullptr;
    Label* m_pRewardInfo = nullptr;
    ZRichSprite* m_pIcon = nullptr;
    Sprite* m_pPassMark = nullptr;
    ZRichSprite* m_pRewardIcon = nullptr;
    Button* m_pBtnGetReward = nullptr;
};

class ZGhostTaskWindow : public ZWindow {
public:
    using _tGhostTask = GhostTask;

    ZGhostTaskWindow();
    ~ZGhostTaskWindow() override;
    void onPresented() override;
    void onEnterTransitionDidFinish() override;

    void resetUI();

private:
    void onResetClick();
    void startDueGuide();
    void notifyTaskMsg(const Reply& reply);

    Label* m_pSpeed = nullptr;
    Label* m_pResetText = nullptr;
    // Pairs each task with a ZGhostTaskCell. As a value member it is destroyed after the window's
    // destructor body has run, so that body can still use it.
    CellList<ZGhostTaskCell, _tGhostTask> m_tasks;

    int m_totalNum = 0;
    int m_taskNum = 0;
    int m_resetTime = 0;
};

} // namespace game
