/// The deck editor: a list of what the player owns, above the slots of the current deck.
#pragma once

#include "game/battle/cards/DetailButton.h"
#include "game/battle/cards/ZCardWaitCell.h"
#include "game/battle/deck/DeckView.h"
#include "game/battle/select/ZSelectCommon.h"

namespace game {

/// It shows the cards and the magics of the deck, and edits those that its cell type names. Nothing reaches the bag
/// before the server has accepted it. Without `initWithPlayer` it edits the current player's deck.
class ZConfigCardWindow : public ZSelectCommon, public DeckView, public ZAnimaDelegate {
public:
    /// A subclass with members of its own passes an empty name, binds them and calls `load`. Its layout can use the
    /// templates of deck/parts.xml.
    explicit ZConfigCardWindow(std::string_view layout = "ConfigCard_1.ccbi");
    ~ZConfigCardWindow() override;

    /// Ready to be presented.
    static Ref<ZConfigCardWindow> create();

    void init() override;
    virtual void initWithPlayer(ZPlayer* player);
    void resetUI(bool rewind) override;

    /// The deck as edited, in slot order.
    const Uids& getConfigingUIds() const { return m_group; }

    void didMoveToWindow(Node* parent) override;

protected:
    virtual void onSaveClick();
    /// Posts the deck as it is edited.
    void save();
    /// Drops the edits.
    void reloadDeck();
    /// Puts these in the card slots, and all other cards in the list. It shows at the next `resetUI`.
    void setCards(const Uids& cards);

    void updateShowingByType(bool rewind) override;
    Size cellSizeForTable(ZTableView*) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    int numberOfCellsInTableView(ZTableView*) override;
    int numberOfCellsInRow(ZTableView*) override { return 1; }
    /// Puts the card or magic in the first free slot.
    void tableCellTouched(ZTableView* table, Node* cell) override;
    /// From a slot, from a list cell, or from the detail panel with the tag of its button.
    void touchedEvent(ZUserCard* card, int tag) override;
    void touchedEvent(ZUserMagic* magic, int tag) override;

    /// Null for a card that is not one of the slots, such as a list cell or the detail panel's copy.
    ZCardWaitCell* findCardSlot(const ZUserCard* card) const;

    std::array<Ref<ZCardWaitCell>, kDeckCardSlots> m_cardSlots;
    Button* m_pBtnSave = nullptr;

private:
    enum Tween { kArrival = 12, kDeparture = 13 };

    /// A card or magic cell, by the two things that it is.
    struct Slot {
        Ref<ZTableViewCell> node;
        ZUserObject* object;
    };

    void updateData();
    void showCards(const Uids& cards);
    void updateLeaderLabel(const Uids& cards);

    /// The open slots of the kind that is edited.
    std::vector<Slot> getOpenSlots() const;
    /// A cell that only serves an animation.
    Slot makeGhost(const ZUserObject& object);
    void handlePanelButton(int uid, EDetailBtn button);
    void takeOut(int uid);
    void flyIn(ZTableViewCell& from, const Slot& to);
    void onAnimaEnd(ZAnimaCommand* command) override;

    Label* m_pHeroLeader = nullptr;
    Label* m_pHeroCards = nullptr;
    Label* m_pHeroCardNum = nullptr;
    Node* m_pCards = nullptr;
    Node* m_pMagics = nullptr;

    Uids m_group;
    Uids m_available;
    std::vector<Ref<Node>> m_ghosts;
};

} // namespace game
