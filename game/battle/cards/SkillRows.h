/// The rows of a card's skill list.
#pragma once

#include <vector>

namespace game {

class ZUserCard;

struct SkillRow {
    enum class Kind {
        Skill,
        Awakening,
        /// Leaves room for the long text of the last awakening step.
        Spacer,
    };

    Kind kind = Kind::Spacer;
    /// The skill's slot, or the awakening step.
    int index = 0;

    bool operator==(const SkillRow&) const = default;
};

/// The slots that hold a skill; then, at level 10, the awakening steps that the card has.
std::vector<SkillRow> skillRowsOf(const ZUserCard& card);
int unlockLevelOfSlot(int slot);

} // namespace game
