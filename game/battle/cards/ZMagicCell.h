/// A magic's slot in the battle and in the deck screens, 62 x 62. It is pooled.
#pragma once

#include "game/battle/cards/TappableMagic.h"

namespace game {

class ZMagicCell : public TappableMagic {
public:
    using TappableMagic::resetUI;

    ZMagicCell();

    void clear() override;
    void resetUI(bool) override;
    std::string getIcon() const override { return getIconSmall(record().id); }
    /// Reports the magic's touched tag.
    void onClick();

    bool isLock() const { return m_isLock; }
    void setLock(bool isLock) { m_isLock = isLock; }
    /// Shown while the slot is locked.
    const std::string& getLockInfo() const { return m_lockInfo; }
    void setLockInfo(std::string_view info) { m_lockInfo = info; }

    /// Holds the level and the stars.
    Node* getInfoNode() const { return m_pInfoNode; }

private:
    Node* m_pMagicNode = nullptr;
    Node* m_pLockNode = nullptr;
    Node* m_pInfoNode = nullptr;
    Sprite* m_pLock = nullptr;
    Label* m_pLockInfo = nullptr;
    std::string m_lockInfo;
    bool m_isLock = false;
};

} // namespace game
