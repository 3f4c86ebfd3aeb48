#include "bench/Bench.h"
#include "platform/render/Renderer.h"
#include "tests/support/Characters.h"
#include "tests/support/Finger.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace test;

namespace {

constexpr int kLength = 30;
constexpr int kTicksInLoop = 2 * kLength;
constexpr int kRounds = 61;

/// Eight eased limbs, of which each turns into a sub-animation for a while and passes an event.
std::string dancer() {
    const std::string eased = R"(<Event>step</Event><Interps><Interp target="Rot" type="linear"/>
        <Interp target="Trans" type="spline" ctrlpts="{0.42,0} {0.58,1}"/></Interps>)";
    std::string limbs;
    for (int limb = 0; limb < 8; ++limb) {
        limbs += layerXml("", imageKey(0, "a", eased) + imageKey(12 + limb, "a", "<Trans>40,30</Trans><Rot>90</Rot>") +
                                  animaKey(20, "spark", "<TimeInher>0</TimeInher>"));
    }
    return animationXml("spark", 6, rulerLayer() + rulerLayer()) + animationXml("dance", kLength, limbs);
}

} // namespace

void bench::run() {
    Stage stage({480, 320});
    const Characters characters;
    characters.load(dancer());
    renderer().setRasterising(false);

    const auto place = [&](int count) {
        stage.scene().removeAllChildren();
        for (int i = 0; i < count; ++i) {
            auto* instance = Characters::manager().createInstanceOfId("hero", &stage.scene());
            instance->setPosition({static_cast<float>(i * 37 % 400), static_cast<float>(i * 53 % 260)});
            instance->playAniByName("dance", static_cast<float>(i % kLength) / kLength, kLength, true);
        }
    };
    const auto playLoops = [&](int count, const FrameTimer& timeFrame) {
        place(count);
        for (int frame = 0; frame < 3 * kTicksInLoop; ++frame) {
            timeFrame(frame, [] { runFrames(1); });
        }
    };
    // Nothing is rasterised, so the whole of the work is this thread's. The characters start at different places in
    // the loop, so a frame's work depends on its place in it; a turn of 20 plays its loops ten times.
    report("200 characters: time over that of 20",
           leastCycleRatio([&](const FrameTimer& timeFrame) { playLoops(200, timeFrame); },
                           [&](const FrameTimer& timeFrame) { playLoops(20, timeFrame); }, 10, kTicksInLoop, kRounds),
           11);

    playLoops(200, [](int, const std::function<void()>& frame) { frame(); });
    report("200 characters: allocations in a loop",
           static_cast<double>(countAllocations([] { runFrames(kTicksInLoop); })), 0);
    report("200 characters of one texture: draw calls", renderer().getDrawCallCount(), 1);
}
