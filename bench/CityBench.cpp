#include "bench/Bench.h"
#include "jni/runframe/Renderer.h"
#include "platform/core/Clock.h"
#include "platform/render/Renderer.h"
#include "platform/text/Label.h"
#include "tests/support/Paths.h"
#include "tests/support/play/Driver.h"

#include <stdexcept>

using namespace engine;
using namespace test::playing;

namespace {

/// Four seconds: they hold a check of the assistant, and end before the next poll of the server.
constexpr int kFrames = 120;

void drawFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Clock::advance(std::chrono::microseconds(33'334));
        zolta::renderer::drawFrame();
    }
}

} // namespace

void bench::run() {
    Driver driver({}, "CityBench");
    // With the ticker running, and the glows of unread mail and of waiting rewards.
    const auto script = Script::fromText(R"(include common/login.steps
                                            wait 4
                                            forget
                                            until sent 202
                                            wait 0.5
                                            expect visible m_pNotifScroll/~"Welcome")",
                                         {}, test::sourceDir() / "tests/play");
    if (const auto failure = driver.run(script.steps)) {
        throw std::runtime_error(failure->report);
    }
    renderer().setRasterising(true);
    drawFrames(2);

    const auto painted = Label::getRasterisationCount();
    const std::size_t allocations = countAllocations([] { drawFrames(kFrames); });
    report("idle city: draw calls", renderer().getDrawCallCount(), 60);
    report("idle city: allocations in 120 frames", static_cast<double>(allocations), 0);
    report("idle city: labels painted again", static_cast<double>(Label::getRasterisationCount() - painted), 0);
}
