/*
 * Lists what the player can still do today, one row per activity, with a button that leads there.
 * The window first shows what the shared ZAssistData already holds, then polls the server when
 * presented and rebuilds the rows from the reply. needShow decides which activities get a row, and
 * the cell writes its own text and glow from ZAssistData, ZActiveData and the bag. A tap goes from
 * the cell's checkTouch through its delegate to onCellClick, which opens the matching screen.
 */
#include "game/account/assistant/ZAssistWindow.h"

#include "game/account/AccountScreens.h"
#include "game/account/assistant/ZAssistData.h"
#include "game/account/city/CityTags.h"
#include "game/common/ZActiveData.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/dialogs/BuyAttempts.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/modes/ModeScreens.h"
#include "game/shop/ShopScreens.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZAssistCell> kRegisteredCell;
const Registered<ZAssistWindow> kRegistered;
/// The assistant comes and goes without a fade.
const screens::Opener kOpener(screens::Assistant, [](screens::Opening how) {
    ZAssistWindow* window = autorelease(build<ZAssistWindow>());
    // Replace puts the assistant in the place of the current root layer; any other way of opening
    // presents it.
    if (how == screens::Opening::Replace) {
        window->replaceRootLayer(Fade::No);
    } else {
        window->presentRootLayer(Fade::No);
    }
});

constexpr float kTipSeconds = 10;
// The peach row counts down in seconds, so its text is renewed once a second.
constexpr float kPeachRefresh = 1;
/// Before it opens a screen that does not take its place.
constexpr float kLeaveDelay = 0.3F;
constexpr int kSecondsAnHour = 3600;
constexpr int kHoursADay = 24;

struct Keys {
    AssistType type;
    std::string_view title;
    std::string_view button;
};

// The order here is the order of the rows in the window. A type without an entry gets no row,
// since initList walks this table, and its title and button text come out empty.
constexpr Keys kKeys[] = {
    {AssistType::Peach, "ZASSIST_GO_PEACH", "ZASSIST_GO_PEACH"},
    {AssistType::Friends, "ZCOM_FRIEND", "ZASSIST_GO_FRIEND"},
    {AssistType::Ladder, "ZCOM_LADDER", "ZASSIST_GO_LADDER"},
    {AssistType::Hell, "ZCOM_HELL", "ZASSIST_GO_HELL"},
    {AssistType::Heaven, "ZCOM_HEAVEN", "ZASSIST_GO_HEAVEN"},
    {AssistType::Dungeons, "ZCOM_DUNGON", "ZASSIST_GO_DUNGON"},
    {AssistType::Campaign, "ZCOM_LEVEL", "ZASSIST_GO_LEVEL"},
    {AssistType::BuyEnergy, "ZASSIST_BUY_POWER", "ZASSIST_GO_BUY"},
    {AssistType::MoneyTree, "ZCOM_TREE", "ZASSIST_GO_TREE"},
};

// Null for a type that the table lacks; both callers turn that into an empty string.
const Keys* keysOf(AssistType type) {
    for (const Keys& keys : kKeys) {
        if (keys.type == type) {
            return &keys;
        }
    }
    return nullptr;
}

bool isOpen(city::Tag building) {
    return ZPlayer::currPlayer()->isFunctionOpen(building);
}

} // namespace

std::string getAssistTitleStr(AssistType type) {
    const Keys* keys = keysOf(type);
    return keys ? text(keys->title) : std::string();
}

std::string getAssistBtnStr(AssistType type) {
    const Keys* keys = keysOf(type);
    return keys ? text(keys->button) : std::string();
}

ZAssistCell::ZAssistCell() {
    bind("m_pTitle", m_pTitle);
    bind("m_pDesc", m_pDesc);
    bind("m_pBtn1", m_pBtn1);
    load("AssistCell.ccbi", {"ui2/assist960.plist"});
}

void ZAssistCell::resetUI() {
    ZUIHelper::setButtonString(getAssistBtnStr(m_type), m_pBtn1);
    m_pTitle->setString(getAssistTitleStr(m_type));
    // The cell may have shown the peach row before, so its timer is stopped first and started
    // again only for that type.
    unschedule("updateStr");
    if (m_type == AssistType::Peach) {
        schedule("updateStr", kPeachRefresh, [this] { updateStr(); });
    }
    const ZAssistData& data = *ZAssistData::getInstance();
    bool glowing = false;
    switch (m_type) {
    case AssistType::Peach:
        glowing = ZActiveData::getInstance()->canEatPeach();
        break;
    case AssistType::Friends:
        glowing = data.friends.accept > 0;
        break;
    case AssistType::Ladder:
        glowing = data.ladder.battlesLeft > 0;
        break;
    case AssistType::Hell:
        glowing = data.hell.battlesLeft > 0;
        break;
    // The remaining types never glow, even when something is left to do in them.
    default:
        break;
    }
    // Takes off whatever glow the last fill left before this one decides anew.
    ZUIHelper::removeUIAnimByTag(m_pBtn1, glow::kAttentionTag);
    setGlow(m_pBtn1, glowing, glow::kButton, glow::kAttentionTag);
    // Must follow the scheduling above: when the peach time is over, updateStr stops the timer,
    // and a timer started afterwards would keep running.
    updateStr();
}

// Runs on every fill of the cell, and once a second for the peach row while its time is not over.
void ZAssistCell::updateStr() {
    const ZAssistData& data = *ZAssistData::getInstance();
    const ZActiveData& events = *ZActiveData::getInstance();
    switch (m_type) {
    case AssistType::Peach: {
        const ZActiveData::PeachTime peach = events.getPeachTime();
        // A countdown that has run below zero shows as 0:0:0. For example, 3725 seconds give 1
        // hour, 2 minutes and 5 seconds.
        const int seconds = std::max(peach.seconds, 0);
        const int hours = seconds / kSecondsAnHour;
        const int minutes = seconds % kSecondsAnHour / 60;
        switch (peach.state) {
        case ZActiveData::PeachState::Over:
            m_text = text("ZASSIST_PEACH_PASS");
            // The text no longer changes from here on, so the timer ends; the next resetUI of a
            // peach row starts it again.
            unschedule("updateStr");
            break;
        case ZActiveData::PeachState::Waiting:
            m_text = text("ZASSIST_PEACH_WAIT", hours, minutes, seconds % 60);
            break;
        case ZActiveData::PeachState::Open:
            m_text = text("ZASSIST_PEACH_EAT_TIMER", hours, minutes, seconds % 60);
            break;
        }
        break;
    }
    case AssistType::Friends:
        m_text = text("ZASSIST_GOT_POWER", data.friends.maxAccept, data.friends.accept);
        break;
    case AssistType::Ladder:
        m_text = text("ZASSIST_LADDER_CHLG_NUM", data.ladder.battlesLeft);
        break;
    case AssistType::Hell:
        m_text = text("ZASSIST_HELL_CHLG_NUM", data.hell.battlesLeft);
        break;
    case AssistType::Heaven:
        m_text = text("ZASSIST_HEAVEN_FREE_RESET", data.heaven.freeResets);
        break;
    case AssistType::Dungeons: {
        std::string names;
        for (const ZAssistData::CopyData& dungeon : data.dungeons) {
            // The first name goes in bare and later ones with a comma before them, so "A" and "B"
            // become "A, B".
            names += names.empty() ? dungeon.name : fmt::format(", {}", dungeon.name);
        }
        m_text = fmt::format("{}: {}{}", text("ZCOM_DUNGON"), names, text("ZASSIST_OPENING"));
        break;
    }
    case AssistType::Campaign:
        m_text = text("ZASSIST_LEVEL_CUR_STAR", data.campaign.stars);
        break;
    case AssistType::BuyEnergy: {
        const ZUserBag* bag = ZUserBag::getInstance();
        m_text = text("ZASSIST_BUY_POWER_INFO", attemptsLeft(bag->getActBuyNum(), bag->getMaxActBuyNum()));
        break;
    }
    case AssistType::MoneyTree: {
        // Whole hours, rounded down, with a negative time taken as 0.
        const int hours = std::max(events.getTreeRemainSecond(), 0) / kSecondsAnHour;
        const ZActiveData::Info& info = events.getInfo();
        // The current level counts as one of those left: level 8 of 10 gives 3, and level 10 of 10
        // still gives 1. The sum is done in 64 bits so that it cannot overflow.
        const int levelsLeft = toInt(std::int64_t{info.treeMaxLv} - info.treeLv + 1);
        // From 24 hours on only whole days are told, so 100 hours read as 4 days and the other 4
        // hours are dropped; 23 hours stay 23.
        m_text = hours >= kHoursADay ? text("ZASSIST_TREE_DIE_DAY", levelsLeft, hours / kHoursADay)
                                     : text("ZASSIST_TREE_DIE_HOUR", levelsLeft, hours % kHoursADay);
        break;
    }
    }
    m_pDesc->setString(m_text);
}

// Returns true whether or not the button was hit; the tap itself is reported through the delegate,
// and only while that still exists.
bool ZAssistCell::checkTouch(const Touch& touch) {
    if (m_pBtn1->isVisible() && m_pBtn1->isTouchInside(touch) && m_delegate) {
        ZWindow::playButtonSound();
        m_delegate->onCellClick(this);
    }
    return true;
}

ZAssistWindow::ZAssistWindow() {
    bind("m_pTip", m_pTip);
    bind("m_pZixia", m_pZixia);
    bind("m_pBtn1", m_pBtn1);
    m_list.bindTo(*this, "m_pCellTable");
    m_list.onFill([this](ZAssistCell& cell, const AssistType& type, int) {
        cell.setCellType(type);
        cell.setCellDelegate(this);
        // Reads the type set above, so it has to be the last call.
        cell.resetUI();
    });
    on("onBtnSupport", [] {
        playButtonSound();
        CrossDelegate::ShowHelp();
    });
    on("onBtnTipClick", [this] {
        playButtonSound();
        changeTip();
    });
    load("AssistMain.ccbi", {"ui2/assist960.plist"});
    onSuccess(ActionId::PollAssistant, &ZAssistWindow::notifyMsg);
    // Writes to m_pTip, which is null until the layout has been loaded.
    changeTip();
    initList();
}

void ZAssistWindow::onPresented() {
    // Starts the per-frame update that turns the tips over.
    scheduleUpdate();
    post(ActionId::PollAssistant);
}

void ZAssistWindow::update(float dt) {
    // Adds up frame times until ten seconds have passed. A tap on the tip also goes through
    // changeTip, so it restarts the wait.
    m_tipSeconds += dt;
    if (m_tipSeconds >= kTipSeconds) {
        changeTip();
    }
}

void ZAssistWindow::changeTip() {
    m_pTip->setString(ZTips::roll());
    m_tipSeconds = 0;
}

void ZAssistWindow::notifyMsg(DataView reply) {
    // The shared data must be renewed first, because needShow and the cells read it while the list
    // is rebuilt. Rows can appear or vanish with the reply.
    ZAssistData::getInstance()->ParseData(reply);
    initList();
}

bool ZAssistWindow::needShow(AssistType type) {
    switch (type) {
    case AssistType::Peach:
        // The row stays while the peach time is awaited or open, and is left out once it is over.
        return ZActiveData::getInstance()->getPeachTime().state != ZActiveData::PeachState::Over;
    case AssistType::Ladder:
        return isOpen(city::kArena);
    case AssistType::Hell:
        return isOpen(city::kHellTower);
    case AssistType::Heaven:
        // An open building is not enough here: the server's summary must also give a MaxID of at
        // least 1, so the row is missing until that has arrived.
        return ZAssistData::getInstance()->heaven.maxId >= 1 && isOpen(city::kHeavenTower);
    case AssistType::Dungeons:
        return isOpen(city::kDungeons) && !ZAssistData::getInstance()->dungeons.empty();
    case AssistType::MoneyTree:
        return ZActiveData::getInstance()->HasTree();
    // These three rows have no condition, so the list is never empty.
    case AssistType::Friends:
    case AssistType::Campaign:
    case AssistType::BuyEnergy:
        return true;
    }
    // Reached only by a value that no case names; such a type is not shown.
    return false;
}

void ZAssistWindow::initList() {
    std::vector<AssistType> shown;
    for (const Keys& keys : kKeys) {
        if (needShow(keys.type)) {
            shown.push_back(keys.type);
        }
    }
    m_list.show(std::move(shown));
}

void ZAssistWindow::onCellClick(ZTableViewCell* node) {
    // The delegate interface passes the base cell, and the type of activity is known only to
    // ZAssistCell.
    auto* cell = dynamic_cast<ZAssistCell*>(node);
    if (!cell) {
        return;
    }
    using screens::Opening;
    switch (cell->getCellType()) {
    case AssistType::Peach:
    case AssistType::MoneyTree:
        screens::open(screens::Activities, Opening::Replace);
        break;
    case AssistType::Friends:
        screens::open(screens::LineFriends, Opening::Replace);
        break;
    case AssistType::Ladder:
        // This screen is opened without Replace, so the assistant has to dismiss itself; the delay
        // keeps it up for 0.3 seconds while the other one opens. The campaign does the same.
        dismissLater(Fade::No, kLeaveDelay);
        screens::open(screens::WeeklyBattles);
        break;
    case AssistType::Hell:
        screens::open(screens::HellTower, Opening::Replace);
        break;
    case AssistType::Heaven:
        screens::open(screens::HeavenTower, Opening::Replace);
        break;
    case AssistType::Dungeons:
        screens::open(screens::Dungeons, Opening::Replace);
        break;
    case AssistType::Campaign:
        dismissLater(Fade::No, kLeaveDelay);
        screens::open(screens::ChapterMap);
        break;
    case AssistType::BuyEnergy:
        // Opens no screen from here and does not dismiss the assistant, unlike the other rows.
        ZCommonErrorProcess::getInstance()->AddEnergy();
        break;
    }
}

} // namespace game
