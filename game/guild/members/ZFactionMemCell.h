/// A member in the member list, with a button to remove or to appoint the member when the list offers one.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"
#include "game/guild/model/FcRecords.h"

#include <functional>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class ZRichSprite;

class ZFactionMemCell : public ZTableViewCell {
public:
    enum ZMemType { kPlain = 0, kKick = 1, kAppoint = 2 };

    ZFactionMemCell();

    /// Told which button of the row was tapped.
    using Handler = std::function<void(const _tFcMemInfo& member, ZMemType button)>;

    void setMemInfo(const _tFcMemInfo& info, ZMemType type);
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    const _tFcMemInfo& getMemInfo() const { return m_info; }
    ZMemType getType() const { return m_type; }

private:
    _tFcMemInfo m_info;
    ZMemType m_type = kPlain;
    Handler m_handler;
    ZRichSprite* m_pIcon = nullptr;
    Label* m_pName = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pTotalPoint = nullptr;
    Label* m_pTodayPoint = nullptr;
    Label* m_pJoinTime = nullptr;
    Label* m_pLastLoginTime = nullptr;
    Button* m_pBtnEdit = nullptr;
    Button* m_pBtnAppoint = nullptr;
};

} // namespace game
