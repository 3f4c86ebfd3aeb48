#include "bench/Bench.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "tests/support/Paths.h"
#include "tests/support/play/Driver.h"

#include <stdexcept>

using namespace engine;
using namespace test::playing;

void bench::run() {
    constexpr int kFrames = 90;

    Driver driver({}, "CityBench");
    // By then the ticker runs, and the assistant has its mark.
    const auto script = Script::fromText(R"(include common/login.steps
                                            push 2310 {"$include": "2310"}
                                            until within 40 visible m_pNotifScroll/~"Welcome"
                                            wait 5.5)",
                                         {}, test::sourceDir() / "tests/play");
    if (const auto failure = driver.run(script.steps)) {
        throw std::runtime_error(failure->report);
    }
    Session& session = driver.getSession();
    session.takeShot("city-bench.png");
    report("idle city: draw calls", renderer().getDrawCallCount(), 60);

    const auto painted = Label::getRasterisationCount();
    const std::size_t allocations = countAllocations([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            session.runFrame();
        }
    });
    report("idle city: allocations in 90 frames", static_cast<double>(allocations), 0);
    session.takeShot("city-bench.png");
    report("idle city: labels painted again", static_cast<double>(Label::getRasterisationCount() - painted), 0);
}
