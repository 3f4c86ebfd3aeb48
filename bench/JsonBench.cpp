#include "Classes/data/Json.h"
#include "bench/Bench.h"
#include "platform/core/AutoreleasePool.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <json/reader.h>
#include <malloc.h>

#include <memory>

namespace {

std::string makeReply(std::size_t size) {
    std::string text = R"({"ACTION_COM":0,"Cards":[)";
    for (int id = 1; text.size() < size; ++id) {
        text += fmt::format(R"({{"UID":{},"CardID":{},"Level":{},"Exp":{},"Name":"Knight of the Vale {}",)"
                            R"("Locked":false,"Rate":0.25,"Skills":[101,205,317],"Owner":{{"ID":{},"Guild":""}}}},)",
                            100000 + id, 1000 + id % 400, id % 15, id * 37, id, id);
    }
    text.back() = ']';
    return text + "}";
}

} // namespace

void bench::run() {
    // The allocator keeps small freed blocks aside unmerged until a large block is asked for, and hands the top of the
    // heap back to the system, so a round's cost depends on how the rounds before it left the heap: in one process
    // the same parse took from 6 to 27 ms, and the ratio moved between 1.8 and 2.2 with it. With freed blocks merged
    // at once and the memory kept, every round starts from the same compact heap.
    mallopt(M_MXFAST, 0);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    const std::string reply = makeReply(200 * 1024);
    const auto toTree = [&] {
        const engine::AutoreleasePool pool;
        benchmark::DoNotOptimize(zolta::dictionaryFromJSON(reply)->size());
    };
    const auto parseOnly = [&] {
        const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        Json::Value root;
        benchmark::DoNotOptimize(reader->parse(reply.data(), reply.data() + reply.size(), &root, nullptr));
    };
    // The tree takes about twice as long as the bare parse, so the parse runs twice in each of its turns.
    report("200 KB of JSON to a tree, over jsoncpp's parse", threadTimeRatio(toTree, parseOnly, 2, 41), 2);
}
