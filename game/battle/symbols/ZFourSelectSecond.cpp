/*
 * Reuses the material picker for offering cards to a technology, comparing its present state with
 * a raised copy and showing the coin cost where the name would stand.
 */
#include "game/battle/symbols/ZFourSelectSecond.h"

#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZFourSelectSecond> kRegistered(111);

} // namespace

ZFourSelectSecond::ZFourSelectSecond(int technologyId) : m_present(technologyId), m_raised(technologyId) {
    // The base does not own these objects, so they are members and last as long as the window.
    setFirstObj(&m_present);
    setNewObj(&m_raised);
    m_pFirstName->setString(text("ZSTR_COST_COIN_0"));
}

int ZFourSelectSecond::resetFirstObjByExp() {
    const int exp = ZStrongSelectSecond::resetFirstObjByExp();
    // Multiplied in 64 bits: 300,000 experience at 10,000 coins each is 3,000,000,000, beyond a
    // 32-bit int.
    const int cost = toInt(std::int64_t{exp} * m_present.record().coinsPerExp);
    m_pFirstName->setString(text("ZSTR_COST_COIN_D", cost));
    ZUIHelper::markShort(m_pFirstName, cost > m_bag->getCoin());
    return exp;
}

void ZFourSelectSecond::onOKClick() {
    playButtonSound();
    ZUIHelper::checkSeniorCard(m_selection, this, [this] { confirmSelection(); });
}

} // namespace game
