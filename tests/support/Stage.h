/// A screen without a display, with an empty scene running on it, for tests and benchmarks that draw.
#pragma once

#include "platform/render/GlContext.h"
#include "platform/render/Image.h"
#include "platform/scene/Scene.h"

namespace test {

class Stage {
public:
    /// The size is in points, each of `scale` pixels; that is the content scale too. Throws without a GL context.
    explicit Stage(engine::Size size, float scale = 1);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    engine::Scene& scene() const { return *m_scene; }

    /// Puts a node into the scene.
    template <class T>
    T* add(engine::Ref<T> node, engine::Point position = {}) {
        node->setPosition(position);
        m_scene->addChild(node);
        return node;
    }

    /// Draws a frame without moving time.
    engine::Image picture();

    /// Replaces the context with a new one and rebuilds every GL object.
    void loseContext();

private:
    void openContext();

    std::unique_ptr<engine::GlContext> m_context;
    engine::Ref<engine::Scene> m_scene;
};

} // namespace test
