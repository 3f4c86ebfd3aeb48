/*
 * Shows the state of the two daily feasts and offers the peach while one of them is open. The
 * state is worked out again from the shared ZActiveData every second while the timer runs, and
 * after each reply that the window passes on through refresh(). Eating goes through the window,
 * which posts the request.
 */
#include "game/shop/events/ZActivePeach.h"

#include "game/common/ZActiveData.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/shop/events/EventActions.h"
#include "game/shop/events/ZActiveMain.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZActivePeach> kRegistered;

constexpr Color kTakenColor{127, 133, 137};
constexpr float kTick = 1.0F;

} // namespace

ZActivePeach::ZActivePeach() {
    bind("m_pNoon", m_pNoon);
    bind("m_pNoonDesc", m_pNoonDesc);
    bind("m_pAfter", m_pAfter);
    bind("m_pAfterDesc", m_pAfterDesc);
    bind("m_pBtnEat", m_pBtnEat);
    bind("m_pPeachIcon", m_pPeachIcon);
    on("onEatPeach", &ZActivePeach::onEatPeach);
    loadPanel("ActivePeach.ccbi");
    onSuccess(EventAction::JoinEvent, [](const Reply& reply) {
        // The tree's shake is answered under the same action, so the AID decides whether this
        // reply is about a peach.
        if (reply.getResult()["AID"].asInt() == static_cast<int>(EventKind::Peach)) {
            ZMessageBox::show(text("ZPEACH_GET_POWER_TIP", reply.getResult()["PAct"].asInt()));
        }
    });
}

void ZActivePeach::schedulerActiveTimer() {
    resetUI(false);
    // A feast opens and closes by the clock, without a reply to announce it, so the status is
    // polled.
    schedule("checkTime", kTick, [this] { resetUI(false); });
}

bool ZActivePeach::showStatus(int status, Label* desc, Label* state) const {
    // The status is a set of bits, and taken outranks the rest: with kTaken and kDuring both set,
    // the feast reads as eaten and the result is false.
    if (status & ZActiveData::kTaken) {
        state->setString(text("ZPEACH_HAS_EAT"));
        desc->setColor(kTakenColor);
        state->setColor(kTakenColor);
        return false;
    }
    desc->setColor(colors::kWhite);
    state->setColor(colors::kWhite);
    if (status & ZActiveData::kBefore) {
        state->setString(text("ZPEACH_TIME_WAIT"));
    } else if (status & ZActiveData::kAfter) {
        state->setString(text("ZPEACH_TIME_OUT"));
    } else if (status & ZActiveData::kDuring) {
        state->setString(text("ZPEACH_CAN_EAT"));
        return true;
    }
    return false;
}

void ZActivePeach::resetUI(bool) {
    const ZActiveData* data = ZActiveData::getInstance();
    // Both calls are made before the results are combined, because each also draws its labels;
    // inside the || an open noon feast would skip the evening's.
    const bool isNoonOpen = showStatus(data->peachNoonStatus(), m_pNoonDesc, m_pNoon);
    const bool isEveningOpen = showStatus(data->peachAfterStatus(), m_pAfterDesc, m_pAfter);
    m_pBtnEat->setVisible(isNoonOpen || isEveningOpen);
    m_pPeachIcon->setVisible(isNoonOpen || isEveningOpen);
}

void ZActivePeach::onEatPeach() {
    if (m_pBtnEat->isVisible()) {
        if (ZActiveMain* window = getActiveMainWindow()) {
            window->onEatPeach();
        }
    }
}

} // namespace game
