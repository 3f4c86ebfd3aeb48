#include "bench/Bench.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scheduler.h"

#include <vector>

using namespace engine;

namespace {

/// Nodes that each keep a timer and an update, and go: what closing a large window does.
void scheduleAndDrop(int count) {
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < count; ++i) {
        Node& node = *nodes.emplace_back(make<Node>());
        node.schedule("tick", 1, [] {});
        node.scheduleUpdate();
    }
    scheduler().tick(0);
    for (const auto& node : nodes) {
        node->cleanUp();
    }
    // The next frame drops the entries that were unscheduled. That is this work's own, and left to the next piece
    // measured it would add as much to both sides of a round, which pulls the ratio towards 1.
    scheduler().tick(0);
}

} // namespace

void bench::run() {
    // Ten times the nodes may take little more than ten times as long, not a hundred.
    report("schedulers of 2,000 nodes: time over that of 200",
           timeRatio([] { scheduleAndDrop(2000); }, [] { scheduleAndDrop(200); }), 15);
}
