/*
 * Turns a card's record into the ordered list of rows for its skill table, and works out at which
 * level a slot opens.
 */
#include "game/battle/cards/SkillRows.h"

#include "game/foundation/model/ZUserCard.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kLevelsPerSlot = 5;
constexpr int kAwakeningLevel = 10;

} // namespace

std::vector<SkillRow> skillRowsOf(const ZUserCard& card) {
    const ZCard& record = card.record();
    std::vector<SkillRow> rows;
    for (int slot = 0; slot < std::ssize(record.skills); ++slot) {
        if (record.skills[slot].id > 0) {
            // Empty slots are skipped but the slot number is kept: skills in slots 0 and 2 give
            // rows with index 0 and 2.
            rows.push_back({SkillRow::Kind::Skill, slot});
        }
    }
    if (card.getLevel() != kAwakeningLevel) {
        return rows;
    }
    for (int step = 0; step < std::ssize(record.features); ++step) {
        if (record.features[step].exists()) {
            rows.push_back({SkillRow::Kind::Awakening, step});
        }
    }
    if (record.features.back().exists()) {
        rows.push_back({SkillRow::Kind::Spacer});
    }
    return rows;
}

int unlockLevelOfSlot(int slot) {
    // Slots 0, 1 and 2 give levels 0, 5 and 10; slot 3 would give 15 and is held at 10.
    return std::min(kLevelsPerSlot * slot, kAwakeningLevel);
}

} // namespace game
