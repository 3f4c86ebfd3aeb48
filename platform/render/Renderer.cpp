/*
 * Collects quads of equal material in one array and hands them to GL as a single draw call.
 * Another material, a full run, a change of target or a clear flushes the queue first, which keeps
 * the drawing order. Frames, clips and render textures share one stack of targets whose top
 * receives the quads, so they must end in the reverse order of their beginning. The target's GL
 * state is applied only at a flush or a clear, and the material's only at a flush.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Vertices lie in the order of Quad's fields, so both triangles share the diagonal from bottom
// left to top right.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 3, 2, 1};

// Comparisons are written so that a quad with a coordinate that is not a number stays out.
[[gnu::always_inline]] inline bool overlaps(const Quad& quad, const Rect& area) {
    const Point a = quad.topLeft.position;
    const Point b = quad.bottomLeft.position;
    const Point c = quad.topRight.position;
    const Point d = quad.bottomRight.position;
    const auto anyAbove = [](float limit, float w, float x, float y, float z) {
        return w > limit || x > limit || y > limit || z > limit;
    };
    const auto anyBelow = [](float limit, float w, float x, float y, float z) {
        return w < limit || x < limit || y < limit || z < limit;
    };
    // This tests the box around the corners, so a turned quad may be kept though none of it shows.
    // One that merely touches an edge is left out.
    return anyAbove(area.left(), a.x, b.x, c.x, d.x) && anyBelow(area.right(), a.x, b.x, c.x, d.x) &&
           anyAbove(area.bottom(), a.y, b.y, c.y, d.y) && anyBelow(area.top(), a.y, b.y, c.y, d.y);
}

// The edges are rounded, not the size, so that neighbouring rectangles leave no gap.
gl::PixelRect toPixels(const Rect& rect) {
    // Neighbours from 0 to 10.4 and from 10.4 to 20.8 become 10 and 11 pixels wide and meet at 10.
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.left()), round(rect.bottom()), round(rect.right()) - round(rect.left()),
            round(rect.top()) - round(rect.bottom())};
}

// Bytes are normalised, so a colour channel of 255 reaches the shader as 1, while floats pass
// unchanged.
void pointAttribute(VertexAttribute attribute, GLint count, GLenum type, std::size_t offset) {
    const auto index = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

} // namespace

void Renderer::beginFrame(const Viewport& viewport) {
    const Size world = viewport.getDesignSize();
    pushTarget({.viewport = toPixels(viewport.getPixelRect()), .world = world, .visible = {{}, world}});
    // Reset after the push, whose flush may still count a call for earlier quads.
    m_drawCalls = 0;
    clear({0, 0, 0, 255});
}

void Renderer::endFrame() {
    popTarget();
    if (m_rasterising && gl::hasContext()) {
        gl::logErrors("a frame");
    }
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Affine& toWorld) {
    if (!accepts(material)) {
        return;
    }
    // The target takes quads, so there is one.
    const Rect visible = m_targets.back().visible;
    // Most nodes are only moved, and then half the arithmetic goes.
    const bool moves = toWorld.onlyMoves();
    for (const Quad& local : quads) {
        const Quad quad = moves ? local.moved({toWorld.tx, toWorld.ty}) : local.transformed(toWorld);
        // A quad out of sight is dropped before it is queued, so it cannot break up a run either.
        if (overlaps(quad, visible)) {
            queue(material, quad);
        }
    }
}

void Renderer::drawTransformedRect(const Material& material, const Rect& local, const std::array<Point, 4>& uvs,
                                   Rgba color, const Affine& toWorld) {
    Quad quad = Quad::ofRect(local, uvs);
    quad.setColor(color);
    drawQuad(material, quad, toWorld);
}

// Gives the place for the next quad, or null if the material is not accepted. It starts a new run
// when the queue is empty or full or the material differs; otherwise it only makes room.
Quad* Renderer::queuedAfterLimit(const Material& material) {
    const std::size_t count = queuedCount();
    if (count == 0 || count == kMaxQuadsPerCall || isOtherMaterial(material)) {
        if (!accepts(material)) {
            return nullptr;
        }
        startRun(material);
    }
    if (m_nextQuad == m_quads.data() + m_quads.size()) {
        // Counted before the resize, which may move the array and leave `m_nextQuad` pointing into
        // the old one.
        const std::size_t kept = queuedCount();
        m_quads.resize(std::max<std::size_t>(m_quads.size() * 2, 1024));
        m_nextQuad = m_quads.data() + kept;
    }
    m_quadLimit = m_quads.data() + std::min(m_quads.size(), kMaxQuadsPerCall);
    return m_nextQuad++;
}

void Renderer::startRun(const Material& material) {
    // Has to come before the material is replaced, as `submit` draws the queue with `m_material`.
    flush();
    m_material = material;
    m_sharedMaterial = material.texture && material.texture->isStockMaterial(material) ? &material : nullptr;
}

void Renderer::flush() {
    if (queuedCount() == 0) {
        return;
    }
    ++m_drawCalls;
    // The call is counted and the queue emptied even when the target cannot be applied, so quads
    // do not pile up while nothing can be drawn.
    if (applyTarget()) {
        submit();
    }
    m_nextQuad = m_quads.data();
    m_quadLimit = m_nextQuad;
}

// Queued quads refer to their textures and program by plain pointer, so they must be drawn before
// one of these is changed or destroyed.
void Renderer::flushIfUsing(const void* textureOrProgram) {
    if (textureOrProgram == m_material.program || textureOrProgram == m_material.texture ||
        textureOrProgram == m_material.mask || textureOrProgram == m_material.alpha) {
        flush();
    }
}

void Renderer::pushClip(const Rect& world) {
    // A clip keeps the framebuffer, viewport and world of the target below and only narrows what
    // is visible, so an inner clip cannot reach beyond an outer one. With no target it still
    // pushes one, to match its pop.
    Target clip = m_targets.empty() ? Target{} : m_targets.back();
    clip.visible = clip.visible.intersection(world);
    clip.clipped = true;
    pushTarget(clip);
}

void Renderer::popClip() {
    popTarget();
}

void Renderer::beginOffscreen(gl::Name framebuffer, int width, int height, Size world) {
    // The whole texture is visible: a clip pushed earlier does not reach into it.
    pushTarget({framebuffer, {0, 0, width, height}, world, true, {{}, world}});
}

void Renderer::endOffscreen() {
    popTarget();
}

void Renderer::clear(Rgba color) {
    // Quads queued earlier belong under the clear and would otherwise be drawn over it. GL's clear
    // heeds the scissor, so inside a clip only the clipped part is wiped.
    flush();
    if (applyTarget()) {
        constexpr float kFull = 255;
        glClearColor(color.r / kFull, color.g / kFull, color.b / kFull, color.a / kFull);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

std::optional<Image> Renderer::takePicture() {
    const Viewport* viewport = director().getViewport();
    if (!gl::hasContext() || !viewport) {
        return std::nullopt;
    }
    // Rasterising is forced on for this one frame, which has to be drawn before the pixels are
    // read.
    const bool wasRasterising = std::exchange(m_rasterising, true);
    director().drawNow();
    m_rasterising = wasRasterising;

    const gl::PixelRect screen = toPixels({{}, viewport->getFrameSize()});
    const std::vector<std::uint8_t> rgba = gl::readPixels(0, screen.width, screen.height);
    std::vector<std::uint8_t> rgb(imageByteCount(PixelFormat::Rgb888, screen.width, screen.height));
    std::uint8_t* to = rgb.data();
    // GL gives the bottom row first and an image starts with the top one, so the rows are copied
    // in reverse.
    for (int row = screen.height - 1; row >= 0; --row) {
        const std::uint8_t* from = rgba.data() + imageByteCount(PixelFormat::Rgba8888, screen.width, row);
        for (int column = 0; column < screen.width; ++column, from += 4, to += 3) {
            // Three of four bytes are taken, which drops the alpha.
            std::memcpy(to, from, 3);
        }
    }
    return Image(screen.width, screen.height, PixelFormat::Rgb888, std::move(rgb));
}

void Renderer::build() {
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuadsPerCall * kQuadIndices.size());
    for (std::size_t quad = 0; quad < kMaxQuadsPerCall; ++quad) {
        for (const GLushort corner : kQuadIndices) {
            // Quad 1 gets 4, 5, 6, 7, 6, 5. The indices have 16 bits, so a call can hold at most
            // 16384 quads.
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
    // The attributes point into the vertex buffer, and a new one is made here, so they must be set
    // again before the next draw.
    m_buffersBound = false;
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

bool Renderer::applyTarget() {
    if (!isProducingPixels() || !ensureBuilt()) {
        return false;
    }
    const Target& target = m_targets.back();
    gl::bindFramebuffer(target.framebuffer);
    gl::setViewport(target.viewport);
    if (!target.clipped) {
        gl::setScissor(std::nullopt);
        return true;
    }
    const gl::PixelRect& port = target.viewport;
    const float scaleX = static_cast<float>(port.width) / target.world.width;
    const float scaleY = static_cast<float>(port.height) / target.world.height;
    // The scissor is measured in framebuffer pixels, so the viewport's corner is added: with a
    // world of 960 on a viewport 1920 wide at x = 100, world x 10 falls on pixel 120. Offscreen, y
    // is turned over as in `submit`, and world y 0 falls on the viewport's full height.
    const Affine worldToPixels =
        target.offscreen ? Affine{scaleX, 0, 0, -scaleY, 0, static_cast<float>(port.height)}
                         : Affine{scaleX, 0, 0, scaleY, static_cast<float>(port.x), static_cast<float>(port.y)};
    gl::setScissor(toPixels(worldToPixels.apply(target.visible)));
    return true;
}

void Renderer::submit() {
    const Target& target = m_targets.back();
    const float up = target.offscreen ? -1 : 1;
    // Two scales and two shifts take the world to GL's range of -1 to 1. Offscreen, y runs from 1
    // down to -1, so the picture's top lands in the texture's first row, where texture coordinates
    // expect it.
    const std::array projection{2 / target.world.width, 2 * up / target.world.height, -1.0F, -up};
    if (!m_material.program->use({projection, m_material.gray, m_material.brightness})) {
        return;
    }
    // Unit 0 comes last: a texture that is uploaded only now passes through it.
    if (m_material.alpha) {
        m_material.alpha->bind(TextureUnit::Alpha);
    }
    if (m_material.mask) {
        m_material.mask->bind(TextureUnit::Mask);
    }
    m_material.texture->bind(TextureUnit::Texture);
    gl::setBlend(m_material.blend);

    if (!m_buffersBound) {
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        // An attribute remembers the array buffer bound at this moment, so the binding has to come
        // first.
        pointAttribute(VertexAttribute::Position, 2, GL_FLOAT, offsetof(Vertex, position));
        pointAttribute(VertexAttribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        pointAttribute(VertexAttribute::TexCoord, 2, GL_FLOAT, offsetof(Vertex, uv));
        m_buffersBound = true;
    }
    // New storage each call, so that GL need not wait for the draw before it that still reads the old.
    const std::span<const Quad> queued = std::span(m_quads).first(queuedCount());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(queued.size_bytes()), queued.data(), GL_STREAM_DRAW);
    // The index buffer is the same for every run and only the count differs: 100 quads use its
    // first 600 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(queued.size() * kQuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
}

void Renderer::pushTarget(const Target& target) {
    // The queued quads belong to the target that is on top until now.
    flush();
    // Between two passes anyone may have used GL.
    m_buffersBound = m_buffersBound && !m_targets.empty();
    m_targets.push_back(target);
    targetChanged();
}

void Renderer::popTarget() {
    flush();
    if (ENGINE_CHECK(!m_targets.empty(), "A frame, clip or render texture was ended that had not begun")) {
        m_targets.pop_back();
    }
    targetChanged();
}

// Has to follow every change of the stack, as the values kept here describe its top. With no
// target, or one whose visible part is empty, quads are not accepted.
void Renderer::targetChanged() {
    m_accepting = !m_targets.empty() && !m_targets.back().visible.size.isEmpty();
    const Rect visible = m_accepting ? m_targets.back().visible : Rect{};
    m_visibleEdges = {visible.left(), visible.right(), visible.bottom(), visible.top()};
}

} // namespace engine
