/*
 * Shows what the player owns by reading the user bag afresh on each call. Nothing here listens for
 * changes, so a window must call show or showPurse again after an amount has changed. Labels that
 * are null are skipped.
 */
#include "game/foundation/ui/Funds.h"

#include "game/foundation/config/Items.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "platform/layout/LayoutOwner.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {

void Funds::bind(LayoutOwner& owner, LayoutOwner::Presence presence) {
    owner.bindByTag("m_pFrag", m_pFrag, 0, presence);
}

void Funds::show() const {
    for (int tag = 0; tag < std::ssize(m_pFrag); ++tag) {
        if (m_pFrag[tag]) {
            // The tag is added to kCoin to get the currency's item id, so tag 1 asks for kCoin +
            // 1. An id that amountOf does not know shows as 0.
            showNumber(*m_pFrag[tag], amountOf(items::kCoin + tag).value_or(0));
        }
    }
}

std::optional<int> Funds::amountOf(int currency) {
    const ZUserBag* bag = ZUserBag::getInstance();
    switch (currency) {
    case items::kCoin:
        return bag->getCoin();
    case items::kGold:
        return bag->getGold();
    case items::kStone:
        return bag->getStone();
    default:
        return std::nullopt;
    }
}

std::string energyText() {
    const ZUserBag* bag = ZUserBag::getInstance();
    return fmt::format("{}/{}", bag->getActive(), bag->getMaxActive());
}

void showPurse(Label* coin, Label* gold, Label* energy) {
    const ZUserBag* bag = ZUserBag::getInstance();
    if (coin) {
        showNumber(*coin, bag->getCoin());
    }
    if (gold) {
        showNumber(*gold, bag->getGold());
    }
    if (energy) {
        energy->setString(energyText());
    }
}

} // namespace game
