/*
 * Turns a reward into one sentence and keeps it, with the reward itself, in the single LastResult.
 * describeReward does the wording, amounts first and items after them, and changes no state.
 * showReward goes through parseRewardInfo, so showing a box also replaces the sentence and reward
 * that were kept before.
 */
#include "game/foundation/Hooks.h"
#include "game/foundation/config/CardTables.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/core/Singleton.h"

namespace game {
namespace {

constexpr std::string_view kComma = "，";

struct Currency {
    std::string_view key;
    std::string_view caption;
};

constexpr std::array<Currency, 4> kCurrencies{{
    {"Coin", "ZCOM_COIN"},
    {"Gold", "ZCOM_GOLD"},
    {"Stone", "ZCOM_STONE"},
    {"EXP", "ZCOM_EXP"},
}};

// The comma goes only between two texts that are not empty. Appending "A", "" and "B" in turn
// gives "A，B", so an unmentioned item leaves no double separator.
void append(std::string& list, const std::string& entry) {
    list += list.empty() || entry.empty() ? "" : kComma;
    list += entry;
}

/// Empty for the fragments that go unmentioned.
std::string describeItem(int id) {
    if (id >= 1000 && id <= 8999) {
        return text("ZCOM_CARD") + ZCard::cards[id].name;
    }
    if (id >= 9000 && id <= 9999) {
        return text("ZCOM_MAGIC") + ZMagic::magics[id].front().name;
    }
    // What is left of the numbers counts as a prop: 999 and 40001 are looked up there, while 10000
    // and 40000 both give an empty text.
    return id >= 10000 && id <= 40000 ? "" : text("ZCOM_OBJ") + ZProp::props[id].name;
}

std::string describeReward(DataView reward) {
    std::string amounts;
    for (const Currency& currency : kCurrencies) {
        if (ZUIHelper::isGained(reward[currency.key])) {
            append(amounts, text(currency.caption) + reward[currency.key].asString());
        }
    }
    std::string sentence = amounts.empty() ? "" : text("ZCOM_GET") + amounts;
    if (!reward["Prop"].empty()) {
        std::string items;
        for (const int id : reward["Prop"].asInts()) {
            append(items, describeItem(id));
        }
        // The opening phrase depends on whether amounts stand before it, since the items then
        // continue a sentence already begun.
        sentence += text(amounts.empty() ? "ZCOM_GET" : "ZCOM_GET2") + items;
    }
    // With unmentioned items alone, the sentence ends in the opening phrase, and a comma that
    // closes it is cut off here. The comma is longer than one byte, so its whole length has to go.
    if (sentence.ends_with(kComma)) {
        sentence.resize(sentence.size() - kComma.size());
    }
    return sentence;
}

} // namespace

LastResult& ZUIHelper::lastResult() {
    return immortal<LastResult>();
}

bool ZUIHelper::isGained(DataView amount) {
    const std::string& digits = amount.asString();
    // The first character decides: "25" passes, "0", "-3" and an empty text do not. The cast keeps
    // bytes above 127 from counting as negative where char is signed.
    return !digits.empty() && static_cast<unsigned char>(digits.front()) > '0';
}

std::string ZUIHelper::parseRewardInfo(DataView reward) {
    LastResult& last = lastResult();
    last.rewardSentence = describeReward(reward);
    last.reward = reward.asDictionary();
    return last.rewardSentence;
}

void ZUIHelper::showReward(DataView reward, ZMessageDelegate* delegate) {
    const std::string sentence = parseRewardInfo(reward);
    if (!sentence.empty() || delegate) {
        // A delegate gets its box even when there is nothing to tell; the general success text
        // fills it.
        hooks::showMessageTo(sentence.empty() ? text("ZCOM_BAT_SUCCESS") : sentence, delegate);
    }
}

void ZUIHelper::clearRewardInfo() {
    LastResult& last = lastResult();
    last.rewardSentence.clear();
    last.reward = nullptr;
    last.extra = nullptr;
}

} // namespace game
