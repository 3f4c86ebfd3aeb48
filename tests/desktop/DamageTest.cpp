// The damaged plays can only fail on a crash or a hang, so nothing else would notice damage that had stopped hurting.

#include "tests/support/play/Damage.h"
#include "desktop/java/JsonSource.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace test::playing {
namespace {

// Damage must leave a reply readable as JSON, so a text that does not parse fails the test here
// with the text as its message. The null value is still returned.
Json::Value parse(const std::string& text) {
    Json::Value value = desktop::parseJson(text);
    EXPECT_FALSE(value.isNull()) << text;
    return value;
}

/// What was done to the reply, as far as its three telling members show it.
std::set<std::string> faultsIn(const Json::Value& reply) {
    std::set<std::string> faults;
    const Json::Value& gold = reply["Gold"];
    // Looking up a missing member of a const value gives null and adds nothing, so a dropped key
    // and a null value count as the same fault.
    if (gold.isNull()) {
        faults.insert("a dropped key");
    } else if (!gold.isIntegral() || gold.isBool()) {
        // A double beyond the 64-bit range is not integral, so 1e300 ends here as a huge number. A
        // text, a list or a bool is another kind.
        faults.insert(gold.isDouble() ? "a huge number" : "another kind");
    } else if (gold.asInt64() == 0 || gold.asInt64() == -1) {
        // The limits of int count as huge themselves. The 120 of the undamaged reply matches no
        // branch.
        faults.insert(std::to_string(gold.asInt64()));
    } else if (gold.asInt64() >= std::numeric_limits<int>::max() || gold.asInt64() <= std::numeric_limits<int>::min()) {
        faults.insert("a huge number");
    }
    // The undamaged list has three records, so 1 or 2 mean it was cut and 4 or more that it grew.
    if (const Json::Value& list = reply["List"]; list.isArray() && list.size() != 3) {
        faults.insert(list.empty() ? "an empty array" : list.size() < 3 ? "a shorter array" : "a longer array");
    }
    if (const Json::Value& name = reply["Name"]; name.isString() && name.asString().size() > 1000) {
        faults.insert("a long text");
    }
    return faults;
}

TEST(Damage, BringsEveryKindOfFaultAndLeavesMostRepliesAlone) {
    const std::string reply = R"({"Gold":120,"List":[{"Id":1},{"Id":2},{"Id":3}],"Name":"Rowan"})";
    std::set<std::string> seen;
    int untouched = 0;
    // The fixed seed gives each run the same rolls, so a fault that is missing here is missing
    // every time.
    Dice dice(1);
    constexpr int kReplies = 2000;
    for (int round = 0; round < kReplies; ++round) {
        const std::string damaged = damage(reply, dice);
        if (damaged.empty()) {
            seen.insert("a withheld reply");
        } else if (damaged == reply) {
            ++untouched;
        } else {
            // Faults from all rounds gather in one set, so each kind has to turn up at least once
            // in 2000 replies.
            seen.merge(faultsIn(parse(damaged)));
        }
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAre("a withheld reply", "a dropped key", "another kind", "0", "-1",
                                                    "a huge number", "an empty array", "a shorter array",
                                                    "a longer array", "a long text"));
    // More than 666 of the 2000 replies must come through unchanged.
    EXPECT_GT(untouched, kReplies / 3);
}

} // namespace
} // namespace test::playing
