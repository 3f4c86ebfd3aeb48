/*
 * Runs the temple board: taps send a ZTempleRequest, and notifyTempleMsg routes each answer to the
 * show method of its action. Those methods fill the twelve reusable cells in m_rewards, count them
 * in m_filled and move m_curNpc. A single try then walks the row through checkProgress and
 * updateProgress, which advance m_preNpc until it catches up. A one-key run plays its steps on
 * timers through checkProgress2 and updateProgress2, which get both ends as arguments. m_isTrying
 * holds back further tries until the answer has been shown, and resetUI is the usual place that
 * clears it.
 */
#include "game/modes/temple/ZTempleWindow.h"

#include "game/foundation/Openers.h"
#include "game/foundation/config/ModeTables.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/temple/TempleActions.h"
#include "game/modes/temple/ZTempleCollect.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// Nothing refers to these two objects later; constructing them at program start is their whole
// use.
const Registered<ZTempleWindow> kRegistered;
const screens::Opens<ZTempleWindow> kOpens(screens::Temple);

constexpr std::string_view kStation = "sd_stagebg_a.png";
constexpr std::string_view kCurrentStation = "sd_stagebg_b.png";
constexpr int kTryButton = -1;
constexpr int kColumns = 4;
constexpr float kRowHeight = 60;
constexpr std::uint8_t kAhead = 128;
constexpr std::uint8_t kReached = 255;
// The order is that of the labels in m_pFrag, because updateMoney walks both with one index; a
// fourth stone needs a fourth label.
constexpr int kStones[] = {21, 22, 23};
constexpr int kHorizontalBars = 3;
constexpr float kFull = 99.99F;
constexpr float kStepSeconds = 0.5F;
constexpr float kCollectDrop = 1;

constexpr int kTempleGuide = 205;
constexpr int kBeadGuide = 208;

// The floating text of a reward.
constexpr int kRewardTextTag = -100;
constexpr int kRewardTextZ = 200;
constexpr float kRewardTextRise = 40;
constexpr float kDesignWidth = 480;
constexpr float kEdge = 4;

// Decides whether a reward from a try starts the bead guide.
bool isStone(int itemId) {
    return std::ranges::find(kStones, itemId) != std::end(kStones);
}

} // namespace

// The members are bound before load because the lines after it already use them. The twelve cells
// are built once here and then only refilled, so the table keeps showing the same objects.
ZTempleWindow::ZTempleWindow() {
    bind("m_pRewardTable", m_pRewardTable);
    bindByTag("m_pProgress", m_pProgress);
    bindByTag("m_pNpcBg", m_pNpcBg);
    bindByTag("m_pNpcIcon", m_pNpcIcon);
    bindByTag("m_pNpcName", m_pNpcName);
    bindByTag("m_pNpcBtn", m_pNpcBtn);
    bind("m_pToLastNode", m_pToLastNode);
    bind("m_pOneKeyLabel", m_pOneKeyLabel);
    bind("m_pCoinSpend", m_pCoinSpend);
    bind("m_pCoin", m_pCoin);
    bind("m_pGold", m_pGold);
    bindByTag("m_pFrag", m_pFrag);
    bind("m_pBtnTry", m_pBtnTry);
    bind("m_pBtnCollect", m_pBtnCollect);
    bind("m_pBtnShop", m_pBtnShop);
    on("onTryClick", &ZTempleWindow::onTryClick);
    on("onOneKeyClick", &ZTempleWindow::onOneKeyClick);
    on("onCollectClick", &ZTempleWindow::onCollectClick);
    on("onShopClick", &ZTempleWindow::onShopClick);
    load("Temple.ccbi", {ZTempleRewardCell::kSheet});
    m_pRewardTable->setZDataSource(this);
    m_pRewardTable->setZDelegate(this);
    for (Ref<ZTempleRewardCell>& reward : m_rewards) {
        reward = build<ZTempleRewardCell>();
    }
    for (int keeper = 0; keeper < kKeepers; ++keeper) {
        m_pNpcName[keeper]->setStroke(colors::kBlack, 0.5F, 255);
        ProgressTimer& bar = *m_pProgress[keeper];
        bar.setType(ProgressType::Bar);
        // Bars 0 to 2 grow along x from the left end, bars 3 and 4 along y, following the bend in
        // the row.
        if (keeper < kHorizontalBars) {
            bar.setBar({0, 0.5F}, {1, 0});
        } else {
            bar.setBar({0.5F, 0}, {0, 1});
        }
        bar.setPercentage(100);
    }
    m_pOneKeyLabel->setString("");
    onReply(ZTempleRequest::kAnswered, &ZTempleWindow::notifyTempleMsg);
    observe(kUserInfoChanged, [this] { updateMoney(); });
}

// Runs a second time from showInfo, once the board is known. By then m_curNpc lies between 0 and
// 4, so no second Info request goes out.
void ZTempleWindow::init() {
    ZWindow::init();
    m_pRewardTable->reloadData(false);
    m_pRewardTable->setDirection(ScrollDirection::None);
    m_isTrying = false;
    m_pBtnCollect->setPositionY(m_pBtnCollect->getPosition().y - kCollectDrop);
    resetUI();
    // Taps wait for the board, which only the first answer brings.
    if (m_curNpc == -1) {
        // This must follow resetUI, which clears the flag.
        m_isTrying = true;
        post(ZTempleRequest::create(TempleAction::Info));
    }
}

// The guide starts only when there is a window to show it in. The script's tips point at the first
// two reward cells, which m_rewards keeps alive as long as this window.
void ZTempleWindow::didMoveToWindow(Node* window) {
    if (!window) {
        return;
    }
    ZTempleRewardCell* first = m_rewards[0];
    ZTempleRewardCell* second = m_rewards[1];
    startGuide(this, {kTempleGuide, 1, true, [=, this](GuideScript& s) {
                          s.chat(1).reward(1).chat(2).click(3, m_pBtnTry);
                          s.chat(4, 5).tip(4, first).tip(5, first).click(6, m_pBtnTry);
                          s.chat(7, 9).tip(7, {150, 150}, {75, 200}).tip(8, second).tip(9, {150, 150}, {75, 200});
                          s.click(10, m_pBtnCollect).chat(11);
                      }});
}

// Keeps every place from the server usable as an array index: 7 becomes 4 and -2 becomes 0. After
// the first answer m_curNpc therefore never returns to -1.
int ZTempleWindow::keeperOf(DataView index) {
    return std::clamp(index.asInt(), 0, kLastKeeper);
}

// Redraws the row at its final state and also allows tries again. Calling it in the middle of an
// animation would cut the walk short and unlock the buttons too early.
void ZTempleWindow::resetUI() {
    showRow(m_curNpc);
    updateMoney();
    m_isTrying = false;
}

// With `current` at 2, keepers 0 to 2 are opaque, 3 and 4 are dimmed, station 2 gets the current
// frame, and bars 0 and 1 are shown full. With -1, before the first answer, every keeper is dimmed
// and no bar shows.
void ZTempleWindow::showRow(int current) {
    for (int keeper = 0; keeper < kKeepers; ++keeper) {
        const std::uint8_t opacity = keeper > current ? kAhead : kReached;
        m_pNpcIcon[keeper]->setOpacity(opacity);
        m_pNpcName[keeper]->setOpacity(opacity);
        showFrame(*m_pNpcBg[keeper], keeper == current ? kCurrentStation : kStation);
        m_pProgress[keeper]->setVisible(keeper < current);
        m_pProgress[keeper]->setPercentage(100);
    }
    m_pToLastNode->setVisible(current != kLastKeeper);
}

// Also runs whenever the user's info changes, so it must work before the first answer too.
void ZTempleWindow::updateMoney() {
    showPurse(m_pCoin, m_pGold, nullptr);
    const ZUserBag* bag = ZUserBag::getInstance();
    for (std::size_t stone = 0; stone < m_pFrag.size(); ++stone) {
        showNumber(*m_pFrag[stone], bag->getFragNumByType(kStones[stone]));
    }
    // The price table is read one place further on: keeper 0 takes entry 1, keeper 4 takes entry
    // 5, and the starting value -1 takes entry 0.
    showNumber(*m_pCoinSpend, ZTemple::temples[m_curNpc + 1].price);
}

float ZTempleWindow::cellHeightForTable(ZTableView*) {
    return kRowHeight;
}

int ZTempleWindow::numberOfCellsInRow(ZTableView*) {
    return kColumns;
}

Ref<Node> ZTempleWindow::tableCellAtIndex(ZTableView*, int index) {
    ZTempleRewardCell* cell = m_rewards[static_cast<std::size_t>(std::clamp(index, 0, kSlots - 1))];
    // Slots from m_filled on are emptied here, so a reload shows exactly the rewards that are
    // counted. Raise m_filled before reloading, or freshly filled cells are wiped.
    if (index >= m_filled) {
        cell->setKeyId(0);
    }
    cell->resetUI();
    return cell;
}

void ZTempleWindow::tableCellTouched(ZTableView*, Node* cell) {
    if (auto* reward = dynamic_cast<ZTempleRewardCell*>(cell)) {
        reward->onRewardClick();
    }
}

// A player at keeper 2 tries with tag -1 or 2, is asked about the paid jump with tag 4, and gets
// nothing but the sound from 0, 1 or 3. At the last keeper, tag 4 is an ordinary try, because that
// test comes first.
void ZTempleWindow::onTryClick(int tag) {
    playButtonSound();
    if (m_filled >= kSlots || m_isTrying) {
        return;
    }
    if (tag == kTryButton || tag == m_curNpc) {
        m_isTrying = true;
        post(ZTempleRequest::create(TempleAction::Try, {{"CurNPC", m_curNpc}}));
    } else if (tag == kLastKeeper) {
        ZMessageBox::confirm(this, text("ZTMP_ONEKEY_TO_LAST_TIP", m_endGold), text("ZTMP_TRY"),
                             [] { post(ZTempleRequest::create(TempleAction::Jump)); });
    }
}

void ZTempleWindow::onOneKeyClick() {
    playButtonSound();
    if (m_filled >= kSlots || m_isTrying) {
        return;
    }
    // Stays set until the last step of the run has been shown, or until an error answer clears it.
    m_isTrying = true;
    post(ZTempleRequest::create(TempleAction::OneKey));
}

// One reward is enough to collect; the board need not be full. A refused tap makes no sound,
// unlike in the other handlers.
void ZTempleWindow::onCollectClick() {
    if (m_isTrying || m_filled == 0) {
        return;
    }
    playButtonSound();
    post(ZTempleRequest::create(TempleAction::Collect));
}

void ZTempleWindow::onShopClick() {
    playButtonSound();
    screens::openTempleExchange();
}

// stopAIV comes before every check, so it runs for failed answers too. An error only unlocks the
// buttons and leaves board and keeper as they were; after a success, the show method called here
// sees to the unlocking.
void ZTempleWindow::notifyTempleMsg(ZDataRequest& request) {
    stopAIV();
    if (!dynamic_cast<ZTempleRequest*>(&request)) {
        return;
    }
    if (request.isNotifyError()) {
        m_isTrying = false;
        return;
    }
    const DataView reply = request.getResult();
    const ActionCode action = request.getCommondID();
    if (action == TempleAction::Info) {
        showInfo(reply);
    } else if (action == TempleAction::Try || action == TempleAction::Jump) {
        showTry(reply);
    } else if (action == TempleAction::OneKey) {
        showOneKey(reply);
    } else if (action == TempleAction::Collect) {
        showCollected(reply);
    }
}

// Stores the reward without drawing it, so that a one-key run can reveal its cells one by one; the
// caller calls resetUI on the cell when it should appear. Returns null for a slot outside 0 to 11.
ZTempleRewardCell* ZTempleWindow::fillSlot(int slot, int userId, DataView reward) {
    if (slot < 0 || slot >= kSlots) {
        return nullptr;
    }
    ZTempleRewardCell* cell = m_rewards[static_cast<std::size_t>(slot)];
    cell->setUserId(userId);
    cell->setKeyId(reward["ID"].asInt());
    cell->setType(reward["Type"].asInt());
    return cell;
}

void ZTempleWindow::showInfo(DataView reply) {
    const DataView board = reply["PalaceInfo"];
    int added = 0;
    for (int index = 0; index < static_cast<int>(board.size()); ++index) {
        if (ZTempleRewardCell* cell = fillSlot(m_filled + index, index, board.at(index))) {
            cell->resetUI();
            ++added;
        }
    }
    // The keeper and the count are set before init, which draws the row from the one and reloads
    // the table by the other.
    m_curNpc = keeperOf(reply["CurNPC"]);
    m_filled += added;
    m_preNpc = m_curNpc;
    init();
    m_endGold = reply["EndGold"].asInt();
    m_pOneKeyLabel->setString(text("ZTMP_ONEKEY_TO_LAST_COST", m_endGold));
}

// Serves both a try and a jump. PalaceInfo is a single dictionary here, not a list; when it is
// absent, only the keeper moves.
void ZTempleWindow::showTry(DataView reply) {
    m_preNpc = m_curNpc;
    m_curNpc = keeperOf(reply["CurNPC"]);
    if (const DataView reward = reply["PalaceInfo"]; reward.isDictionary()) {
        if (ZTempleRewardCell* cell = fillSlot(m_filled, m_filled, reward)) {
            cell->resetUI();
            checkBeadGuide(cell->getKeyId());
            // The text rises from the keeper who gave the reward, which is m_preNpc, since
            // m_curNpc already names the next one.
            showRewardString(m_preNpc, cell->getKeyId());
            ++m_filled;
        }
    }
    checkProgress();
}

// Works out the whole run at once but shows it in steps half a second apart. Three steps play at
// 0, 0.5 and 1 second, and the buttons unlock at 1 second. With ten slots filled and five steps in
// the reply, only two fit and the rest are dropped.
void ZTempleWindow::showOneKey(DataView reply) {
    const DataView steps = reply["PalaceInfo"];
    const DataView keepers = reply["NPCList"];
    int added = 0;
    for (int index = 0; index < static_cast<int>(steps.size()); ++index) {
        // m_filled stays put during the loop because the index already supplies the offset; it is
        // raised once afterwards.
        ZTempleRewardCell* cell = fillSlot(m_filled + index, index, steps.at(index));
        if (!cell) {
            break;
        }
        ++added;
        const int from = m_curNpc;
        // A list of keepers that is too short leaves the player where the last step did.
        const int to = index < static_cast<int>(keepers.size()) ? keeperOf(keepers.at(index)) : m_curNpc;
        m_preNpc = from;
        m_curNpc = to;
        const int itemId = cell->getKeyId();
        // The timed call gets copies of the step's values, since the members will already hold the
        // end of the run when it fires. The Ref keeps the cell alive until then.
        const Ref<ZTempleRewardCell> shown = cell;
        runAction(act::sequence(act::delay(kStepSeconds * static_cast<float>(index)),
                                act::call([this, from, to, itemId, shown] {
                                    checkProgress2(from, to);
                                    showRewardString(from, itemId);
                                    shown->resetUI();
                                })));
    }
    if (added > 0) {
        runAction(act::after(kStepSeconds * static_cast<float>(added - 1), [this] { setTrying(false); }));
    } else {
        m_isTrying = false;
    }
    m_filled += added;
    // The reply's own keeper has the last word over the list. Both members are set alike, so no
    // walk is left pending.
    m_curNpc = m_preNpc = keeperOf(reply["CurNPC"]);
    if (added == 0) {
        // With no step to redraw the row, it is drawn at once. Otherwise resetUI would show the
        // end of the run before it has played.
        resetUI();
    } else {
        // The price is that of the keeper where the run ends.
        updateMoney();
    }
}

void ZTempleWindow::showCollected(DataView reply) {
    // Zeroed before the reload, which then empties all twelve cells through tableCellAtIndex.
    m_filled = 0;
    m_pRewardTable->reloadData(false);
    auto collect = build<ZTempleCollect>();
    collect->initWithGainInfo(reply);
    autorelease(collect)->presentRootLayer(Fade::Yes);
    m_isTrying = false;
}

// Starts one leg of the walk, or ends it when nothing lies ahead. Staying put or being sent back
// is drawn at once by resetUI.
void ZTempleWindow::checkProgress() {
    if (m_preNpc >= m_curNpc) {
        resetUI();
        return;
    }
    ProgressTimer* bar = m_pProgress[static_cast<std::size_t>(std::clamp(m_preNpc, 0, kLastKeeper))];
    bar->setPercentage(0);
    bar->setVisible(true);
    // Longer walks go faster at the start: from keeper 0 to 4 the legs take about 0.15, 0.17, 0.2
    // and 0.3 seconds.
    const float seconds = 0.2F / static_cast<float>(m_curNpc - m_preNpc) + 0.1F;
    bar->runAction(act::sequence(act::progressTo(seconds, kFull), act::call([this] { updateProgress(); })));
}

// Runs when a bar is full: hands the current frame to the next keeper, lights it, and asks
// checkProgress for another leg. The check against the last keeper keeps the index inside the
// arrays.
void ZTempleWindow::updateProgress() {
    if (m_preNpc >= kLastKeeper) {
        resetUI();
        return;
    }
    showFrame(*m_pNpcBg[static_cast<std::size_t>(std::max(m_preNpc, 0))], kStation);
    ++m_preNpc;
    const auto reached = static_cast<std::size_t>(m_preNpc);
    showFrame(*m_pNpcBg[reached], kCurrentStation);
    m_pNpcIcon[reached]->setOpacity(kReached);
    m_pNpcName[reached]->setOpacity(kReached);
    m_pToLastNode->setVisible(m_preNpc != kLastKeeper);
    checkProgress();
}

// One step of a one-key run. It reads no keeper from the members, which are already at the end of
// the run, and avoids resetUI, which would unlock the buttons. The bar takes 0.2 seconds, so it is
// full before the next step begins at 0.5.
void ZTempleWindow::checkProgress2(int from, int to) {
    if (from < to) {
        ProgressTimer* bar = m_pProgress[static_cast<std::size_t>(std::clamp(from, 0, kLastKeeper))];
        bar->setPercentage(0);
        bar->setVisible(true);
        bar->runAction(
            act::sequence(act::progressTo(0.2F, kFull), act::call([this, from, to] { updateProgress2(from, to); })));
    } else if (to < from) {
        showRow(to);
    }
}

void ZTempleWindow::updateProgress2(int from, int to) {
    showFrame(*m_pNpcBg[static_cast<std::size_t>(std::max(from, 0))], kStation);
    showFrame(*m_pNpcBg[static_cast<std::size_t>(to)], kCurrentStation);
    m_pNpcIcon[static_cast<std::size_t>(to)]->setOpacity(kReached);
    m_pNpcName[static_cast<std::size_t>(to)]->setOpacity(kReached);
    m_pToLastNode->setVisible(to != kLastKeeper);
}

void ZTempleWindow::showRewardString(int npc, int itemId) {
    const auto keeper = static_cast<std::size_t>(std::clamp(npc, 0, kLastKeeper));
    const std::string message =
        text("ZTMP_NPC_GIVE", m_pNpcName[keeper]->getString(), ZTempleRewardCell::itemName(itemId));
    auto label = make<ZRichLabelTTF2>(message, "Arial-BoldMT", 12);
    label->setColor(ZTempleRewardCell::getColorFromPropId(itemId));
    label->setStroke(colors::kBlack, 0.5F, 255);
    label->setTag(kRewardTextTag);
    const Sprite& station = *m_pNpcBg[keeper];
    // The station and the label have different parents, so the centre goes through world
    // coordinates into those of the layout root.
    const Rect box = station.getWorldBox();
    Point place = box.center();
    if (keeper == 0) {
        // The first keeper stands at the edge, so its text starts there instead of centring.
        label->setAnchor({0, 0});
    }
    // A long text stays on the screen, however near the edge its keeper stands.
    Point local = getLayoutRoot()->toLocal(place);
    const float width = label->getContentSize().width;
    const float left = local.x - width * label->getAnchor().x;
    // Pushes the text right if it starts before 4 and left if it ends after 476. A centred text
    // 200 wide at x 50 starts at -50, so it moves by 54 to x 104. The anchor must be settled
    // before this.
    local.x += std::max(kEdge - left, 0.0F) - std::max(left + width - (kDesignWidth - kEdge), 0.0F);
    label->setPosition(local);
    // The rise and the wait plus fade both last 1.5 seconds; the label then removes itself.
    label->runAction(act::parallel(act::moveBy(1.5F, {0, kRewardTextRise}),
                                   act::sequence(act::delay(1), act::fadeOut(0.5F), act::removeSelf())));
    getLayoutRoot()->addChild(label, kRewardTextZ);
}

// Called for single tries only; a stone won in a one-key run does not start the guide.
void ZTempleWindow::checkBeadGuide(int itemId) {
    if (!isStone(itemId)) {
        return;
    }
    startGuide(this, {kBeadGuide, 1, true, [this](GuideScript& s) { s.chat(1).click(2, m_pBtnShop).remove(); }});
}

} // namespace game
