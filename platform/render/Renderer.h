/// Collects the quads of a frame and sends each run of one material to GL as one draw call. Main thread only.
#pragma once

#include "platform/core/Singleton.h"
#include "platform/render/GlObject.h"
#include "platform/render/GlState.h"
#include "platform/render/Material.h"
#include "platform/render/Quad.h"
#include "platform/scene/FrameTarget.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// The director draws through it after `director().setFrameTarget(&renderer())`. Without a GL context it still
/// batches and counts.
class Renderer final : public FrameTarget, private GlObject {
public:
    void beginFrame(const Viewport& viewport) override;
    void endFrame() override;

    /// Quads that lie wholly outside what can be seen are dropped, and so is all that comes while neither a frame nor
    /// a render texture is open.
    void drawQuads(const Material& material, std::span<const Quad> quads, const Affine& toWorld);
    void drawQuad(const Material& material, const Quad& quad, const Affine& toWorld) {
        drawQuads(material, {&quad, 1}, toWorld);
    }
    /// An upright rectangle of one colour, with the texture coordinates of its corners in the order of a quad's
    /// vertices: what most nodes draw, so it takes the shortest way, inlined into its caller, and is written straight
    /// into the queue. It must not be empty, which its caller has found out already.
    [[gnu::always_inline]] inline void drawRect(const Material& material, const Rect& local,
                                                const std::array<Point, 4>& uvs, Rgba color, const Affine& toWorld);
    /// `drawRect` for a transform to the world that is known to only move, by so much.
    [[gnu::always_inline]] inline void drawMovedRect(const Material& material, const Rect& local,
                                                     const std::array<Point, 4>& uvs, Rgba color, Point moved);

    /// Sends off what is queued. Whoever talks to GL directly calls this first.
    void flush();
    /// The queue holds no counts, so textures and programs call this before they go.
    void flushIfUsing(const void* textureOrProgram);

    /// Confines drawing to a rectangle of the world, within the clips that are in force. See `ClipScope`.
    void pushClip(const Rect& world);
    void popClip();

    /// Draws into a framebuffer, top row first, until `endOffscreen`. `world` is the area that it shows.
    void beginOffscreen(gl::Name framebuffer, int width, int height, Size world);
    void endOffscreen();
    /// Fills the open frame or framebuffer, without blending.
    void clear(Rgba color);

    /// While off, frames are still visited, batched and counted, but nothing is drawn to the screen.
    /// Render textures are drawn all the same.
    void setRasterising(bool rasterising) { m_rasterising = rasterising; }
    bool isRasterising() const { return m_rasterising; }
    /// Whether what is drawn just now ends up in pixels, on the screen or in a render texture.
    bool isProducingPixels() const { return !m_targets.empty() && (m_rasterising || m_targets.back().offscreen); }

    /// Those of the frame being drawn, or else of the last one.
    int getDrawCallCount() const { return m_drawCalls; }

    /// Draws the director's scenes as they stand, even while rasterising is off, and gives the screen's pixels as
    /// Rgb888. Nothing without a context or a viewport.
    std::optional<Image> takePicture();

private:
    /// Where drawing goes. A clip is the same target with less of it visible.
    struct Target {
        gl::Name framebuffer = 0;
        gl::PixelRect viewport;
        Size world;
        bool offscreen = false;
        Rect visible;
        bool clipped = false;
    };

    void build() override;
    bool accepts(const Material& material) const { return m_accepting && material.program && material.texture; }
    /// `drawRect` of a rectangle that is not only moved.
    void drawTransformedRect(const Material& material, const Rect& local, const std::array<Point, 4>& uvs, Rgba color,
                             const Affine& toWorld);
    /// A rectangle by its edges, as `drawRect` compares them.
    struct Edges {
        float left;
        float right;
        float bottom;
        float top;
    };
    // As many as 16-bit indices reach.
    static constexpr std::size_t kMaxQuadsPerCall = 65536 / 4;

    /// Queues a visible quad of that material, in a new run if need be.
    void queue(const Material& material, const Quad& quad) {
        if (Quad* place = queued(material)) {
            *place = quad;
        }
    }
    /// The place of the next quad of that material in the queue, whose every field the caller sets; null where the
    /// target takes no quad of it.
    Quad* queued(const Material& material) {
        // A dropped quad changes nothing, so only visible ones are compared.
        if (m_nextQuad == m_quadLimit || isOtherMaterial(material)) [[unlikely]] {
            return queuedAfterLimit(material);
        }
        return m_nextQuad++;
    }
    /// Whether a quad of that material cannot join the run that is queued: the stock material it began with is told by
    /// its address.
    bool isOtherMaterial(const Material& material) const {
        return &material != m_sharedMaterial && material != m_material;
    }
    /// `queued` where a new run or more room may be needed. Only a new run asks whether the target takes the material:
    /// a run that is queued was taken, and is sent off before the target changes.
    Quad* queuedAfterLimit(const Material& material);
    std::size_t queuedCount() const { return static_cast<std::size_t>(m_nextQuad - m_quads.data()); }
    void startRun(const Material& material);
    /// Makes GL draw into the innermost target; false when that is not to be rasterised.
    bool applyTarget();
    void submit();
    void pushTarget(const Target& target);
    void popTarget();
    void targetChanged();

    std::vector<Target> m_targets;
    /// Of the innermost target, read by every quad drawn: whether it takes any, and the edges of what of it is visible.
    bool m_accepting = false;
    Edges m_visibleEdges{};
    Material m_material;
    /// The texture's stock material that the run was started with, whose quads then need no comparison. A texture
    /// flushes the run before its stock material changes or goes, so while quads are queued it is equal to
    /// `m_material`.
    const Material* m_sharedMaterial = nullptr;
    /// Room for the queue, made once and kept, so that a queued quad is written only once: those before
    /// `m_nextQuad` are queued.
    std::vector<Quad> m_quads;
    Quad* m_nextQuad = nullptr;
    /// Where `queued` next looks whether a run starts or the room grows: the end of the room or of a draw call's
    /// quads, or the start while nothing is queued. One comparison then serves a quad that needs neither.
    Quad* m_quadLimit = nullptr;
    gl::Name m_vertexBuffer = 0;
    gl::Name m_indexBuffer = 0;
    /// Whether the buffers and the vertex layout are set in GL, as they stay for the rest of a pass.
    bool m_buffersBound = false;
    int m_drawCalls = 0;
    bool m_rasterising = true;
};

// Inline, as every node that draws asks for it: once made, it is read without a call.
inline Renderer& renderer() {
    static Renderer& instance = immortal<Renderer>();
    return instance;
}

inline void Renderer::drawRect(const Material& material, const Rect& local, const std::array<Point, 4>& uvs, Rgba color,
                               const Affine& toWorld) {
    // A negative zero takes the longer way, to the same result.
    if (!toWorld.onlyMovesByBits()) [[unlikely]] {
        drawTransformedRect(material, local, uvs, color, toWorld);
        return;
    }
    drawMovedRect(material, local, uvs, color, {toWorld.tx, toWorld.ty});
}

inline void Renderer::drawMovedRect(const Material& material, const Rect& local, const std::array<Point, 4>& uvs,
                                    Rgba color, Point moved) {
    // The corners of a moved rectangle have two values of x and two of y. As the rectangle is not empty, its right is
    // at least its left and its top at least its bottom, so one comparison a side tells whether it is out of sight.
    // They are written so that a coordinate that is not a number keeps it out: where one edge is not a number, the
    // other is not either or is minus infinity.
    const float left = local.left() + moved.x;
    const float right = local.right() + moved.x;
    const float bottom = local.bottom() + moved.y;
    const float top = local.top() + moved.y;
    const Edges& visible = m_visibleEdges;
    if (right > visible.left && left < visible.right && top > visible.bottom && bottom < visible.top) {
        if (Quad* quad = queued(material)) {
            // Vertex by vertex, which takes fewer instructions than a whole quad.
            quad->topLeft = {{left, top}, color, uvs[0]};
            quad->bottomLeft = {{left, bottom}, color, uvs[1]};
            quad->topRight = {{right, top}, color, uvs[2]};
            quad->bottomRight = {{right, bottom}, color, uvs[3]};
        }
    }
}

/// Clips drawing to a node's rectangle while it lives. A rotated one clips to its upright bounds.
class ClipScope {
public:
    ClipScope(const Rect& local, const Affine& toWorld) { renderer().pushClip(toWorld.apply(local)); }
    ~ClipScope() { renderer().popClip(); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
};

} // namespace engine
