/*
 * Parses a reply, changes randomly chosen values in place and writes it out again on one line. All
 * choices come from the given dice, so the same seed and the same replies in the same order give
 * the same damage; an added or removed roll shifts all that follow.
 */
#include "tests/support/play/Damage.h"

#include "desktop/java/JsonSource.h"

#include <json/json.h>
#include <limits>
#include <sstream>

namespace test::playing {
namespace {

/// Members and elements before the containers that hold them, so that damaging one leaves the later ones in place.
void listValues(Json::Value& container, std::vector<Json::Value*>& values) {
    for (Json::Value& value : container) {
        listValues(value, values);
        values.push_back(&value);
    }
}

Json::Value oddValue(Dice& dice) {
    using Limits = std::numeric_limits<int>;
    // Repeated entries raise the odds: null comes up 2 times in 17, 7 only once.
    static const Json::Value kValues[] = {
        Json::nullValue, // reads as an absent key
        Json::nullValue,
        0,
        0,
        -1,
        -1,
        7,
        1000,
        Limits::max(),
        Limits::min(),
        1e30,
        true,
        "",
        "%s%n_-1_;,|",
        std::string(5000, 'W'),
        Json::arrayValue,
        Json::objectValue,
    };
    return dice.pick(kValues);
}

void damageValue(Json::Value& value, Dice& dice) {
    if (value.isArray() && !value.empty() && dice.oneIn(2)) {
        const Json::ArrayIndex size = value.size();
        if (dice.oneIn(3)) {
            // `below` stays under the size, so the array loses at least one element and may become
            // empty.
            value.resize(static_cast<Json::ArrayIndex>(dice.below(size)));
            return;
        }
        // Adds 1 to 40 copies. The size was read beforehand, so the copies come from the original
        // elements only.
        for (int added = 1 + dice.below(40); added > 0; --added) {
            value.append(Json::Value(value[dice.below(size)]));
        }
    } else if (value.isString() && !value.asString().empty() && dice.oneIn(2)) {
        // Many texts are lists of numbers.
        std::string text = value.asString();
        const std::string pieces[] = {"", "9", "-1", "2147483647"};
        // Swaps one byte: "10,20" may become "1-1,20" or, with the empty piece, "1,20".
        value = text.replace(static_cast<std::size_t>(dice.below(std::ssize(text))), 1, dice.pick(pieces));
    } else {
        value = oddValue(dice);
    }
}

} // namespace

std::string damage(const std::string& reply, Dice& dice) {
    Json::Value root;
    std::istringstream text(reply);
    // Replies that are not JSON also pass unchanged.
    if (dice.oneIn(2) || !Json::parseFromStream(Json::CharReaderBuilder(), text, &root, nullptr)) {
        return reply;
    }
    if (dice.oneIn(12)) {
        return {};
    }
    std::vector<Json::Value*> values;
    // The root itself is not listed, so it keeps its kind.
    listValues(root, values);
    // From a stray value to one in four.
    const int rarity = std::max(4, static_cast<int>(values.size()) >> dice.below(6));
    for (Json::Value* value : values) {
        if (dice.oneIn(rarity)) {
            damageValue(*value, dice);
        }
    }
    return desktop::toOneLine(root);
}

} // namespace test::playing
