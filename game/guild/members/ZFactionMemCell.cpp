/*
 * Paints one guild member's row and reports a tap on its button through a handler, along with the
 * row's own copy of the record.
 */
#include "game/guild/members/ZFactionMemCell.h"

#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionMemCell> kRegistered;

constexpr Color kAwayColor{234, 44, 0};

} // namespace

ZFactionMemCell::ZFactionMemCell() {
    bindPicture(*this, "m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    bind("m_pTotalPoint", m_pTotalPoint);
    bind("m_pTodayPoint", m_pTodayPoint);
    bind("m_pJoinTime", m_pJoinTime);
    bind("m_pLastLoginTime", m_pLastLoginTime);
    bind("m_pBtnEdit", m_pBtnEdit);
    bind("m_pBtnAppoint", m_pBtnAppoint);
    const auto onButton = [this](ZMemType button) {
        return [this, button] {
            // The handler gets a reference into this cell, which the next setMemInfo overwrites; a
            // callback that waits for something has to copy what it needs.
            if (m_handler) {
                m_handler(m_info, button);
            }
        };
    };
    on("onDeleteMemberClick", onButton(kKick));
    on("onAppointMemberClick", onButton(kAppoint));
    load("FactionMemCell.ccbi", {"ui/faction960.plist"});
}

void ZFactionMemCell::setMemInfo(const _tFcMemInfo& info, ZMemType type) {
    m_info = info;
    m_type = type;
    // At most one of the two buttons shows, and kPlain shows neither. The appoint rows also leave
    // out today's points.
    m_pBtnEdit->setVisible(type == kKick);
    m_pBtnAppoint->setVisible(type == kAppoint);
    m_pTodayPoint->setVisible(type != kAppoint);
    showHead(m_pIcon, info.avatar);

    m_pName->setString(fmt::format("{}({})", info.name, ZFactionHelper::GetJobName(info)));
    // Both branches set the colour and the stroke, since a row that showed a coloured job may be
    // filled next with a member who has none.
    if (const auto colour = ZFactionHelper::jobColor(info)) {
        m_pName->setColor(*colour);
        m_pName->enableStroke({colors::kBlack, 1});
    } else {
        m_pName->setColor(m_pTotalPoint->getColor());
        m_pName->enableStroke({colors::kBlack, 0});
    }
    m_pLevel->setString(fmt::format("Lv{}", info.level));
    m_pTotalPoint->setString(text("ZMP_TOTAL_OPINT", info.totalPoint));
    m_pTodayPoint->setString(text("ZMP_TO_DONATE", info.todayPoint));
    m_pJoinTime->setString(text("ZMP_JOIN_TIME", CrossDelegate::GetDateOnlyString(info.joinTime)));
    // Exactly kInactiveDays days away still counts as recent and shows the date; one day more
    // gives the warning text and colour.
    if (ZFactionHelper::GetLastLoginDay(info.lastLogin) > kInactiveDays) {
        m_pLastLoginTime->setString(text("ZMP_LOGIN_3DAY_AGO"));
        m_pLastLoginTime->setColor(kAwayColor);
    } else {
        m_pLastLoginTime->setString(text("ZMP_LOGIN_TIME", CrossDelegate::GetDateOnlyString(info.lastLogin)));
        m_pLastLoginTime->setColor(m_pTotalPoint->getColor());
    }
}

} // namespace game
