/*
 * Fills a calendar of check-in rewards and shows one chosen prize large. Construction binds the
 * layout's nodes and registers the fill callback, init() sets up the prize, and resetUI() hands
 * the whole check-in table to the list, which fills its cells through that callback. Whether a day
 * counts as reached is read from the shared ZActiveData when its cell is filled.
 */
#include "game/shop/events/ZActiveLogin.h"

#include "game/battle/cards/ZCardBattleCell.h"
#include "game/common/ZActiveData.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/shop/events/ZActiveMain.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZActiveLoginCell> kRegisteredCell;
const Registered<ZActiveLogin> kRegistered;

constexpr Color kReachedDate{249, 187, 106};
constexpr Color kGrey{127, 133, 137};
constexpr float kIconSide = 40;

} // namespace

ZActiveLoginCell::ZActiveLoginCell() {
    bind("m_pSprite", m_pSprite);
    bind("m_pCount", m_pCount);
    bind("m_pDate", m_pDate);
    bind("m_pHasGet", m_pHasGet);
    load("ActiveLoginCell.ccbi", {ZActiveMain::kSheet});
}

void ZActiveLoginCell::resetUI() {
    // A day numbered 0 has no reward to draw, so the cell keeps what it shows.
    if (m_day.day == 0) {
        return;
    }
    m_pDate->setString(text("ZLG_DAY", m_day.day));
    m_pCount->setString(fmt::format("{}x{}", ZGameConfig::getItemName(m_day.item), m_day.count));
    m_pHasGet->setVisible(m_hasGet);
    setBlack(!m_hasGet);
    m_pDate->setColor(m_hasGet ? kReachedDate : kGrey);
    m_pCount->setColor(m_hasGet ? colors::kWhite : kGrey);
    if (ZGameConfig::getItemType(m_day.item) == ItemType::Card) {
        showFrame(*m_pSprite, "hd_reward.png");
        // The scale goes back to 1 because the same sprite may have shown an item icon before.
        m_pSprite->setScale(1);
    } else {
        showItemIcon(m_pSprite, m_day.item, kIconSide);
    }
}

ZActiveLogin::ZActiveLogin() {
    bind("m_pGoodDesc", m_pGoodDesc);
    bind("m_pCard", m_pCard);
    m_days.bindTo(*this, "m_pTable");
    m_days.onFill([](ZActiveLoginCell& cell, const ZCheckInConfig& day, int) {
        cell.setCellConfig(day);
        // The counter lights each day up to its own value: with dailyNum at 3, days 1 to 3 are lit
        // and day 4 is grey.
        cell.setHasGet(ZActiveData::getInstance()->getInfo().dailyNum >= day.day);
        cell.resetUI();
    });
    loadPanel("ActiveLogin.ccbi");
}

void ZActiveLogin::init() {
    const auto& days = ZCheckInConfig::checkinList;
    // Guards the index below: day 20 is entry 19, so a table of 19 entries or fewer leaves the
    // description blank and shows no card.
    if (std::cmp_less(days.size(), kPrizeDay)) {
        m_pGoodDesc->setString("");
        return;
    }
    const int prize = days[static_cast<std::ptrdiff_t>(kPrizeDay) - 1].item;
    // A card's fragments show the card; a prize that is no card has no picture of its own.
    if (const WholeItem whole = wholeOf(prize); whole.type == ItemType::Card) {
        auto card = ZCellHelper::popCell<ZCardBattleCell>();
        card->setUserCard(ZUserCardObject::create(whole.id, 0));
        card->resetUI(true);
        m_pCard->addChild(card);
    }
    m_pGoodDesc->setString(text("ZLG_CHECKIN_GET", ZGameConfig::getItemName(prize)));
}

void ZActiveLogin::resetUI(bool rewind) {
    m_days.show({ZCheckInConfig::checkinList.begin(), ZCheckInConfig::checkinList.end()}, rewind);
}

} // namespace game
