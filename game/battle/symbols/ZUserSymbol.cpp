/*
 * Loads a technology's level and experience from the player's bag and measures them against the
 * row of that level.
 */
#include "game/battle/symbols/ZUserSymbol.h"

#include "game/foundation/model/ZUserBag.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace game {

ZUserSymbol::ZUserSymbol(int technologyId) {
    const SymbolState state = ZUserBag::getInstance()->symbolById(technologyId);
    setUserId(technologyId);
    setLevel(state.level);
    setExp(state.exp);
}

void ZUserSymbol::setKeyObject(const ZKey* record) {
    // A null record, or one that is no symbol, sets the id to 0.
    setUserId(dynamic_cast<const ZSymbol*>(record) ? record->id : 0);
}

std::string ZUserSymbol::getExpStr() const {
    return fmt::format("{}/{}", getExp(), record().levelUpExp);
}

float ZUserSymbol::getExpPercentage() const {
    // The last argument is the result for a row that needs no experience.
    return percentOf(getExp(), record().levelUpExp, 100);
}

void ZUserSymbol::setUserObject(const ZUserObject* other) {
    if (dynamic_cast<const ZUserSymbol*>(other)) {
        copyProgress(*other);
    } else {
        setKeyObject(nullptr);
    }
}

} // namespace game
