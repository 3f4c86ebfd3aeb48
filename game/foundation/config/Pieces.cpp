/*
 * Splits packed texts into views of the same characters and reads numbers from them; a list is cut
 * at commas first, then each entry at semicolons.
 */
#include "game/foundation/config/Pieces.h"

#include "platform/core/Numbers.h"

namespace game {

std::vector<std::string_view> splitPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = text.find_first_not_of(separator); start != std::string_view::npos;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        // After the last piece `end` is npos, and a search from there gives npos too, which ends
        // the loop.
        start = text.find_first_not_of(separator, end);
    }
    return pieces;
}

ItemCount parseItemCount(std::string_view text) {
    const std::vector<std::string_view> pieces = splitPieces(text, ';');
    // Further pieces are ignored: "41;3;9" gives {41, 3}, though `isPair` refuses it.
    return pieces.size() < 2 ? ItemCount{} : ItemCount{engine::parseInt(pieces[0]), engine::parseInt(pieces[1])};
}

bool isPair(std::string_view text) {
    return splitPieces(text, ';').size() == 2;
}

std::vector<ItemCount> parseItemCounts(std::string_view text) {
    std::vector<ItemCount> counts;
    for (const std::string_view entry : splitPieces(text, ',')) {
        // "41;3,42,43;1" gives only {41, 3}: the last entry is not reached.
        if (!isPair(entry)) {
            break;
        }
        counts.push_back(parseItemCount(entry));
    }
    return counts;
}

} // namespace game
