/// The race tabs, the star and sort buttons and their two drop-down menus, as the templates of select/lists.xml make
/// them. It only shows: the list window owns the state and takes the taps.
#pragma once

#include "game/battle/select/ListRules.h"

namespace engine {
class Button;
class LayoutOwner;
class Node;
class Sprite;
} // namespace engine

namespace game {

class FilterBar {
public:
    enum class Menu { None = -1, Stars = 1, Sort = 2 };

    /// Only the race tabs are required: a list may do without the rest.
    void bind(LayoutOwner& owner);
    /// Call once the layout is read.
    void dress(const Node& layoutRoot);

    void show(ListFilter filter, SortOrder order);
    void showMenu(Menu menu);
    /// Leaves only the orders that magics have. A second call does nothing.
    void adjustForMagic();

    /// Holds the menus and the mask behind them.
    Node* getMenuLayer() const { return m_pLayerSelect; }

private:
    bool hasMenus() const { return m_mask && m_starOptions && m_sortOptions; }
    void dressMenus(const Node& layoutRoot);
    void showRace(int chosen);
    void showStars(int stars);
    void showOrder(SortOrder order);

    Node* m_pRaceNode = nullptr;
    Button* m_pBtnRaceAll = nullptr;
    Node* m_pBtnStar = nullptr;
    Node* m_pBtnAttrib = nullptr;
    Node* m_pLayerSelect = nullptr;
    Button* m_mask = nullptr;
    Node* m_starOptions = nullptr;
    Node* m_sortOptions = nullptr;
    bool m_adjustedForMagic = false;
};

} // namespace game
