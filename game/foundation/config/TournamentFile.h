/// The form that the tables of the colosseum and of the guild league share.
#pragma once

#include "game/foundation/config/TableFile.h"

namespace game {

template <class Entry>
TableFile<Entry> tournamentFile(std::string_view path) {
    // A digit for the item, any one separator, and the amount.
    const auto readCost = [](Tokens& tokens, Entry& entry) {
        const std::string_view cost = tokens.take();
        entry.cost = {engine::parseInt(cost.substr(0, 1)), cost.size() > 2 ? engine::parseInt(cost.substr(2)) : 0};
    };
    return {path, 8, {{0, &Entry::id}, {1, readCost}, {2, &Entry::deckLevel}, {3, &Entry::deckLeadership}}};
}

} // namespace game
