/// What the lists for strengthening offer. Both are a `ZCheckFun`, and serve cards and magics alike.
#pragma once

#include "game/foundation/model/ZUserCard.h"

namespace game {

/// Keeps what can still gain a level.
struct ZCheckMainCardFun {
    bool operator()(const ZUserObject& object) const { return object.getLevel() < object.key().maxLevel; }
};

/// Keeps what may be used up as a material.
struct ZCheckSecondCardFun {
    bool operator()(const ZUserObject& object) const {
        const auto* card = dynamic_cast<const ZUserCard*>(&object);
        return !card || card->record().type != CardType::NoMaterial;
    }
};

} // namespace game
