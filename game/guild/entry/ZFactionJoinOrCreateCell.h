/// A guild in the list of those to join: a tap on its button applies, a tap elsewhere opens its details.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"
#include "game/guild/model/FcRecords.h"

namespace engine {
class Label;
class Sprite;
class Button;
} // namespace engine

namespace game {

class ZFactionJoinOrCreateCell : public ZTableViewCell, public ZTableCellCheckingTouch {
public:
    ZFactionJoinOrCreateCell();

    void setFcInfo(const _tFcItemInfo& info);
    const _tFcItemInfo& getFcInfo() const { return m_info; }
    bool checkTouch(const Touch& touch) override;

private:
    _tFcItemInfo m_info;
    Sprite* m_pIcon = nullptr;
    Label* m_pName = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pCount = nullptr;
    Label* m_pHeader = nullptr;
    Label* m_pHeaderLv = nullptr;
    Label* m_pSlog = nullptr;
    Button* m_pBtnJoin = nullptr;
};

} // namespace game
