/*
 * Turns the server's battle records into typed events and into the two parties that the battle
 * starts with. `parse2seq` is the gate for each record, and `parseParties` uses it to find the
 * start record, whose "0" and "1" become the two sides.
 */
#include "game/battle/playback/BattleRecord.h"

#include "game/foundation/model/ZPlayer.h"
#include "platform/core/Numbers.h"

namespace game {
namespace {

BattleParty parseParty(DataView side) {
    BattleParty party{make<ZPlayer>(), {}, side["M"].object()};
    const DataView hero = side["H"];
    party.hero->setName(hero["N"].asString());
    party.hero->setIconID(hero["A"].asInt());
    party.hero->setLevel(hero["L"].asInt());
    party.hero->setHP(hero["H"].asInt());
    // Keyed by "CID": a second record with the same id would replace the first.
    for (const DataView card : side["C"]) {
        party.cards[card["CID"].asInt()] = card.object();
    }
    return party;
}

DataView findStartData(DataView records) {
    for (const DataView record : records) {
        if (const auto seq = parse2seq(record); seq && seq->type == ZSeqType::Start) {
            return record["B"];
        }
    }
    return {};
}

} // namespace

std::optional<ZBattleSeq> parse2seq(DataView record) {
    const std::string_view fields = record["P"].asString();
    const std::size_t first = fields.find('_');
    const std::size_t second = first == std::string_view::npos ? first : fields.find('_', first + 1);
    if (second == std::string_view::npos || second + 1 == fields.size()) {
        return std::nullopt;
    }
    // For "12_1_6" the type is 6, a `Draw`, and the side is read from "1_6", so `parseInt` has to
    // stop at the underscore. The range check must precede the cast to the enum.
    const int type = parseInt(fields.substr(second + 1));
    if (type < 0 || type >= kSeqTypeCount) {
        return std::nullopt;
    }
    return ZBattleSeq{static_cast<ZSeqType>(type), parseInt(fields.substr(first + 1)), record.object()};
}

BySide<BattleParty> parseParties(DataView records) {
    const DataView start = findStartData(records);
    return {parseParty(start["0"]), parseParty(start["1"])};
}

} // namespace game
