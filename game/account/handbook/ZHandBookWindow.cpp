/*
 * Shows a handbook of either cards or magics as a grid, filtered by race, with entries locked
 * until the player's profile says otherwise. Opening sets the book type, draws the list from the
 * local tables and then requests the profile. The reply fills the status maps, and resetUI
 * redraws. Each change of race also goes through resetUI, which marks the chosen tab, rebuilds the
 * ids and reloads the grid.
 */
#include "game/account/handbook/ZHandBookWindow.h"

#include "game/account/AccountScreens.h"
#include "game/account/profile/ProfileActions.h"
#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/battle/cards/ZMagicDetailInfo.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/CardTables.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZHandBookWindow> kRegistered;
const screens::Opener kOpensCards(screens::CardHandbook,
                                  [](screens::Opening) { ZHandBookWindow::open(ZHandBookWindow::kCards); });
const screens::Opener kOpensMagics(screens::MagicHandbook,
                                   [](screens::Opening) { ZHandBookWindow::open(ZHandBookWindow::kMagics); });

constexpr int kColumns = 6;
// Cards with higher ids are left out of the handbook's list.
constexpr int kLastCard = 6999;
/// Ids above this are magics.
constexpr int kLastNonMagic = 8999;
constexpr Point kTitleAnchor{0.5F, 0.58F};

SpriteFrame* frameNamed(std::string_view name) {
    return ZPlistManager::getInstance()->spriteFrameWithName(name);
}

std::string raceIcon(int race, bool lit) {
    return fmt::format("fanmai_icon{}_{}.png", race, lit ? 'b' : 'a');
}

std::string_view tabGround(bool chosen) {
    return chosen ? "fanmai_tab2_b.png" : "fanmai_tab2_a.png";
}

// Orders by race first and by id within a race: race 1 with id 30 comes before race 2 with id 5.
// It sorts pointers, so the table's records are neither moved nor copied.
template <class Record>
void sortByRace(std::vector<const Record*>& records) {
    std::ranges::sort(records, [](const Record* a, const Record* b) {
        return std::pair(a->race, a->id) < std::pair(b->race, b->id);
    });
}

} // namespace

ZHandBookWindow::ZHandBookWindow() {
    bind("m_pTitle", m_pTitle);
    bind("m_pRaceNode", m_pRaceNode);
    bind("m_pBtnAll", m_pBtnAll);
    m_entries.bindTo(*this, "m_pCellTable");
    m_entries.setColumns(kColumns);
    m_entries.onFill([this](ZHandBookCell& cell, const int& id, int) {
        // Cards and magics keep separate maps, and the book type picks one each time a cell is
        // filled.
        const auto& statuses = m_bookType == kMagics ? m_magicStatus : m_cardStatus;
        const auto status = statuses.find(id);
        // An id without a status counts as locked, just like status 0. Before the profile arrives
        // both maps are empty, so every entry starts locked.
        cell.setLocked(status == statuses.end() || status->second == 0);
        cell.setInfo(id, true, true);
        cell.resetUI(true);
    });
    m_entries.onTap([](ZHandBookCell& cell, const int& id, int) {
        if (cell.isLocked()) {
            return;
        }
        // The id alone picks the detail window: 8999 still opens as a card, 9000 as a magic. The
        // handler therefore needs neither the window nor its book type.
        if (id > kLastNonMagic) {
            ZMagicDetailInfo::show(id, 0);
        } else {
            ZCardDetailInfo::show(id, 0);
        }
    });
    on("onRaceSelectClick", &ZHandBookWindow::onRaceSelectClick);
    on("onAllSelectClick", [this] {
        playButtonSound();
        m_race = kAllRaces;
        resetUI(true);
    });
    load("HandBook.ccbi");
    onSuccess(ProfileAction::GetProfile, &ZHandBookWindow::notifyMsg);
}

ZHandBookWindow::~ZHandBookWindow() {
    ZUserBag::removeAllTexture();
}

// Collects the race tabs by position: race 1 is child 0 of the race node, race 2 is child 1, and
// so on. A child that is missing or no button leaves null, which resetUI skips.
void ZHandBookWindow::init() {
    ZWindow::init();
    for (int race = 1; race <= kRaces; ++race) {
        auto* tab = m_pRaceNode->childAt<Button>(race - 1);
        m_raceTabs[static_cast<std::size_t>(race - 1)] = tab;
        if (!tab) {
            continue;
        }
        // These are the starting pictures. resetUI later replaces only the Normal one, so the
        // pressed and disabled states stay lit whichever race is chosen.
        tab->setTitleFrameForState(frameNamed(raceIcon(race, false)), ControlState::Normal);
        tab->setTitleFrameForState(frameNamed(raceIcon(race, true)), ControlState::Highlighted);
        tab->setTitleFrameForState(frameNamed(raceIcon(race, true)), ControlState::Disabled);
        tab->setLabelAnchor(kTitleAnchor);
        tab->setTouchPriority(priority::kBox);
    }
}

// The request goes out last, so the window already shows its list, all locked, while it waits for
// the reply.
void ZHandBookWindow::open(BookType type) {
    ZHandBookWindow* window = autorelease(build<ZHandBookWindow>());
    window->initWithType(type);
    window->presentRootLayer(Fade::Yes);
    window->requestData();
}

bool ZHandBookWindow::initWithType(int type) {
    // Any value other than kMagics opens the card book, so m_bookType holds one of these two after
    // the call.
    m_bookType = type == kMagics ? kMagics : kCards;
    // The card book sets no title here and keeps the one that the layout provides.
    if (m_bookType == kMagics) {
        m_pTitle->setString(text("ZCOM_MAGIC_HANDBOOK"));
    }
    resetUI(true);
    return true;
}

void ZHandBookWindow::requestData() {
    post(ProfileAction::GetProfile);
}

// Gathers the matching records, sorts them and hands over only their ids. The pointers into the
// tables live no longer than this call; the cells look things up by id again.
void ZHandBookWindow::initList() {
    std::vector<int> ids;
    const auto passes = [this](int race) { return m_race == kAllRaces || race == m_race; };
    if (m_bookType == kMagics) {
        std::vector<const ZMagic*> magics;
        for (const auto& [id, levels] : ZMagic::magics) {
            // A magic has a list of levels, and the first one stands for them all with its race
            // and id. The empty test must come first, since front() on an empty vector is
            // undefined.
            if (!levels.empty() && passes(levels.front().race)) {
                magics.push_back(&levels.front());
            }
        }
        sortByRace(magics);
        std::ranges::transform(magics, std::back_inserter(ids), [](const ZMagic* magic) { return magic->id; });
    } else {
        std::vector<const ZCard*> cards;
        for (const auto& [id, card] : ZCard::cards) {
            if (id <= kLastCard && passes(card.race)) {
                cards.push_back(&card);
            }
        }
        sortByRace(cards);
        std::ranges::transform(cards, std::back_inserter(ids), [](const ZCard* card) { return card->id; });
    }
    m_entries.show(std::move(ids));
}

// The tabs and the list both follow m_race, so change m_race first and then call this. With race 2
// chosen, tab 2 gets the lit ground and icon while the other tabs and the button for all races get
// the plain ones.
void ZHandBookWindow::resetUI(bool rewind) {
    for (int race = 1; race <= kRaces; ++race) {
        if (Button* tab = m_raceTabs[static_cast<std::size_t>(race - 1)]) {
            tab->setBackgroundSpriteFrameForState(frameNamed(tabGround(race == m_race)), ControlState::Normal);
            tab->setTitleFrameForState(frameNamed(raceIcon(race, race == m_race)), ControlState::Normal);
        }
    }
    m_pBtnAll->setBackgroundSpriteFrameForState(frameNamed(tabGround(m_race == kAllRaces)), ControlState::Normal);
    // Rebuilds the ids before the reload, so the grid never redraws the previous race's entries.
    initList();
    m_entries.reload(rewind);
}

void ZHandBookWindow::onRaceSelectClick(int tag) {
    playButtonSound();
    // Tags count from 0 and races from 1, so tag 2 means race 3. A tap on the race already chosen
    // drops the filter and shows all races again.
    const int race = tag + 1;
    m_race = m_race == race ? kAllRaces : race;
    resetUI(true);
}

// Writes over single entries without clearing the maps, so an id that a later reply omits keeps
// its earlier status.
void ZHandBookWindow::notifyMsg(DataView reply) {
    for (const DataView entry : reply["Card"]) {
        m_cardStatus[entry["ID"].asInt()] = entry["Status"].asInt();
    }
    for (const DataView entry : reply["Magic"]) {
        m_magicStatus[entry["ID"].asInt()] = entry["Status"].asInt();
    }
    // The cells read their status only while being filled, so without this redraw newly unlocked
    // entries would still look locked and ignore taps.
    resetUI(true);
}

} // namespace game
