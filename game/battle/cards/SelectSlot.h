/// The states of a selection cell, which are the same for cards and magics: locked, empty, in a list, chosen.
#pragma once

#include "game/battle/cards/DetailButton.h"
#include "game/foundation/list/ZTableViewCell.h"

#include <string>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

/// A change shows at the cell's next `resetUI`.
class SelectSlot : public ZTableCellCheckingTouch {
public:
    bool isLocked() const { return m_state.locked; }
    void setLocked(bool locked) { m_state.locked = locked; }
    /// Shown while the slot is locked.
    const std::string& getLockInfo() const { return m_state.lockInfo; }
    void setLockInfo(std::string_view info) { m_state.lockInfo = info; }
    /// Whether the cell stands in a list to choose from, rather than in a deck.
    bool isInSelected() const { return m_state.inList; }
    void setInSelected(bool inList) { m_state.inList = inList; }
    bool isSelected() const { return m_state.selected; }
    void setSelected(bool selected) { m_state.selected = selected; }
    /// The action button of the panel that the detail button opens.
    EDetailBtn getDetailWith() const { return m_state.detailWith; }
    void setDetailWith(EDetailBtn button) { m_state.detailWith = button; }

    Button* getBtnDetail() const { return m_pDetailBtn; }
    Sprite* getSpriteCheck() const { return m_pCheck; }

    /// A tap on the detail button is no tap on the cell.
    bool checkTouch(const Touch& touch) override;

protected:
    ~SelectSlot() = default;

    /// `contentName` is the node that holds the card or magic.
    void bindSlot(LayoutOwner& owner, std::string_view contentName);
    void showSlot();
    void clearSlot() { m_state = {}; }
    virtual bool isFilled() const = 0;

private:
    struct State {
        bool locked = false;
        bool inList = false;
        bool selected = false;
        EDetailBtn detailWith = EDetailBtn::None;
        std::string lockInfo;
    };

    State m_state;
    Node* m_pContent = nullptr;
    Node* m_pSelectNode = nullptr;
    Node* m_pLockNode = nullptr;
    Sprite* m_pLock = nullptr;
    Label* m_pLockInfo = nullptr;
    Sprite* m_pCheck = nullptr;
    Button* m_pDetailBtn = nullptr;
};

} // namespace game
