/// The deck overview: the hero, the cards and magics of the current deck, and a tab for each deck.
#pragma once

#include "game/battle/deck/DeckView.h"
#include "game/foundation/list/ZTableView.h"
#include "game/foundation/window/ZWindow.h"

namespace engine {
class Button;
}

namespace game {

/// Without `initWithPlayer` it shows the current player.
class ZConfigMainWindow : public ZWindow,
                          public DeckView,
                          public ZTableViewDataSource,
                          public ZCardTouchedDelegate,
                          public ZMagicTouchedDelegate {
public:
    /// A subclass with members of its own passes an empty name, binds them and calls `load`. Its layout can use the
    /// templates of deck/parts.xml.
    explicit ZConfigMainWindow(std::string_view layout = "ConfigMainWnd_1.ccbi");
    ~ZConfigMainWindow() override;

    /// Presents another player's deck, which can only be looked at.
    static void showReadOnly(ZPlayer* player);

    void init() override;
    void initWithPlayer(ZPlayer* player);
    virtual void resetUI();
    virtual int openedCardGroupNum() const;

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    void onBackClick() override;
    void onEnter() override;
    void onExit() override;
    void didMoveToWindow(Node* parent) override;

protected:
    virtual void onConfigCardClick();
    virtual void onConfigMagicClick();
    void touchedEvent(ZUserCard* card, int tag) override;
    void touchedEvent(ZUserMagic* magic, int tag) override;

    float cellHeightForTable(ZTableView*) override;
    /// Always a `ZCardSelectCell`.
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    int numberOfCellsInTableView(ZTableView*) override { return kDeckCardSlots; }
    int numberOfCellsInRow(ZTableView*) override { return kDeckSlotsInRow; }

    Button* m_pBtnConfigCard = nullptr;
    Button* m_pBtnConfigMagic = nullptr;
    Button* m_pBtnStrong = nullptr;

private:
    void onCardGroudClick(int group);
    ZUserBag& bag() const { return *m_player->getBag(); }
    void showTabs();
    /// Marks the slots and the deck that the last level-up opened.
    void showNewSlotHints();

    Label* m_pHeroLevel = nullptr;
    Label* m_pHeroName = nullptr;
    Label* m_pHeroHP = nullptr;
    Label* m_pHeroLeadPower = nullptr;
    Label* m_pHeroExp = nullptr;
    Node* m_pGroudNode = nullptr;
    ZTableView* m_pCardTable = nullptr;
    std::array<Sprite*, kDeckMagicSlots> m_pMagicBg{};
    std::array<Node*, kDeckMagicSlots> m_pMagicNode{};

    Uids m_cards;
    int m_groupAtStart = 0;
    bool m_readOnly = false;
};

} // namespace game
