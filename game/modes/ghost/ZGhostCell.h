/// A ghost as a row of the hunt's list, and as the card of the meeting window.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"
#include "game/modes/ghost/ZGhostMeetWindow.h"

#include <array>

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZGhostCell : public ZTableViewCell {
public:
    using _tGhostInfo = ZGhostMeetWindow::_tGhostInfo;

    ZGhostCell();
    void init() override;

    /// The ghost stays the holder's, and must live while the cell shows it.
    void setGhost(const _tGhostInfo* ghost) { m_ghost = ghost; }
    const _tGhostInfo* getGhost() const { return m_ghost; }
    void setSelect(bool selected) { m_selected = selected; }
    bool isSelect() const { return m_selected; }

    virtual void resetUI();

protected:
    /// For a subclass with a layout of its own.
    explicit ZGhostCell(std::string_view layout);

    Node* m_pInfoNode = nullptr;

private:
    void bindMembers();

    const _tGhostInfo* m_ghost = nullptr;
    bool m_selected = false;

    Label* m_pTitle = nullptr;
    Label* m_pName = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pHp = nullptr;
    Label* m_pFinder = nullptr;
    Label* m_pTimer = nullptr;
    Label* m_pRemain = nullptr;
    ProgressTimer* m_pHpLine = nullptr;
    Sprite* m_pSelectBg = nullptr;
    Sprite* m_pMark = nullptr;
    /// The ghost's head, then its three cards.
    std::array<ZRichSprite*, 4> m_pIcon{};
};

/// It keeps the ghost's cards in sight after the arrest.
class ZGhostMeetCell : public ZGhostCell {
public:
    ZGhostMeetCell();
    void resetUI() override;
};

} // namespace game
