/*
 * Shows the achievement table by tab, with the player's progress in each row. Presenting the
 * window posts the list request, and the reply goes to notifyMsg, which stores the counters,
 * rebuilds the results and marks the finished ones. changeType then picks the rows of the current
 * tab, and the fill callback hands a cell its table entry and result before the cell draws itself.
 * Cells keep copies of the results, so new progress reaches the screen through a reload of the
 * list.
 */
#include "game/account/achievements/ZAchieveMain.h"

#include "game/account/AccountScreens.h"
#include "game/account/achievements/AchievementActions.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/ui/Pictures.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZAchieveCell> kRegisteredCell;
const Registered<ZAchieveMain> kRegistered;
const screens::Opens<ZAchieveMain> kOpens(screens::Achievements);

/// The counters of the reply that the kinds of achievement are held against.
constexpr std::pair<int, std::string_view> kCounters[] = {
    {201, "Map"},   {301, "MNum"}, {401, "CEarth"},   {402, "CWater"},   {403, "CFire"},
    {404, "CWood"}, {405, "CNum"}, {601, "LdWinNum"}, {602, "LdConNum"}, {1201, "PVPWinNum"},
};

constexpr Color kOpenDescription{127, 133, 137};
constexpr Size kNameSize{80, 50};

// Empty for a kind without a counter; initList then leaves NeedCount at 0 and the row shows no
// progress.
std::string_view counterOf(int kind) {
    for (const auto& [counted, name] : kCounters) {
        if (counted == kind) {
            return name;
        }
    }
    return {};
}

} // namespace

ZAchieveCell::ZAchieveCell() {
    bind("m_pName", m_pName);
    bind("m_pDesc", m_pDesc);
    bind("m_pMoney", m_pMoney);
    bind("m_pMoneyCount", m_pMoneyCount);
    bind("m_pOther", m_pOther);
    bind("m_pReward", m_pReward);
    bind("m_pHasFinished", m_pHasFinished);
    bind("m_pBtn1", m_pBtn1);
    bind("m_pBg", m_pBg);
    load("AchieveCell.ccbi", {"ui/vip960.plist"});
    // The bound pointers are null until load has run, so the label can be set up only after it.
    m_pName->setDimensions(kNameSize);
    m_pName->setVerticalAlignment(VerticalAlignment::Center);
}

void ZAchieveCell::resetUI() {
    if (!m_item) {
        return;
    }
    m_pName->setString(m_item->name);
    auto* gray = dynamic_cast<ZGrayProtocol*>(m_pName);
    const bool finished = m_result.Status == 1;
    if (gray) {
        gray->setBlack(!finished);
    }
    m_pReward->setVisible(!finished);
    m_pHasFinished->setVisible(finished);
    m_pBtn1->setEnabled(false);
    m_pBtn1->setVisible(false);
    if (finished) {
        m_pDesc->setColor({255, 255, 255});
    } else {
        // Both branches set the color, so a cell filled again for another achievement does not
        // keep the old one.
        m_pDesc->setColor(kOpenDescription);
        const bool hasMoney = m_item->money.id != 0 && m_item->money.count != 0;
        m_pMoney->setVisible(hasMoney);
        m_pMoneyCount->setVisible(hasMoney);
        if (hasMoney) {
            showFrame(*m_pMoney, ZGameConfig::getItemIcon(m_item->money.id));
            m_pMoneyCount->setString(fmt::format("x{}", m_item->money.count));
        }
        const bool hasOther = m_item->item.id != 0;
        m_pOther->setVisible(hasOther);
        if (hasOther) {
            m_pOther->setString(fmt::format("{}x{}", ZGameConfig::getItemName(m_item->item.id), m_item->item.count));
        }
    }
    // With 12 of 50 reached, the text ends in "(12/50)". A NeedCount of 0 means there is nothing
    // to count, so the description stands alone.
    if (!finished && m_result.NeedCount >= 1) {
        m_pDesc->setString(fmt::format("{} ({}/{})", m_item->description, m_result.CurrCount, m_result.NeedCount));
    } else {
        m_pDesc->setString(m_item->description);
    }
}

bool ZAchieveCell::checkTouch(const Touch& touch) {
    if (m_pBtn1->isVisible() && m_pBtn1->isEnabled() && m_pBtn1->isTouchInside(touch) && m_delegate) {
        m_delegate->onCellClick(this);
    }
    return true;
}

ZAchieveMain::ZAchieveMain() {
    bind("m_pCount", m_pCount);
    bindWith<Node>("m_pGroudNode", [this](Node* tabs) {
        for (int tag = 0; tag < kTabs; ++tag) {
            // The tabs are the children tagged 0 to 5. A tag without a Button leaves a null here,
            // which resetUI skips.
            m_tabs[static_cast<std::size_t>(tag)] = dynamic_cast<Button*>(tabs->childByTag(tag));
        }
    });
    m_list.bindTo(*this, "m_pTable");
    m_list.onFill([this](ZAchieveCell& cell, const ZAchieve* const& item, int) {
        cell.setAchieveItem(item);
        cell.setResult(getResult(item->id));
        cell.setDelegate(this);
        // Comes last because it draws from the item and the result set just above.
        cell.resetUI();
    });
    on("onTypeClick", [this](int tag) {
        playButtonSound();
        changeType(tag);
        resetUI();
    });
    load("AchieveMain.ccbi", {"ui/vip960.plist"});
    onSuccess(AchievementAction::ListAchievements, &ZAchieveMain::notifyMsg);
    if (m_tabs[0]) {
        m_tabs[0]->setEnabled(false);
    }
    // The list stays empty until the server has told the progress.
    resetUI();
}

void ZAchieveMain::onPresented() {
    post(AchievementAction::ListAchievements);
}

void ZAchieveMain::onCellClick(ZTableViewCell*) {}

AchieveItemResult ZAchieveMain::getResult(int id) const {
    const auto found = m_results.find(id);
    // An id without a result, as before the first reply, counts as unfinished with no progress.
    return found == m_results.end() ? AchieveItemResult{.ID = id} : found->second;
}

void ZAchieveMain::notifyMsg(DataView reply) {
    const DataView info = reply["UserInfo"]["AchieveInfo"];
    m_counters.clear();
    for (const auto& [kind, name] : kCounters) {
        m_counters[std::string(name)] = info[name].asInt();
    }
    // Needs the new counters, and must run before the finished ids are read because it sets every
    // Status back to 0.
    initList();
    m_finished = 0;
    for (const DataView id : reply["Achieve"]) {
        // The Status check counts a repeated id once, and ids that the table lacks are passed
        // over: 5, 5 and an unknown 9 make m_finished 1.
        if (const auto found = m_results.find(id.asInt()); found != m_results.end() && found->second.Status != 1) {
            found->second.Status = 1;
            ++m_finished;
        }
    }
    changeType(m_currentTab);
    resetUI();
}

void ZAchieveMain::initList() {
    m_results.clear();
    for (const ZAchieve& achievement : ZAchieve::achievelist) {
        AchieveItemResult result{.ID = achievement.id};
        if (const std::string_view counter = counterOf(achievement.kind); !counter.empty()) {
            // For kind 301 with the target "50" and an MNum of 12, this gives NeedCount 50 and
            // CurrCount 12.
            result.NeedCount = parseInt(achievement.target);
            const auto value = m_counters.find(counter);
            result.CurrCount = value == m_counters.end() ? 0 : value->second;
        }
        m_results[achievement.id] = result;
    }
}

void ZAchieveMain::changeType(int tab) {
    // A tag outside 0 to 5 leaves the current tab and its rows as they were.
    if (tab < 0 || tab >= kTabs) {
        return;
    }
    m_currentTab = tab;
    std::vector<const ZAchieve*> shown;
    for (const ZAchieve& achievement : ZAchieve::achievelist) {
        // Tab 0 takes every group; the others take the group that equals their number.
        if (achievement.id != kHiddenAchievement && (tab == 0 || achievement.group == tab)) {
            // The list keeps pointers into the table, so the table's entries must stay in place
            // while the window shows them.
            shown.push_back(&achievement);
        }
    }
    m_list.show(std::move(shown));
}

void ZAchieveMain::resetUI() {
    for (int tab = 0; tab < kTabs; ++tab) {
        if (Button* button = m_tabs[static_cast<std::size_t>(tab)]) {
            button->setEnabled(tab != m_currentTab);
        }
    }
    // Both numbers are for the whole table, whichever tab is open.
    m_pCount->setString(fmt::format("{}/{}", m_finished, ZAchieve::achievelist.size()));
    m_list.reload();
}

} // namespace game
