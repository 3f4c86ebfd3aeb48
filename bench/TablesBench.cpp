/// Loading the tables and filling the bag take time in proportion to their size.
#include "Classes/data/Params.h"
#include "bench/Bench.h"
#include "game/foundation/config/CardTables.h"
#include "game/foundation/model/UserInfoReader.h"
#include "tests/support/SampleTables.h"

#include <fmt/format.h>
#include <malloc.h>

using namespace game;

namespace {

constexpr double kLimit = 12;
constexpr int kRounds = 101;

std::string cardTable(int rows) {
    std::string tokens;
    for (int id = 1; id <= rows; ++id) {
        tokens += fmt::format("{0} {0} Card{0} A_description_of_some_length 3 1 1 10 170 20 640 42 3 8 10 10 100701 "
                              "101701_1 0 0 Vigour HP 41;3 1001;0 0 180 Ferocity Attack 41;6 1002;5 0 60 "
                              "Heart Skill 45;2 1001;10,9101;0 0 101701_0\n",
                              id);
    }
    return tokens;
}

Params bagReply(int cards) {
    std::string numbers;
    for (int uid = 1; uid <= cards; ++uid) {
        numbers += fmt::format("{},{},5,40,3,", 100'000 + uid, 1001 + uid % 5);
    }
    return {{"UserInfo", Params{{"CardsInfo", numbers}}}};
}

} // namespace

void bench::run() {
    // The allocator hands freed memory back to the system beyond 128 KB, so only the larger runs would pay for fresh
    // pages each time: a step in the cost that has nothing to do with how the work grows.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    const test::SampleTables tables;

    // Each run ends with an empty bag, so that neither pays for freeing the other's cards.
    const Params empty = bagReply(0);
    const auto fill = [&](const Params& reply) {
        parseUserInfo(reply.get());
        parseUserInfo(empty.get());
    };
    const Params small = bagReply(500);
    const Params large = bagReply(5000);
    report("bag: 5,000 cards over 500", threadTimeRatio([&] { fill(large); }, [&] { fill(small); }, 10, kRounds),
           kLimit);

    tables.writeTable("small", cardTable(300));
    tables.writeTable("large", cardTable(3000));
    const auto load = [](std::string_view path) {
        ZCard::load(path);
        ZCard::cards.clear();
    };
    report("card table: 3,000 rows over 300",
           threadTimeRatio([&] { load("config/large.txt"); }, [&] { load("config/small.txt"); }, 10, kRounds), kLimit);
}
