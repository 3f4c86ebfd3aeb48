/*
 * Gives drawing code an off-screen GL context and a running scene, both tied to the lifetime of
 * the stage. Viewport, director and renderer are reached through shared accessors, so a stage
 * changes state beyond its own members.
 */
#include "tests/support/Stage.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

#include <stdexcept>

namespace test {

using namespace engine;

Stage::Stage(Size size, float scale) {
    // Comes before `openContext`, which reads this size back: 100 by 50 points at scale 2 give a
    // context of 200 by 100 pixels.
    viewport().setFrameSize(size * scale);
    viewport().setDesignSize(size);
    openContext();
    director().setViewport(&viewport());
    director().setContentScale(scale);
    director().setFrameTarget(&renderer());
    renderer().setRasterising(true);
    m_scene = make<Scene>();
    director().replaceScene(m_scene);
    director().drawNow();
}

Stage::~Stage() {
    // Lets go of the test's nodes while their context is still there.
    m_scene = nullptr;
    // An empty scene takes over here because `m_context` is destroyed only after this body.
    director().replaceScene(make<Scene>());
    director().runFrame(0);
}

Image Stage::picture() {
    return renderer().takePicture().value();
}

void Stage::loseContext() {
    m_context = nullptr;
    openContext();
    GlObject::rebuildAll();
}

void Stage::openContext() {
    const Size pixels = viewport().getFrameSize();
    m_context = GlContext::createHeadless(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    if (!m_context) {
        throw std::runtime_error("no OpenGL ES context");
    }
}

} // namespace test
