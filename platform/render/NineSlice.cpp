/*
 * Turns one sprite frame into up to nine quads that fill the node's content size. Each axis is cut
 * on its own into three slices, and every quad is the crossing of a column with a row. The quads
 * are rebuilt when the frame, the insets or the content size changes, while tint, gray and
 * brightness are read afresh at each draw.
 */
#include "platform/render/NineSlice.h"

#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

/// One of the three slices along an axis.
struct Slice {
    /// Its ends as shares of the trimmed picture.
    float fromShare = 0;
    float toShare = 0;
    /// Its ends in the node.
    float from = 0;
    float to = 0;
};

/// One axis of a frame and of the node that shows it.
struct Axis {
    float originalLength;
    float trimmedStart;
    float trimmedLength;
    float lowInset;
    float highInset;
    float length;
};

// The untrimmed picture is sliced; what trimming took from a slice is then left out of it.
std::array<Slice, 3> sliceAxis(const Axis& axis) {
    const float low = std::clamp(axis.lowInset, 0.0F, axis.originalLength);
    // The low border goes first: insets of 20 and 20 on a length of 30 become 20 and 10. So the
    // cuts below stay in ascending order.
    const float high = std::clamp(axis.highInset, 0.0F, axis.originalLength - low);
    // Borders of 20 and 10 in a node of length 15 are halved to 10 and 5, which leaves no middle.
    const float shrink = low + high > axis.length ? axis.length / (low + high) : 1;
    const std::array source{0.0F, low, axis.originalLength - high, axis.originalLength};
    const std::array shown{0.0F, low * shrink, axis.length - high * shrink, axis.length};

    std::array<Slice, 3> slices;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const float from = std::max(source[i], axis.trimmedStart);
        const float to = std::min(source[i + 1], axis.trimmedStart + axis.trimmedLength);
        // A slice that trimming took away entirely keeps its zeros, and `updateQuads` passes over
        // it because it has no width.
        if (from > to) {
            continue;
        }
        Slice& slice = slices[i];
        slice = {(from - axis.trimmedStart) / axis.trimmedLength, (to - axis.trimmedStart) / axis.trimmedLength,
                 shown[i], shown[i + 1]};
        // Borders that meet leave a middle of no width, which stretches the line between them.
        if (const float sourceLength = source[i + 1] - source[i]; sourceLength > 0) {
            // A slice of 40 shown at 80 has a stretch of 2, so 5 trimmed from its low end move
            // `from` by 10.
            const float stretch = (shown[i + 1] - shown[i]) / sourceLength;
            slice.from += (from - source[i]) * stretch;
            slice.to -= (source[i + 1] - to) * stretch;
        }
    }
    return slices;
}

} // namespace

NineSlice::NineSlice(SpriteFrame* frame, Insets insets) : m_insets(insets) {
    setAnchor({0.5F, 0.5F});
    setFrame(frame);
}

void NineSlice::setFrame(SpriteFrame* frame) {
    m_texture = frame ? frame->getTexture() : nullptr;
    // Dividing by the density turns pixels into points, the unit of the insets and the content
    // size.
    m_geometry = m_texture ? frame->getPixelGeometry().scaled(1 / m_texture->getDensity()) : FrameGeometry{};
    m_frameName = frame ? frame->getName() : "";
    if (getContentSize() == Size{}) {
        // The base version is called because the override would build the quads an extra time
        // before the call below.
        Node::setContentSize(m_geometry.originalSize);
    }
    updateQuads();
}

void NineSlice::setInsets(Insets insets) {
    m_insets = insets;
    updateQuads();
}

void NineSlice::setContentSize(Size size) {
    Node::setContentSize(size);
    updateQuads();
}

void NineSlice::draw(const Affine& toWorld) {
    Material material = materialFor(m_texture);
    material.gray = getGray();
    material.brightness = getBrightness();
    const Rgba color = material.vertexColor(getColor(), getOpacity());
    for (Quad& quad : m_quads) {
        quad.setColor(color);
    }
    renderer().drawQuads(material, m_quads, toWorld);
}

void NineSlice::updateQuads() {
    // Cleared before the early return, so that a node left without a texture or a size keeps no
    // old quads.
    m_quads.clear();
    const Size size = getContentSize();
    const Size original = m_geometry.originalSize;
    const Rect trimmed = m_geometry.placement();
    if (!m_texture || size.isEmpty() || original.isEmpty() || trimmed.size.isEmpty()) {
        return;
    }
    const Size third = original / 3;
    const Insets insets =
        m_insets == Insets{} ? Insets{third.width, third.height, third.width, third.height} : m_insets;
    const auto columns =
        sliceAxis({original.width, trimmed.left(), trimmed.size.width, insets.left, insets.right, size.width});
    // The y axis points up, so the bottom inset is the low one.
    const auto rows =
        sliceAxis({original.height, trimmed.bottom(), trimmed.size.height, insets.bottom, insets.top, size.height});

    Quad whole;
    // The frame is mapped once, rotation included, and `part` cuts each slice's texture
    // coordinates out of it by share. The positions it blends along the way mean nothing and are
    // replaced below.
    whole.setTextureRect(m_geometry.rect, m_geometry.rotated, m_texture->getContentSize());
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            if (column.to > column.from && row.to > row.from) {
                Quad quad = whole.part({column.fromShare, row.fromShare}, {column.toShare, row.toShare});
                // Set from the edges, so that neighbours share them exactly.
                quad.topLeft.position = {column.from, row.to};
                quad.bottomLeft.position = {column.from, row.from};
                quad.topRight.position = {column.to, row.to};
                quad.bottomRight.position = {column.to, row.from};
                m_quads.push_back(quad);
            }
        }
    }
}

} // namespace engine
