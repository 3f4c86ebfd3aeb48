/*
 * Cuts a file into records of a fixed number of tokens and hands them on; `Tokens` then gives out
 * one record's tokens in order.
 */
#include "game/foundation/config/TableFile.h"

#include "game/foundation/config/Pieces.h"
#include "game/foundation/config/ZTextReader.h"
#include "platform/core/Log.h"

namespace game {

std::string_view Tokens::take() {
    // Lets a short record read as empty texts instead of running past the span.
    if (m_rest.empty()) {
        return {};
    }
    const std::string_view token = m_rest.front();
    m_rest = m_rest.subspan(1);
    return token;
}

void Tokens::read(ItemCount& field) {
    field = parseItemCount(take());
}

void readTokenRecords(std::string_view path, std::size_t tokensPerRecord,
                      const std::function<void(std::span<const std::string>)>& take) {
    ZTextReader reader(path);
    // One buffer serves all records, so `take` must copy what it keeps.
    std::vector<std::string> tokens(tokensPerRecord);
    while (reader.haveNext()) {
        for (std::string& token : tokens) {
            if (!reader.getNext(token)) {
                engine::reportContentMistake("{} ends within a record", path);
                return;
            }
        }
        take(tokens);
    }
}

} // namespace game
