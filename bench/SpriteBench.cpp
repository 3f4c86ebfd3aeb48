#include "bench/Bench.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

#include <GLES2/gl2.h>

using namespace engine;

namespace {

constexpr int kSpriteCount = 2000;
constexpr int kSide = 16;
constexpr int kWidth = 960;
constexpr int kHeight = 640;

Point placeOf(int sprite, int frame) {
    return {static_cast<float>((sprite * 37 + frame * 3) % kWidth),
            static_cast<float>((sprite * 53 + frame) % kHeight)};
}

/// The least that GL needs for the same frame, with the program, texture and blend that the renderer has left set.
class BareLoop {
public:
    BareLoop() : m_quads(kSpriteCount) {
        std::vector<GLushort> indices;
        for (int quad = 0; quad < kSpriteCount; ++quad) {
            m_quads[quad].setTextureRect({{}, {1, 1}}, false, {1, 1});
            for (const int corner : {0, 1, 2, 3, 2, 1}) {
                indices.push_back(static_cast<GLushort>(quad * 4 + corner));
            }
        }
        glGenBuffers(1, &m_indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
    }

    void drawFrame() {
        ++m_frame;
        constexpr Size kSize{kSide, kSide};
        for (int quad = 0; quad < kSpriteCount; ++quad) {
            m_quads[quad].setRect({placeOf(quad, m_frame) - kSize.center(), kSize});
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ARRAY_BUFFER, kSpriteCount * sizeof(Quad), m_quads.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, kSpriteCount * 6, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }

private:
    std::vector<Quad> m_quads;
    GLuint m_indexBuffer = 0;
    int m_frame = 0;
};

Image screen() {
    return {kWidth, kHeight, PixelFormat::Rgba8888, gl::readPixels(0, kWidth, kHeight)};
}

} // namespace

void bench::run() {
    test::Stage stage({kWidth, kHeight});
    const std::vector<std::uint8_t> translucent(imageByteCount(PixelFormat::Rgba8888, kSide, kSide), 128);
    const auto texture =
        make<Texture>(Image(kSide, kSide, PixelFormat::Rgba8888, translucent, AlphaMode::Premultiplied));
    std::vector<Sprite*> sprites;
    sprites.reserve(kSpriteCount);
    for (int i = 0; i < kSpriteCount; ++i) {
        sprites.push_back(stage.add(make<Sprite>(texture)));
    }

    int frame = 0;
    const std::function<void()> engineFrame = [&] {
        ++frame;
        for (int i = 0; i < kSpriteCount; ++i) {
            sprites[i]->setPosition(placeOf(i, frame));
        }
        director().runFrame(1.0F / 60);
        glFinish();
    };
    engineFrame();
    const Image drawnByEngine = screen();
    BareLoop bare;
    bare.drawFrame();
    report("2,000 sprites: frames that differ from the bare loop's", test::looksLike(screen(), drawnByEngine) ? 0 : 1,
           0);

    report("2,000 sprites: time over a bare GL loop's",
           timeRatio(
               engineFrame, [&] { bare.drawFrame(); }, 201),
           1.15);
    report("2,000 sprites: draw calls", renderer().getDrawCallCount(), 1);
    report("2,000 sprites: allocations in a frame", static_cast<double>(countAllocations(engineFrame)), 0);
}
