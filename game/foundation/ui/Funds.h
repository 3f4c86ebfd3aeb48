/// The three labels in which a shop-like window shows the player's coins, gold and stones.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/layout/LayoutOwner.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Label;
} // namespace engine

namespace game {

/// They are all named "m_pFrag", with the tags 0 to 2, as in the layout template "funds". Any may be missing.
class Funds {
public:
    void bind(LayoutOwner& owner, LayoutOwner::Presence presence = LayoutOwner::Presence::Optional);
    void show() const;

    /// What the player has of the currency with that item id; nothing for an id that is no currency.
    static std::optional<int> amountOf(int currency);

private:
    std::array<Label*, 3> m_pFrag{};
};

/// The player's energy and its most, as the mode windows show it: "46/60".
std::string energyText();
/// The player's coins, gold and energy on whichever of the labels there are.
void showPurse(Label* coin, Label* gold, Label* energy);

} // namespace game
