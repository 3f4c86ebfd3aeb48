/// An OpenGL ES 2 context that draws into memory and needs no display. One source file a platform stands behind it.
#pragma once

#include <memory>

namespace engine {

class GlContext {
public:
    /// A context with a screen of that many pixels, current on the calling thread; null, and a log line, when the
    /// machine has none to give. Destroying one and making the next is a lost context.
    static std::unique_ptr<GlContext> createHeadless(int width, int height);

    virtual ~GlContext() = default;
};

} // namespace engine
