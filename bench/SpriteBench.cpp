#include "bench/Bench.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderCache.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

#include <GLES2/gl2.h>

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr int kRounds = 301;
constexpr double kLimit = 1.10;

/// Blended sprites of one texture, all moved every frame.
struct SpriteScene {
    std::string_view name;
    int count;
    int side;
};

// The second one costs more to submit than to rasterise.
constexpr std::array kScenes{SpriteScene{"2,000 sprites of 16 x 16", 2000, 16},
                             SpriteScene{"16,000 sprites of 1 x 1", 16000, 1}};

/// The bottom left of a sprite, whose top left runs through the screen left to right and top to bottom.
Point cornerOf(const SpriteScene& scene, int sprite, int frame) {
    constexpr int kMargin = 16;
    return {static_cast<float>((sprite * 37 + frame) % (kWidth - kMargin)),
            static_cast<float>(kHeight - scene.side - (sprite * 91 + frame) % (kHeight - kMargin))};
}

/// Waits for the frame to be finished the way a reader of its pixels would.
void readOnePixel() {
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
}

/// The least that GL needs for the same frame: one buffer of vertices filled and sent, one draw. It sets its own
/// state each frame, as the renderer's frames run in between, and shares with them only the program and texture.
class BareLoop {
public:
    BareLoop(const SpriteScene& scene, Texture& texture) : m_scene(scene), m_texture(texture), m_quads(scene.count) {
        std::vector<GLushort> indices;
        for (int quad = 0; quad < scene.count; ++quad) {
            m_quads[quad].setTextureRect({{}, {1, 1}}, false, {1, 1});
            m_quads[quad].setColor({255, 255, 255, 255});
            for (const int corner : {0, 1, 2, 3, 2, 1}) {
                indices.push_back(static_cast<GLushort>(quad * 4 + corner));
            }
        }
        glGenBuffers(1, &m_vertexBuffer);
        glGenBuffers(1, &m_indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
    }
    ~BareLoop() {
        glDeleteBuffers(1, &m_vertexBuffer);
        glDeleteBuffers(1, &m_indexBuffer);
    }
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    void drawFrame() {
        ++m_frame;
        const auto side = static_cast<float>(m_scene.side);
        for (int quad = 0; quad < m_scene.count; ++quad) {
            m_quads[quad].setRect({cornerOf(m_scene, quad, m_frame), {side, side}});
        }
        shaderCache().getPlainProgram()->use({{2.0F / kWidth, 2.0F / kHeight, -1, -1}});
        m_texture.bind(TextureUnit::Texture);
        gl::setBlend(kBlendPremultiplied);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(m_quads).size_bytes()), m_quads.data(),
                     GL_STREAM_DRAW);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        // NOLINTBEGIN(performance-no-int-to-ptr): GL takes a buffer offset as a pointer
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, uv)));
        // NOLINTEND(performance-no-int-to-ptr)
        for (const GLuint attribute : {0, 1, 2}) {
            glEnableVertexAttribArray(attribute);
        }
        glDrawElements(GL_TRIANGLES, m_scene.count * 6, GL_UNSIGNED_SHORT, nullptr);
        readOnePixel();
    }

private:
    const SpriteScene& m_scene;
    Texture& m_texture;
    std::vector<Quad> m_quads;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    int m_frame = 0;
};

Image screen() {
    return {kWidth, kHeight, PixelFormat::Rgba8888, gl::readPixels(0, kWidth, kHeight)};
}

/// Whether the frame shows nothing but the black it was cleared to.
bool isBlank(const Image& frame) {
    const std::span<const std::uint8_t> bytes = frame.getBytes();
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        if (bytes[pixel] != 0 || bytes[pixel + 1] != 0 || bytes[pixel + 2] != 0) {
            return false;
        }
    }
    return true;
}

void measure(const SpriteScene& scene) {
    test::Stage stage({kWidth, kHeight});
    const std::vector<std::uint8_t> translucent(imageByteCount(PixelFormat::Rgba8888, scene.side, scene.side), 128);
    const auto texture =
        make<Texture>(Image(scene.side, scene.side, PixelFormat::Rgba8888, translucent, AlphaMode::Premultiplied));
    std::vector<Sprite*> sprites;
    sprites.reserve(scene.count);
    for (int i = 0; i < scene.count; ++i) {
        sprites.push_back(stage.add(make<Sprite>(texture)));
    }

    int frame = 0;
    const float half = static_cast<float>(scene.side) / 2;
    const std::function<void()> engineFrame = [&] {
        ++frame;
        for (int i = 0; i < scene.count; ++i) {
            sprites[i]->setPosition(cornerOf(scene, i, frame) + Point{half, half});
        }
        director().runFrame(1.0F / 60);
        readOnePixel();
    };
    engineFrame();
    const Image drawnByEngine = screen();
    BareLoop bare(scene, *texture);
    bare.drawFrame();
    const auto row = [&](std::string_view what) { return fmt::format("{}: {}", scene.name, what); };
    // Both draw the same quads with the same program, texture and blend, so the pictures are equal to the bit. A
    // picture test's tolerance would let a whole sprite go missing: it forgives a thousandth of the pixels, more than
    // one of 16 x 16, and a channel off by 4, as where one of 1 x 1 is missing from a stack of them. And a frame that
    // neither drew anything into would be equal too.
    bench::report(row("frames that differ from the bare loop's"),
                  test::looksLike(screen(), drawnByEngine, test::kExact) ? 0 : 1, 0);
    bench::report(row("frames that show nothing"), isBlank(drawnByEngine) ? 1 : 0, 0);

    const bench::Timing timing = bench::compareTimes(
        engineFrame, [&] { bare.drawFrame(); }, kRounds);
    bench::report(row("time over a bare GL loop's"), timing.ratio, kLimit);
    bench::note(row("engine's median frame, ms"), timing.subjectSeconds * 1000);
    bench::note(row("bare loop's median frame, ms"), timing.baselineSeconds * 1000);
    bench::report(row("draw calls"), renderer().getDrawCallCount(), 1);
    bench::report(row("allocations in a frame"), static_cast<double>(bench::countAllocations(engineFrame)), 0);
}

} // namespace

void bench::run() {
    for (const SpriteScene& scene : kScenes) {
        measure(scene);
    }
}
