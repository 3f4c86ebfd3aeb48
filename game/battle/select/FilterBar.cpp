/*
 * Dresses and updates the race tabs, the star and sort buttons and their two pop-up menus. bind
 * comes first and dress follows once the layout is loaded; dress finds the menu nodes and gives
 * the buttons their pictures and touch priorities, and showMenu works on what it found. Apart from
 * the race node the bound nodes are optional, so the helpers accept a null parent, and a layout
 * without menus skips the menu code.
 */
#include "game/battle/select/FilterBar.h"

#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/controls/Button.h"
#include "platform/layout/LayoutOwner.h"
#include "platform/render/Sprite.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kRaceTabs = 4;
constexpr int kMaskPriority = -400;
// The options lie over the mask and need a touch before it does, hence a value of their own.
constexpr int kOptionPriority = -410;
constexpr int kMenuZ = 99;
constexpr float kOptionPitch = 55;
constexpr Point kOptionArrowPlace{38, 13};
constexpr std::string_view kBlankFrame = "normal_alpha_hd.png";
// Indexed by the value of SortKind, so the order must match the enum; Id is handled apart.
constexpr std::array kSortTitles{"ZSTR_ATTACK", "ZSTR_HP", "ZSTR_LEAD_PW", "ZSTR_LEVEL"};

/// The children of the star button's and the sort button's group.
enum GroupChild { kButton, kIcon, kArrow };

std::string_view tabFrame(bool chosen) {
    return chosen ? "fanmai_tab2_b.png" : "fanmai_tab2_a.png";
}

std::string raceFrame(int race, bool lit) {
    return fmt::format("fanmai_icon{}_{}.png", race, lit ? 'b' : 'a');
}

std::string starFrame(int stars) {
    return fmt::format("kppz_icon{}.png", stars);
}

// The letter a keeps these apart from the star pictures: kind 0 gives kppz_icon1a.png, one star
// gives kppz_icon1.png.
std::string kindFrame(SortOrder order) {
    return fmt::format("kppz_icon{}a.png", static_cast<int>(order.kind) + 1);
}

std::string_view arrowFrame(SortOrder order) {
    return order.ascending ? "kppz_arrow2.png" : "kppz_arrow1.png";
}

template <class T>
T* childOf(const Node* parent, int index) {
    return parent ? parent->childAt<T>(index) : nullptr;
}

void showInGroup(const Node* group, GroupChild child, std::string_view frame) {
    if (auto* sprite = childOf<Sprite>(group, child)) {
        showFrame(*sprite, frame);
    }
}

// Gives an empty list for a null node and skips children that are not buttons.
std::vector<Button*> buttonsOf(const Node* options) {
    std::vector<Button*> buttons;
    for (int index = 0; options && index < options->getChildCount(); ++index) {
        if (auto* button = options->childAt<Button>(index)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

} // namespace

void FilterBar::bind(LayoutOwner& owner) {
    owner.bind("m_pRaceNode", m_pRaceNode);
    owner.bindOptional("m_pBtnRaceAll", m_pBtnRaceAll);
    owner.bindOptional("m_pBtnStar", m_pBtnStar);
    owner.bindOptional("m_pBtnAttrib", m_pBtnAttrib);
    owner.bindOptional("m_pLayerSelect", m_pLayerSelect);
}

void FilterBar::dress(const Node& layoutRoot) {
    dressMenus(layoutRoot);
    // Comes after dressMenus, which finds the nodes that showMenu hides.
    showMenu(Menu::None);
    for (int race = 1; race <= kRaceTabs; ++race) {
        if (auto* tab = childOf<Button>(m_pRaceNode, race - 1)) {
            for (const ControlState state : kControlStates) {
                // Race 2 gets fanmai_icon2_a.png in the normal state and fanmai_icon2_b.png in the
                // others.
                const std::string frame = raceFrame(race, state != ControlState::Normal);
                tab->setTitleFrameForState(ZPlistManager::getInstance()->spriteFrameWithName(frame), state);
            }
            tab->setLabelAnchor({0.5F, 0.58F});
            tab->setTouchPriority(priority::kAboveList);
        }
    }
    for (Button* button :
         {m_pBtnRaceAll, childOf<Button>(m_pBtnStar, kButton), childOf<Button>(m_pBtnAttrib, kButton)}) {
        if (button) {
            button->setTouchPriority(priority::kAboveList);
        }
    }
}

void FilterBar::dressMenus(const Node& layoutRoot) {
    m_mask = childOf<Button>(m_pLayerSelect, 0);
    m_starOptions = childOf<Node>(m_pLayerSelect, 1);
    m_sortOptions = childOf<Node>(m_pLayerSelect, 2);
    if (!hasMenus()) {
        return;
    }

    // The layer stands among the buttons that rise above it, but its children are placed on the whole screen.
    const Point offset = layoutRoot.toLocal(m_pLayerSelect->toWorld({}));
    // With the layer's origin at (40, 700) in the root, a child at (0, 0) moves to (-40, -700),
    // back onto the root's origin. The shift is relative, so running this twice would move the
    // children again.
    for (const Ref<Node>& child : m_pLayerSelect->getChildren()) {
        child->setPosition(child->getPosition() - offset);
    }

    m_mask->setTouchPriority(kMaskPriority);
    for (Button* option : buttonsOf(m_starOptions)) {
        option->setTouchPriority(kOptionPriority);
        // An option with a negative tag keeps the look that the layout gave it.
        if (option->getTag() >= 0) {
            ZUIHelper::setButtonTitleImg(starFrame(option->getTag()), option);
            option->setLabelAnchor({0.5F, 0.45F});
        }
    }
    for (Button* option : buttonsOf(m_sortOptions)) {
        option->setTouchPriority(kOptionPriority);
        if (option->getTag() >= 0) {
            const SortOrder order = SortOrder::ofTag(option->getTag());
            ZUIHelper::setButtonTitleImg(kindFrame(order), option);
            const Ref<Sprite> arrow =
                make<Sprite>(ZPlistManager::getInstance()->spriteFrameWithName(arrowFrame(order)));
            arrow->setPosition(kOptionArrowPlace);
            option->addChild(arrow);
        }
    }
}

void FilterBar::show(ListFilter filter, SortOrder order) {
    showRace(filter.race);
    showStars(filter.stars);
    showOrder(order);
}

void FilterBar::showRace(int chosen) {
    for (int race = 1; race <= kRaceTabs; ++race) {
        // Races count from 1, children from 0.
        auto* tab = childOf<Button>(m_pRaceNode, race - 1);
        ZUIHelper::setButtonImg(tabFrame(race == chosen), tab);
        ZUIHelper::setButtonTitleImg(raceFrame(race, race == chosen), tab);
    }
    ZUIHelper::setButtonImg(tabFrame(chosen == ListFilter::kAll), m_pBtnRaceAll);
}

void FilterBar::showStars(int stars) {
    const bool isAll = stars == ListFilter::kAll;
    ZUIHelper::setButtonString(isAll ? text("ZSTR_TOTAL_STAR") : text("ZSTR_N_STAR", std::to_string(stars)),
                               childOf<Button>(m_pBtnStar, kButton));
    // The blank picture replaces the stars shown for an earlier filter.
    showInGroup(m_pBtnStar, kIcon, isAll ? kBlankFrame : starFrame(stars));
}

void FilterBar::showOrder(SortOrder order) {
    const bool isById = order.kind == SortKind::Id;
    // The call to at throws for a kind beyond the four titles, so a new SortKind needs a title
    // too.
    ZUIHelper::setButtonString(text(isById ? "ZSTR_SORT_TYPE" : kSortTitles.at(static_cast<std::size_t>(order.kind))),
                               childOf<Button>(m_pBtnAttrib, kButton));
    showInGroup(m_pBtnAttrib, kIcon, isById ? kBlankFrame : kindFrame(order));
    showInGroup(m_pBtnAttrib, kArrow, isById ? kBlankFrame : arrowFrame(order));
}

void FilterBar::showMenu(Menu menu) {
    if (!hasMenus()) {
        return;
    }
    const bool isOpen = menu != Menu::None;
    m_pLayerSelect->setVisible(isOpen);
    m_mask->setVisible(isOpen);
    // Disabled as well as hidden, so that a closed menu leaves touches to the list.
    m_mask->setEnabled(isOpen);
    if (isOpen) {
        m_pLayerSelect->setZOrder(kMenuZ);
    }
    const auto showOne = [isOpen](Node* group, Node* options, bool isChosen) {
        for (Button* option : buttonsOf(options)) {
            option->setEnabled(isChosen);
        }
        options->setVisible(isChosen);
        if (isOpen && group) {
            // For Menu::Stars the layer gets 99, the star group 100 and the sort group 0: the
            // button of the open menu stays above the mask, the other goes beneath it. Closing
            // leaves these orders as they are; the next opening sets them again.
            group->setZOrder(isChosen ? kMenuZ + 1 : 0);
        }
    };
    showOne(m_pBtnStar, m_starOptions, menu == Menu::Stars);
    showOne(m_pBtnAttrib, m_sortOptions, menu == Menu::Sort);
}

void FilterBar::adjustForMagic() {
    // The shifts below are relative, so they may be applied just once. Call dress first, as it
    // finds m_sortOptions.
    if (std::exchange(m_adjustedForMagic, true)) {
        return;
    }
    for (Button* option : buttonsOf(m_sortOptions)) {
        const SortKind kind = SortOrder::ofTag(option->getTag()).kind;
        if (kind == SortKind::Id) {
            // Id moves 2 * 55 = 110 to the right and Level 55 to the left, whichever direction the
            // option sorts in.
            option->setPositionX(option->getPosition().x + 2 * kOptionPitch);
        } else if (kind == SortKind::Level) {
            option->setPositionX(option->getPosition().x - kOptionPitch);
        } else {
            // showMenu changes the visibility of the whole group, not of single options, so these
            // stay hidden when the menu opens.
            option->setVisible(false);
        }
    }
}

} // namespace game
