/// The log-in reward calendar, with the grand prize of the twentieth day.
#pragma once

#include "game/foundation/config/ShopTables.h"
#include "game/foundation/list/CellList.h"
#include "game/shop/events/ZActiveRootLayer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZActiveLoginCell : public ZTableViewCell {
public:
    ZActiveLoginCell();
    static ZActiveLoginCell* create() { return autorelease(build<ZActiveLoginCell>()); }

    void setCellConfig(const ZCheckInConfig& day) { m_day = day; }
    void setHasGet(bool reached) { m_hasGet = reached; }
    void resetUI();

private:
    ZRichSprite* m_pSprite = nullptr;
    Label* m_pCount = nullptr;
    Label* m_pDate = nullptr;
    Sprite* m_pHasGet = nullptr;

    ZCheckInConfig m_day;
    bool m_hasGet = false;
};

class ZActiveLogin : public ZActiveRootLayer {
public:
    /// The day whose reward is shown large.
    static constexpr std::size_t kPrizeDay = 20;

    ZActiveLogin();
    void init() override;
    void resetUI(bool rewind) override;

private:
    Label* m_pGoodDesc = nullptr;
    Node* m_pCard = nullptr;
    CellList<ZActiveLoginCell, ZCheckInConfig> m_days;
};

} // namespace game
