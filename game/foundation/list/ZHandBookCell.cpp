/*
 * Shows an item by its id in a cell whose setters only store values, while `resetUI` turns them
 * into pictures, texts and visibility. It hides an empty cell, switches the parts that depend on
 * state and type, and then takes either the prop or the card path. A tap goes two ways: the
 * button's handler opens the details if default clicks are on, and `checkTouch` decides whether
 * the table's delegate hears of it.
 */
#include "game/foundation/list/ZHandBookCell.h"

#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZHandBookCell> kRegistered;

/// These props take their race from the last digit of their id.
constexpr int kFirstRaceBead = 41;
constexpr int kLastRaceBead = 44;

} // namespace

ZHandBookCell::ZHandBookCell(std::string_view layout) {
    bind("m_pRace", m_pRace);
    bindPicture(*this, "m_pIconCard", m_pIconCard);
    bind("m_pIconProp", m_pIconProp);
    bind("m_pStars", m_pStars);
    bind("m_pName", m_pName);
    bind("m_pBtn", m_pBtn);
    bind("m_pCardNode", m_pCardNode);
    bind("m_pLockNode", m_pLockNode);
    bind("m_pSelected", m_pSelected);
    bind("m_pFrag", m_pFrag);
    bindOptional("m_pRaceBg", m_pRaceBg);
    on("onHandBookClick", &ZHandBookCell::onHandBookClick);
    // The bindings must be in place before the layout is read, so this comes last. With an empty
    // name nothing is read, and the bound pointers stay null until the subclass loads its layout.
    load(layout);
}

// Takes the first child that is such a cell, so repeated calls redraw one cell instead of stacking
// new ones. A reused cell keeps its locked and selected state, since only the id, name and
// background flags are set here. A new one is autoreleased, and the holder keeps it alive.
ZHandBookCell* ZHandBookCell::showIn(Node* holder, int itemId, bool showName) {
    ZHandBookCell* cell = nullptr;
    for (int i = 0; !cell && i < holder->getChildCount(); ++i) {
        cell = holder->childAt<ZHandBookCell>(i);
    }
    if (!cell) {
        cell = create();
        cell->setEnableDefaultClick(true);
        holder->addChild(cell);
    }
    cell->setInfo(itemId, showName, true);
    cell->resetUI();
    return cell;
}

void ZHandBookCell::setInfo(int itemId, bool showName, bool showBg) {
    m_cellId = itemId;
    m_showName = showName;
    m_showBg = showBg;
}

// An id of 0 returns before anything else is touched, so the old contents stay in the hidden cell
// until a real id is drawn.
void ZHandBookCell::resetUI(bool backgroundLoad) {
    setVisible(m_cellId != 0);
    if (m_cellId == 0) {
        return;
    }
    m_pCardNode->setVisible(!m_locked);
    m_pLockNode->setVisible(m_locked);
    m_pSelected->setVisible(m_selected);

    const ItemType type = ZGameConfig::getItemType(m_cellId);
    const bool isProp = type == ItemType::Prop;
    m_pIconProp->setVisible(isProp);
    m_pIconCard->setVisible(!isProp);
    m_pStars->setVisible(!isProp);
    m_pFrag->setVisible(isFragment(type));

    // A locked card or fragment stops here, with its icon, race and stars not updated. A locked
    // prop is still drawn and named in full.
    if (m_locked && !isProp) {
        return drawName("???");
    }
    isProp ? drawProp() : drawCard(backgroundLoad);
    drawName(m_showName ? ZGameConfig::getItemName(m_cellId) : "");
}

/// A long name shrinks rather than run into the neighbouring cell.
void ZHandBookCell::drawName(std::string_view name) {
    m_pName->setString(name);
    // In a cell 70 wide the room is 76: a name 95 wide is scaled by 76 / 95 = 0.8, while one 50
    // wide gets 76 / 76 = 1. The `max` keeps short names from being enlarged.
    const float room = CellSize().width + 6;
    m_pName->setScale(room / std::max(room, m_pName->getContentSize().width));
}

void ZHandBookCell::drawProp() {
    // Ids 41 to 44 give races 1 to 4, so id 43 uses card_c_3.png and card_d_3.png. Any other prop
    // has its race looked up in the config.
    const bool isBead = m_cellId >= kFirstRaceBead && m_cellId <= kLastRaceBead;
    const int race = isBead ? m_cellId % 10 : ZGameConfig::getRaceID(m_cellId);
    drawRaceBackground(race, m_showBg);
    showFrame(*m_pRace, fmt::format("card_c_{}.png", race));
    m_pRace->setVisible(m_showBg);
    showPropIcon(m_pIconProp, m_cellId);
}

// The frame and background are switched on whatever `m_showBg` says, which also undoes what
// `drawProp` may have hidden when the cell showed a prop before.
void ZHandBookCell::drawCard(bool backgroundLoad) {
    drawRaceBackground(ZGameConfig::getRaceID(m_cellId), true);
    showFrame(*m_pRace, ZGameConfig::getRaceIcon(m_cellId));
    m_pRace->setVisible(true);
    m_pIconCard->setTexture(ZGameConfig::getItemIcon(m_cellId), backgroundLoad);
    ZUIHelper::setStars(m_pStars, ZGameConfig::getItemStar(m_cellId));
}

void ZHandBookCell::drawRaceBackground(int race, bool visible) {
    // Bound as optional, so a layout may do without this sprite.
    if (m_pRaceBg) {
        showFrame(*m_pRaceBg, fmt::format("card_d_{}.png", race));
        m_pRaceBg->setVisible(visible);
    }
}

void ZHandBookCell::showCellDetailInfo() const {
    // The details are chosen by the type and id that `wholeOf` returns, not by the cell's own id.
    // Types other than card and magic open nothing.
    const WholeItem whole = wholeOf(m_cellId);
    if (whole.type == ItemType::Card) {
        screens::showCardDetail(whole.id);
    } else if (whole.type == ItemType::Magic) {
        screens::showMagicDetail(whole.id);
    }
}

void ZHandBookCell::onHandBookClick() {
    if (m_defaultClick) {
        showCellDetailInfo();
    }
}

// The delegate is told only of a tap on the button of an unlocked cell that has an item and no
// default click. Every other tap counts as dealt with, including one beside the button.
bool ZHandBookCell::checkTouch(const Touch& touch) {
    return m_locked || m_defaultClick || m_cellId == 0 || !m_pBtn->containsWorldPoint(touch.location);
}

} // namespace game
