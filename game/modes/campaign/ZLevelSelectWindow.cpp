/*
 * Runs the screen of one chapter: a strip of stages, the details of the selected one, and the
 * battle and sweep requests for it. The selection lives in m_chapter, m_level and m_difficulty,
 * and getSelectedMapId turns the three into the map id that the stage tables, the replay list and
 * the battle request use. setChapterIndex only stores a choice; the next resetUI resolves it,
 * derives the difficulty and redraws everything. Replies come back through the handlers set in the
 * constructor: bought energy and sweeps end in resetUI, while a started battle is handed to
 * ZBattleController.
 */
#include "game/modes/campaign/ZLevelSelectWindow.h"

#include "game/battle/cards/ZCardSelectCell.h"
#include "game/battle/cards/ZMagicSelectCell.h"
#include "game/battle/playback/ZBattleController.h"
#include "game/battle/reward/ZBattleReward.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/config/ModeTables.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/loading/ZLoadingWindow.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/DropContent.h"
#include "game/modes/campaign/DeckTips.h"
#include "game/modes/campaign/StageStories.h"
#include "game/modes/campaign/ZLevelRestore.h"
#include "game/modes/campaign/ZLevelVideoWindow.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <numeric>

namespace game {
namespace {

const Registered<ZLevelSelectWindow> kRegistered;

constexpr Size kCellSize{100, 120};
/// The last stage that is in view without scrolling, and how far the list moves for each one after it.
constexpr int kLastLevelInView = 4;
constexpr float kScrollPerLevel = 110;

constexpr Color kLockedTab{0x7F, 0x85, 0x89};
constexpr Color kOpenTab{0xF9, 0xBB, 0x6A};
constexpr Color kSelectedTab{0xDF, 0xFE, 0x00};

// Reward ids up to 9000 are cards and those from 9001 to 10000 are magics. Anything above 10000 is
// a fragment, which showReward first maps back to a whole id.
constexpr int kLastCardId = 9000;
constexpr int kLastWholeItemId = 10000;
constexpr float kRewardX = -12;

} // namespace

// Outlets and handlers are registered before the layout is loaded under the same names. The list's
// direction is set after the load, when its table is there to be reached.
ZLevelSelectWindow::ZLevelSelectWindow() {
    bind("m_pSalary", m_pSalary);
    bind("m_pProgress", m_pProgress);
    bind("m_pActive", m_pActive);
    bind("m_pActiveCost", m_pActiveCost);
    bind("m_pLevelSalary", m_pLevelSalary);
    bind("m_pPassContidtion", m_pPassContidtion);
    bind("m_pRewardNode", m_pRewardNode);
    bind("m_pRewardIcon", m_pRewardIcon);
    for (int index = 0; index < campaign::kMaxDifficulties; ++index) {
        bind(fmt::format("m_pSubLevelBtn[{}]", index), m_pSubLevelBtn[index]);
        bind(fmt::format("m_pSubLevelCheck[{}]", index), m_pSubLevelCheck[index]);
    }
    bind("m_pBtnWipOut", m_pBtnWipOut);
    bind("m_pBtnBattle", m_pBtnBattle);
    bind("m_pBtnAdd", m_pBtnAdd);
    bind("m_pPassNode", m_pPassNode);
    bind("m_pInfoNode", m_pInfoNode);
    m_levels.bindTo(*this, "m_pLevelTable");
    m_levels.setCellSize(kCellSize);
    // The cells read m_chapter and m_level at the moment they are filled, so a changed selection
    // becomes visible only when resetUI shows the list again.
    m_levels.onFill(
        [this](ZLevelSelectCell& cell, int level, int) { cell.resetUI(m_chapter, level, level == m_level); });
    m_levels.onTap([this](ZLevelSelectCell&, int level, int) { onLevelTouched(level); });
    on("onLevelHelperClick", &ZLevelSelectWindow::onLevelHelperClick);
    on("onBeginBatlleClick", &ZLevelSelectWindow::onBeginBatlleClick);
    on("onWipeOutClick", &ZLevelSelectWindow::onWipeOutClick);
    // The tabs only indicate, and are never enabled.
    on("onSubLevelClick", [] {});
    load("LevelSelect.ccbi", {campaign::kSheet});
    m_levels.getTable()->setDirection(ScrollDirection::Horizontal);

    onSuccess(ZLevelRequest::kEnergyBought, &ZLevelSelectWindow::resetUI);
    onSuccess(ZLevelRequest::kSwept, &ZLevelSelectWindow::showSweep);
    onSuccess(ZBattleRequest::kStarted, &ZLevelSelectWindow::startBattle);
    for (const std::string_view reply :
         {ZLevelRequest::kEnergyBought, ZLevelRequest::kSwept, ZBattleRequest::kStarted}) {
        // onBeginBattleOK raises the loading window before it posts, so a failed reply has to take
        // it down again or the player would be stuck behind it.
        onFailure(reply, [] { ZLoadingWindow::getInstance()->end(); });
    }
    observe("GhostMeet", [](Object* ghost) { screens::openGhostMeet(ghost); });
}

ZLevelSelectWindow::~ZLevelSelectWindow() {
    dropContent(*this);
}

void ZLevelSelectWindow::init() {
    ZLayerWithConfigButton::init();
    ZUIHelper::playUIAnima("ui_gk_button2_a", m_pBtnBattle);
}

// Nothing is redrawn here. Without a level, the 0 in m_level is only a placeholder until resetUI
// replaces it with the last opened stage.
void ZLevelSelectWindow::setChapterIndex(int chapter, std::optional<int> level) {
    m_chapter = chapter;
    m_level = level.value_or(0);
    m_selectsLastOpened = !level;
}

int ZLevelSelectWindow::getSelectedMapId() const {
    return ZUserMap::indexToMapId(m_chapter, m_level, m_difficulty);
}

// The order matters: the stage is settled first, then the difficulty that depends on it, and only
// then the details and the list that read both.
void ZLevelSelectWindow::resetUI() {
    const ZUserMap* map = ZUserMap::getInstance();
    // The flag is used up by the first refresh. Later ones, after a tap, a sweep or bought energy,
    // keep the stage the player has selected.
    const bool selectsAnew = std::exchange(m_selectsLastOpened, false);
    if (selectsAnew) {
        m_level = map->levelLastOpenedIndex(m_chapter);
    }
    m_difficulty = map->subDiffOpenedLastIndex(m_chapter, m_level);
    resetSubUI();

    std::vector<int> levels(ZUserMap::levelCount(m_chapter));
    std::iota(levels.begin(), levels.end(), 0);
    m_levels.show(std::move(levels), false);
    if (selectsAnew && m_level > kLastLevelInView) {
        // The offset grows to the left with the stage's index: for index 6 it is 110 * (4 - 6) =
        // -220, and for index 5 it is -110.
        m_levels.getTable()->setContentOffset({kScrollPerLevel * static_cast<float>(kLastLevelInView - m_level), 0});
    }

    showNumber(*m_pSalary, campaign::getSalary(m_chapter));
    m_pActive->setString(energyText());
    m_pProgress->setString(campaign::getStarsText(m_chapter));
    // The chapter's name is stored with its stages, so it is read from the first stage at the
    // first difficulty.
    setTitle(ZLevel::levels[ZUserMap::indexToMapId(m_chapter, 0, 0)].chapterName);

    // Sweeping needs one passed difficulty, while fighting stays possible until all are passed.
    // With 1 of 3 passed both buttons show; with 3 of 3 the battle button and the info node give
    // way to the pass node.
    const int passed = map->subDiffPassedCount(m_chapter, m_level);
    const bool isCleared = passed >= ZUserMap::subDiffCount(m_chapter, m_level);
    m_pBtnWipOut->setVisible(passed > 0);
    m_pBtnBattle->setVisible(!isCleared);
    m_pInfoNode->setVisible(!isCleared);
    m_pPassNode->setVisible(isCleared);
}

// New user data can change the energy, and with it the mark on the stage's cost, so both are drawn
// again. The selection and the list stay as they are.
void ZLevelSelectWindow::notifyUserInfo(DataView userInfo) {
    ZLayerWithConfigButton::notifyUserInfo(userInfo);
    m_pActive->setString(energyText());
    resetSubUI();
}

// Draws the part that depends on the selected stage. Tabs beyond the stage's number of
// difficulties are hidden, and each check mark starts hidden until showDifficulty decides on it.
void ZLevelSelectWindow::resetSubUI() {
    const int count = ZUserMap::subDiffCount(m_chapter, m_level);
    for (int index = 0; index < campaign::kMaxDifficulties; ++index) {
        m_pSubLevelBtn[index]->setVisible(index < count);
        m_pSubLevelCheck[index]->setVisible(false);
        if (index < count) {
            showDifficulty(index, count);
        }
    }
    const ZLevel& stage = ZLevel::levels[getSelectedMapId()];
    showNumber(*m_pLevelSalary, stage.salary);
    showNumber(*m_pActiveCost, stage.energyCost);
    // This is the same comparison that onBeginBattleOK uses to refuse a battle, so the mark and
    // the refusal agree. Energy equal to the cost is enough.
    ZUIHelper::markShort(m_pActiveCost, ZUserBag::getInstance()->getActive() < stage.energyCost);
    m_pPassContidtion->setString(stage.passCondition);
    showReward(stage.rewardItem);
}

void ZLevelSelectWindow::showDifficulty(int index, int count) {
    const int mapId = ZUserMap::indexToMapId(m_chapter, m_level, index);
    const bool isPassed = ZUserMap::getInstance()->isMapIdPassed(mapId);
    const bool isLocked = !ZUserMap::getInstance()->isMapIdOpened(mapId);
    // The last difficulty loses its highlight once it is passed, as nothing is left to fight. With
    // a count of 3 and m_difficulty 2, tab 2 is highlighted while unpassed and plain afterwards.
    const bool isSelected = !isLocked && index == m_difficulty && !(isPassed && index == count - 1);

    Button* tab = m_pSubLevelBtn[index];
    // The tab stays disabled, so its colour and background have to be set for the Disabled state
    // to be seen at all.
    tab->setEnabled(false);
    tab->setTitleColorForState(isLocked ? kLockedTab : isSelected ? kSelectedTab : kOpenTab, ControlState::Disabled);
    tab->setBackgroundSpriteFrameForState(
        ZPlistManager::getInstance()->spriteFrameWithName(isSelected ? "gk_tab.png" : "normal_alpha_hd.png"),
        ControlState::Disabled);

    // One sprite serves two purposes: a mark on a passed difficulty and a reward picture on a
    // locked one that has a reward. An open, unpassed tab also gets the mark's frame here, but the
    // next line hides it.
    showFrame(*m_pSubLevelCheck[index], isLocked ? "gk_reward2.png" : "gk_mark.png");
    m_pSubLevelCheck[index]->setVisible(isPassed || (isLocked && ZLevel::levels[mapId].rewardItem > 0));
}

// An id of 0 or less means that the stage has no reward. The old cell is removed before that
// check, so the reward of the previous stage never lingers.
void ZLevelSelectWindow::showReward(int itemId) {
    m_pRewardIcon->setVisible(itemId > 0);
    m_pRewardNode->setVisible(itemId > 0);
    m_pRewardNode->removeAllChildren();
    if (itemId <= 0) {
        return;
    }
    const bool isFragment = itemId > kLastWholeItemId;
    // A fragment's id is the whole id with one more digit at the end: 10015 gives card 1001, and
    // 90015 gives 9001, which lands in the magic branch below.
    const int wholeId = isFragment ? itemId / 10 : itemId;
    Ref<Node> shown;
    if (wholeId > kLastCardId) {
        const auto cell = ZCellHelper::popCell<ZMagicSelectCell>();
        cell->setUserMagic(ZUserMagicObject::create(wholeId, 0));
        cell->resetUI();
        shown = cell;
    } else {
        const auto cell = ZCellHelper::popCell<ZCardSelectCell>();
        cell->setUserCard(ZUserCardObject::create(wholeId, 0));
        cell->setFrag(isFragment);
        cell->resetUI();
        shown = cell;
    }
    shown->setPositionX(kRewardX);
    m_pRewardNode->addChild(shown);
}

// Guides and stories start only when the layer arrives in a window; a null window is ignored.
void ZLevelSelectWindow::didMoveToWindow(Node* window) {
    if (window) {
        startDueGuide();
    }
}

// At most one of three things starts, in this order: the first due lesson from the hooks, the
// guide for buying energy, or the chapter's stage story. Each is tried only if the one before it
// did not start.
void ZLevelSelectWindow::startDueGuide() {
    using campaign::isBetween;
    const auto toBattle = [this](GuideScript& s) { s.click(8, m_pBtnBattle, GuideScript::kWideMargin); };
    const auto toDeck = [this](GuideScript& s) { s.chat(1, 2).click(3, m_pBtnCardGroup).remove(); };
    const auto toCity = [this](GuideScript& s) { s.chat(1, 6).remove().call([this] { dismissAllLayers(Fade::Yes); }); };
    const std::initializer_list<GuideHook> hooks = {
        {lessons::kFirstChapter, 8, isGuidePassed(lessons::kFirstChapter, 7), toBattle},
        {lessons::kFirstDeck, 1, isGuidePassed(lessons::kFirstBattle, 15) && isBetween(1011, 1021), toDeck},
        {lessons::kFirstDeck, 18, isGuidePassed(lessons::kFirstDeck, 17), [](GuideScript& s) { s.chat(18); }},
        {lessons::kNewCard, 1, isBetween(1021, 1031), toDeck},
        {lessons::kToForge, 1, isBetween(3031, 3041), toCity},
    };
    if (!startFirstGuide(this, hooks) && !ZUIHelper::checkBuyActiveGuide(this, m_pBtnAdd)) {
        campaign::startStageStory(this, m_chapter);
    }
}

void ZLevelSelectWindow::onBackClick() {
    // Going back takes this window off the stack, which may hold its last count.
    const Ref<Object> self = this;
    ZLayerWithConfigButton::onBackClick();
    ZRestoreCenter::getInstance()->pop();
}

// The first tap selects a stage and a second one goes to battle. The exchange yields the old
// index: with stage 2 selected, a tap on 2 fights, while a tap on 3 stores 3 and redraws. A locked
// stage returns before the selection is touched.
void ZLevelSelectWindow::onLevelTouched(int level) {
    if (!ZUserMap::getInstance()->isLevelOpened(m_chapter, level)) {
        return;
    }
    if (std::exchange(m_level, level) == level) {
        onBeginBatlleClick();
    } else {
        resetUI();
    }
}

void ZLevelSelectWindow::onLevelHelperClick() {
    playButtonSound();
    ZLevelVideoWindow::open(getSelectedMapId());
}

// If there is a deck tip for the chapter, it is put to the player first: OK opens the deck window,
// and the other answer goes on to the battle.
void ZLevelSelectWindow::onBeginBatlleClick() {
    playButtonSound();
    const std::string_view tip = campaign::takeDeckTip(m_chapter);
    if (tip.empty()) {
        onBeginBattleOK();
    } else {
        ZMessageBox::confirm(
            this, text(tip), {}, [this] { onCardGroupClick(); }, [this] { onBeginBattleOK(); });
    }
}

// Tapping the selected stage in the list leads here even when the battle button is hidden, so a
// passed or locked map has to be turned away here as well.
void ZLevelSelectWindow::onBeginBattleOK() {
    const int mapId = getSelectedMapId();
    const ZUserMap* map = ZUserMap::getInstance();
    if (!map->isMapIdOpened(mapId) || map->isMapIdPassed(mapId)) {
        return;
    }
    if (ZUserBag::getInstance()->getActive() < ZLevel::levels[mapId].energyCost) {
        ZCommonErrorProcess::getInstance()->showNeedEnergy();
        return;
    }
    ZLoadingWindow::getInstance()->start();
    post(ZBattleRequest::create(ZBattleType::Start, {{"MapID", mapId}}));
}

// The map id comes from the parameters of the request that was answered, not from the current
// selection, so the battle, its restore entry and the boss flag belong together.
void ZLevelSelectWindow::startBattle(const Reply& reply) {
    const int mapId = reply.getParam()["MapID"].asInt();
    const int chapter = ZUserMap::mapIdToChapterIndex(mapId);
    // The last stage of a chapter is its boss: with 10 stages that is index 9, since 9 + 1 equals
    // 10.
    const bool isBoss = ZUserMap::levelCount(chapter) == ZUserMap::mapIdToLevelIndex(mapId) + 1;
    ZRestoreCenter::getInstance()->push(make<ZLevelRestore>(this, mapId));
    ZBattleController::getInstance()->setLevelID(mapId);
    ZBattleController::getInstance()->startBattle(reply.getResult(), isBoss);
}

// Sweeps the hardest passed difficulty, not the selected one. With two passed the index is 1. The
// index cannot be used with none passed, and resetUI hides the button in that case.
void ZLevelSelectWindow::onWipeOutClick() {
    playButtonSound();
    const int hardestPassed = ZUserMap::getInstance()->subDiffPassedCount(m_chapter, m_level) - 1;
    post(ZLevelRequest::create(ZLevelType::Sweep,
                               {{"MapID", ZUserMap::indexToMapId(m_chapter, m_level, hardestPassed)}}));
}

void ZLevelSelectWindow::showSweep(const Reply& reply) {
    // A ghost announces itself, and its window takes the place of the rewards.
    if (!reply["Thief"]) {
        present<ZBattleReward>(reply["Reward"], true)->setHeadline(text("ZLV_WIPE_OUT"));
    }
    resetUI();
}

} // namespace game
