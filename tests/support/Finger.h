/// Touches and the passing of time, for tests of single nodes. Places are world points.
#pragma once

#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"

namespace test {

inline constexpr float kFrameSeconds = 1.0F / 60;

inline void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::director().runFrame(kFrameSeconds);
    }
}

inline void tap(engine::Point at) {
    engine::touches().began(0, at);
    engine::touches().ended(0, at);
}

/// Moves evenly over that many frames, and rests for `restFrames` before it lifts.
inline void drag(engine::Point from, engine::Point to, int frames = 10, int restFrames = 30) {
    engine::touches().began(0, from);
    for (int i = 1; i <= frames; ++i) {
        engine::touches().moved(0, engine::blend(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        runFrames(1);
    }
    runFrames(restFrames);
    engine::touches().ended(0, to);
}

} // namespace test
