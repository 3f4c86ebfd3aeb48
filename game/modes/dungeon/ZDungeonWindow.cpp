/*
 * Shows the open dungeons as a row of cells with the details of the chosen sub-dungeon, and keeps
 * the static table that both dungeon windows read. The server's CopyList rebuilds the table and
 * the row ids; later replies overwrite single records in place. Either way the window redraws
 * first and then posts kDungeonChange, which the run window observes. What is drawn follows from
 * m_selectedRow and m_subPosition: the row gives a copy id, and the id with the position gives the
 * record. The row ids belong to the window but the table does not, so a new window stays empty
 * until a list arrives.
 */
#include "game/modes/dungeon/ZDungeonWindow.h"

#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/BuyAttempts.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Funds.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/dungeon/DungeonActions.h"
#include "game/modes/dungeon/ZDungeonChallenge.h"
#include "platform/controls/Button.h"
#include "platform/core/Notifications.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

const Registered<ZDungeonWindow> kRegistered;
const screens::Opens<ZDungeonWindow> kOpens(screens::Dungeons);

constexpr Size kCellSize{100, 103};
constexpr Color kChosenTitle{0xDF, 0xFE, 0x00};
constexpr Color kTitle{0xFF, 0xFF, 0xFF};
constexpr float kRewardStep = 62;
/// What a sub-dungeon's button keeps clear on either side of its title.
constexpr float kSubTitleMargin = 4;

/// Four buttons share the width of the panel: a long title shrinks to its button rather than run over the next.
void fitTitle(Button& button) {
    Node* title = button.getTitleLabel();
    if (!title) {
        return;
    }
    // A button 100 wide leaves 92, so a title of 184 is drawn at half size. One that fits goes
    // back to 1, as the label may still be shrunk from a longer title.
    const float room = button.getContentSize().width - 2 * kSubTitleMargin;
    const float width = title->getContentSize().width;
    title->setScale(width > room && room > 0 ? room / width : 1);
}

std::vector<int> idsOf(DataView list) {
    std::vector<int> ids;
    for (const DataView id : list) {
        ids.push_back(id.asInt());
    }
    return ids;
}

/// The dungeon replies: the steps, a battle's inputs during one, resets and completions.
bool isDungeonReply(const Reply& reply) {
    const ActionCode action = reply.getCommondID();
    return action == DungeonAction::Step || action == DungeonAction::Reset || action == DungeonAction::Finish ||
           action == ActionId::BattleAttack || action == ActionId::BattleAuto || action == ActionId::BattleSkip;
}

} // namespace

ZDungeonWindow::Copies ZDungeonWindow::m_dungeons;

ZDungeonWindow::ZDungeonWindow() {
    bind("m_pCoin", m_pCoin);
    bind("m_pGold", m_pGold);
    bind("m_pActive", m_pActive);
    bind("m_pLvLimt", m_pLvLimt);
    bind("m_pRewardNode", m_pRewardNode);
    bind("m_pDoubleDrop", m_pDoubleDrop);
    bind("m_pPassMark", m_pPassMark);
    bind("m_pBtnChallenge", m_pBtnChallenge);
    bind("m_pBtnReset", m_pBtnReset);
    bind("m_pBtnToLast", m_pBtnToLast);
    bindByTag("m_pSubLevelBtn", m_pSubLevelBtn);
    bindByTag("m_pSubLabel", m_pSubLabel);
    m_rows.bindTo(*this, "m_pLevelTable");
    m_rows.setCellSize(kCellSize);
    m_rows.onFill([this](ZDungeonCell& cell, int copyId, int row) {
        // Searched with find, since the index operator would add an empty entry for an unknown id.
        // The cell takes its name, mark and end time from the copy's first record; without one it
        // gets an empty name and the time 0.
        const auto found = m_dungeons.find(copyId);
        const _tDungeonInfo* first =
            found == m_dungeons.end() || found->second.empty() ? nullptr : &found->second.front();
        cell.setDungeonId(copyId);
        cell.setName(first ? first->name : std::string());
        cell.setSelected(row == m_selectedRow);
        cell.setNew(first && first->isNew);
        cell.setEndTime(first ? first->endTime : 0);
        cell.resetUI();
        cell.setTag(row);
    });
    m_rows.onTap([this](ZDungeonCell&, int, int row) { onCellTouched(row); });
    on("onChallengeClick", &ZDungeonWindow::onChallengeClick);
    on("onToLastClick", &ZDungeonWindow::onToLastClick);
    on("onResetClick", &ZDungeonWindow::onResetClick);
    on("onSubLevelClick", [this](int tag) {
        playButtonSound();
        m_subPosition = tag;
        resetSubUI();
    });
    load("Dungeon.ccbi");
    m_rows.getTable()->setDirection(ScrollDirection::Horizontal);

    for (const ActionCode action : {ActionCode(DungeonAction::List), ActionCode(DungeonAction::Step),
                                    ActionCode(DungeonAction::Reset), ActionCode(DungeonAction::Finish)}) {
        onSuccess(action, &ZDungeonWindow::notifyDungeonMsg);
    }
    for (const std::string_view input :
         {ZBattleRequest::kAttacked, ZBattleRequest::kAutoPlayed, ZBattleRequest::kSkipped}) {
        onSuccess(input, &ZDungeonWindow::notifyDungeonMsg);
    }
}

void ZDungeonWindow::init() {
    ZLayerWithConfigButton::init();
    for (int index = 0; index < kMaxSubDungeons; ++index) {
        m_pSubLabel[index]->setString("");
        m_pSubLevelBtn[index]->setVisible(false);
    }
    m_pBtnReset->setVisible(false);
    m_pDoubleDrop->setVisible(false);
    m_pBtnChallenge->setVisible(false);
    m_pPassMark->setVisible(false);
    // With no rows yet this goes on to clearSubUI, which hides m_pBtnToLast and the progress
    // display too.
    resetUI();
}

void ZDungeonWindow::onPresented() {
    post(DungeonAction::List);
}

// Overwrites every field, so nothing of the former state survives an update in place. The fields
// speed and mSpeed come from different keys, Speed and MSpeed, and the length of a run, steps,
// comes from MMaxSpeed.
void ZDungeonWindow::parseDungeonInfo(_tDungeonInfo& record, DataView dictionary) {
    record.copyId = dictionary["CopyID"].asInt();
    record.order = dictionary["Order"].asInt();
    record.speed = dictionary["Speed"].asInt();
    record.resetNum = dictionary["ResetNum"].asInt();
    record.maxResetNum = dictionary["MaxResetNum"].asInt();
    record.lvLimit = dictionary["LvLimit"].asInt();
    record.endTime = dictionary["EndTime"].asInt();
    record.isCross = dictionary["IsCross"].asBool();
    record.isDouble = dictionary["IsDouble"].asBool();
    record.isNew = dictionary["IsNew"].asBool();
    record.isIn = dictionary["IsIn"].asBool();
    record.canEnd = dictionary["CanEnd"].asBool();
    record.endGold = dictionary["EndGold"].asInt();
    record.name = dictionary["MName"].asString();
    record.recommendedLevel = dictionary["MCmdLv"].asString();
    record.difficulty = dictionary["MShowDiff"].asInt();
    record.mOrder = dictionary["MOrder"].asInt();
    record.mMaxOrder = dictionary["MMaxOrder"].asInt();
    record.mNumLimit = dictionary["MNumLimit"].asInt();
    record.mLvLimit = dictionary["MLvLimit"].asInt();
    record.rewards = idsOf(dictionary["MShowReward"]);
    record.mSpeed = dictionary["MSpeed"].asInt();
    record.steps = dictionary["MMaxSpeed"].asInt();
    record.energyCost = dictionary["MCostActive"].asInt();
    record.winCondition = dictionary["MWinDesc"].asString();
    record.cards = idsOf(dictionary["MCard"]);
}

// The pointer leads into the vector, so it holds only until the next CopyList clears the table:
// look the record up again rather than keep it.
ZDungeonWindow::_tDungeonInfo* ZDungeonWindow::recordAt(int copyId, int position) {
    const auto found = m_dungeons.find(copyId);
    if (found == m_dungeons.end() || position < 0 || position >= std::ssize(found->second)) {
        return nullptr;
    }
    return &found->second[static_cast<std::size_t>(position)];
}

std::string ZDungeonWindow::difficultyName(int difficulty) {
    // Filled at the first call, so a language changed later does not reach these names. Difficulty
    // 2 reads index 1, ZCOM_2ND.
    static const std::array<std::string, kMaxSubDungeons> kNames{text("ZCOM_1ST"), text("ZCOM_2ND"), text("ZCOM_3RD"),
                                                                 text("ZCOM_4TH")};
    return difficulty >= 1 && difficulty <= kMaxSubDungeons ? kNames[static_cast<std::size_t>(difficulty - 1)]
                                                            : std::string();
}

void ZDungeonWindow::askReset(Trackable* asker, const _tDungeonInfo& record) {
    // Only equality is refused: 3 of 3 stops here and so does 0 of 0, while a limit of -1 with 0
    // resets goes on to the question without a count.
    if (record.maxResetNum == record.resetNum) {
        ZMessageBox::show(text("ZDUN_RESET_NUM_MAX"));
        return;
    }
    const std::string difficulty = difficultyName(record.difficulty);
    const std::string question =
        record.maxResetNum < 1
            ? text("ZDUN_RESET_TIP_2", record.name, difficulty)
            : text("ZDUN_RESET_TIP_1", attemptsLeft(record.resetNum, record.maxResetNum), record.name, difficulty);
    // The ids are copied because the record may be replaced or gone by the time the player
    // answers.
    ZMessageBox::confirm(asker, question, {}, [copyId = record.copyId, order = record.order] {
        post(DungeonAction::Reset, {{"CopyID", copyId}, {"Order", order}});
    });
}

void ZDungeonWindow::notifyUserInfo(DataView userInfo) {
    ZLayerWithConfigButton::notifyUserInfo(userInfo);
    const DataView list = userInfo["CopyList"];
    // User info without a CopyList leaves the table alone; an empty list clears it.
    if (!list.isArray()) {
        return;
    }
    m_dungeons.clear();
    std::vector<int> rows;
    for (const DataView element : list) {
        _tDungeonInfo record;
        parseDungeonInfo(record, element);
        // Records take their places in the order they arrive, whereas notifyDungeonMsg looks for
        // order n at n - 1. The list must therefore bring each copy's orders from 1 upward without
        // gaps.
        m_dungeons[record.copyId].push_back(std::move(record));
        // Keeps the order first seen, which the map would lose: copies 7, 7, 3 give the rows 7, 3.
        if (std::ranges::find(rows, element["CopyID"].asInt()) == rows.end()) {
            rows.push_back(element["CopyID"].asInt());
        }
    }
    // The rows come first, as resetUI finds the selection through them, and the notification last,
    // so that its observers read the new table. m_selectedRow is kept; if the list is now too
    // short for it, the panel is cleared.
    m_rows.show(std::move(rows));
    resetUI();
    notifications().post("kDungeonChange", userInfo.object());
}

void ZDungeonWindow::notifyDungeonMsg(const Reply& reply) {
    if (!isDungeonReply(reply)) {
        return;
    }
    // Order counts from 1 and the position from 0, so an Order of 0 becomes -1 and finds nothing.
    if (const DataView info = reply["CopyInfo"]) {
        // A record that the table does not hold is a reply about another list.
        if (_tDungeonInfo* record = recordAt(info["CopyID"].asInt(), info["Order"].asInt() - 1)) {
            parseDungeonInfo(*record, info);
            resetUI();
            // The notification takes a pointer to non-const, hence the cast; ZDungeonChallenge
            // only reads the reply through it.
            notifications().post("kDungeonChange", const_cast<Reply*>(&reply));
        }
    }
    // Comes after the update, so that the run window opens on the new record.
    if (reply.getCommondID() == DungeonAction::Finish) {
        if (const _tDungeonInfo* record = selected()) {
            present<ZDungeonChallenge>()->initWithID(record->copyId, m_subPosition);
        }
    }
}

const ZDungeonWindow::_tDungeonInfo* ZDungeonWindow::selected() const {
    const std::vector<int>& rows = m_rows.getItems();
    if (m_selectedRow < 0 || m_selectedRow >= std::ssize(rows)) {
        return nullptr;
    }
    return recordAt(rows[static_cast<std::size_t>(m_selectedRow)], m_subPosition);
}

void ZDungeonWindow::resetUI() {
    showPurse(m_pCoin, m_pGold, m_pActive);
    m_rows.reload();
    resetSubUI();
}

void ZDungeonWindow::resetSubUI() {
    const std::vector<int>& rows = m_rows.getItems();
    if (m_selectedRow < 0 || m_selectedRow >= std::ssize(rows)) {
        clearSubUI();
        return;
    }
    // For an id that the table lacks this adds an empty vector; the position then falls to 0,
    // selected() gives null and the panel is cleared.
    const std::vector<_tDungeonInfo>& records = m_dungeons[rows[static_cast<std::size_t>(m_selectedRow)]];
    // A position from a longer list, say 3 where 2 records are left, falls back to the first.
    if (m_subPosition >= std::ssize(records)) {
        m_subPosition = 0;
    }
    const _tDungeonInfo* record = selected();
    if (!record) {
        clearSubUI();
        return;
    }
    setTitle(record->name);
    for (int index = 0; index < kMaxSubDungeons; ++index) {
        if (index < std::ssize(records)) {
            showSubButton(index, records[static_cast<std::size_t>(index)]);
        } else {
            m_pSubLevelBtn[index]->setVisible(false);
        }
    }

    showNumber(*m_pSubLabel[0], record->steps);
    // Without a level limit the label holds the recommended level, and m_pLvLimt below changes its
    // caption to match: limit 0 gives ZDUN_LV_SUIT, limit 30 gives "Lv30" and ZDUN_LV_LIMIT.
    m_pSubLabel[1]->setString(record->lvLimit < 1 ? record->recommendedLevel : fmt::format("Lv{}", record->lvLimit));
    m_pSubLabel[2]->setString("");
    m_pSubLabel[3]->setString(fmt::format("{}/{}", record->speed, record->steps));
    if (Node* progress = m_pSubLabel[3]->getParent()) {
        progress->setVisible(record->isIn);
    }

    m_pBtnReset->setVisible(record->hasResetsLeft() && record->speed > 0 && record->isIn);
    m_pBtnChallenge->setVisible(true);
    const std::string challenge = text(record->isIn ? "ZDUN_CONTINUE" : "ZDUN_START");
    m_pBtnChallenge->setTitleForState(challenge, ControlState::Normal);
    m_pBtnChallenge->setTitleForState(challenge, ControlState::Disabled);
    m_pLvLimt->setString(text(record->lvLimit > 0 ? "ZDUN_LV_LIMIT" : "ZDUN_LV_SUIT"));
    // Never shown with the reset button: that one needs a run under way with a step done, this one
    // no run or no step done. A run 3 steps in without resets left shows neither.
    m_pBtnToLast->setVisible(record->canEnd && (!record->isIn || record->speed == 0) && !m_pBtnReset->isVisible());
    m_pDoubleDrop->setVisible(record->isDouble);
    m_pPassMark->setVisible(record->isCross);

    showRewards(*m_pRewardNode, record->rewards);
}

void ZDungeonWindow::showRewards(Node& holder, const std::vector<int>& itemIds) {
    // The former cells must go first, or each redraw would lay a new row over the old one. Three
    // items stand at 0, 62 and 124.
    holder.removeAllChildren();
    float x = 0;
    for (const int itemId : itemIds) {
        const Ref<ZHandBookCell> cell = build<ZHandBookCell>();
        cell->setInfo(itemId, false, true);
        cell->setEnableDefaultClick(true);
        cell->resetUI();
        cell->setPositionX(x);
        holder.addChild(cell);
        x += kRewardStep;
    }
}

void ZDungeonWindow::clearSubUI() {
    // What was drawn belongs to a dungeon that the list no longer holds.
    for (int index = 0; index < kMaxSubDungeons; ++index) {
        m_pSubLevelBtn[index]->setVisible(false);
        m_pSubLabel[index]->setString("");
    }
    if (Node* progress = m_pSubLabel[3]->getParent()) {
        progress->setVisible(false);
    }
    for (Node* node :
         std::initializer_list<Node*>{m_pBtnReset, m_pBtnChallenge, m_pBtnToLast, m_pDoubleDrop, m_pPassMark}) {
        node->setVisible(false);
    }
    m_pRewardNode->removeAllChildren();
}

void ZDungeonWindow::showSubButton(int index, const _tDungeonInfo& record) {
    const std::string difficulty = difficultyName(record.difficulty);
    Button* button = m_pSubLevelBtn[index];
    const std::string title = record.maxResetNum < 1
                                  ? fmt::format("{}-{}", record.name, difficulty)
                                  : fmt::format("{}-{} {}/{}", record.name, difficulty,
                                                attemptsLeft(record.resetNum, record.maxResetNum), record.maxResetNum);
    button->setTitleForState(title, ControlState::Normal);
    button->setTitleForState(title, ControlState::Disabled);
    button->setVisible(true);
    const bool isChosen = index == m_subPosition;
    // The chosen button is disabled so that it cannot be tapped again, which is why its colour
    // belongs to the Disabled state and the title is set for both states.
    button->setEnabled(!isChosen);
    button->setTitleColorForState(isChosen ? kChosenTitle : kTitle,
                                  isChosen ? ControlState::Disabled : ControlState::Normal);
    fitTitle(*button);
}

void ZDungeonWindow::onCellTouched(int row) {
    // A tap on the chosen row changes nothing, so its sub-dungeon stays chosen; another row starts
    // at its first.
    if (row == m_selectedRow) {
        return;
    }
    m_selectedRow = row;
    m_subPosition = 0;
    resetUI();
}

bool ZDungeonWindow::mayEnter(const _tDungeonInfo& record) const {
    if (ZPlayer::currPlayer()->getLevel() < record.lvLimit) {
        ZMessageBox::show(text("ZDUN_LV_LESS"));
        return false;
    }
    // Equality, not order: a limit below 0 is no limit.
    if (record.maxResetNum == record.resetNum && record.speed == 0 && !record.isIn) {
        // With 3 of 3 resets used, a run already begun may go on; only a fresh start is refused.
        ZMessageBox::show(text("ZDUN_NUM_MAX"));
        return false;
    }
    return true;
}

void ZDungeonWindow::onChallengeClick() {
    playButtonSound();
    const _tDungeonInfo* record = selected();
    if (record && mayEnter(*record)) {
        present<ZDungeonChallenge>()->initWithID(record->copyId, m_subPosition);
    }
}

void ZDungeonWindow::onToLastClick() {
    playButtonSound();
    const _tDungeonInfo* record = selected();
    if (!record || !mayEnter(*record)) {
        return;
    }
    // Agreeing only posts Finish; the run window opens later, in notifyDungeonMsg, once the reply
    // is in. The ids are copied for the same reason as in askReset.
    ZMessageBox::confirm(this, text("ZFB_TOEND_COST", record->endGold), text("ZCOM_DUNGON"),
                         [copyId = record->copyId, order = record->order] {
                             post(DungeonAction::Finish, {{"CopyID", copyId}, {"Order", order}});
                         });
}

void ZDungeonWindow::onResetClick() {
    playButtonSound();
    if (const _tDungeonInfo* record = selected()) {
        askReset(this, *record);
    }
}

} // namespace game
