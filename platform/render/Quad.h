/// The textured, coloured quadrilateral that everything on screen is made of.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

#include <array>

namespace engine {

/// Texture coordinates run from (0, 0) at the picture's top left to (1, 1) at its bottom right.
struct Vertex {
    Point position;
    Rgba color;
    Point uv;
};

struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    constexpr void setRect(const Rect& rect) {
        topLeft.position = {rect.left(), rect.top()};
        bottomLeft.position = {rect.left(), rect.bottom()};
        topRight.position = {rect.right(), rect.top()};
        bottomRight.position = {rect.right(), rect.bottom()};
    }

    /// A rectangle with no colour, whose corners take `uvs` in the order of the vertices.
    static constexpr Quad ofRect(const Rect& rect, const std::array<Point, 4>& uvs) {
        Quad quad;
        quad.setRect(rect);
        quad.topLeft.uv = uvs[0];
        quad.bottomLeft.uv = uvs[1];
        quad.topRight.uv = uvs[2];
        quad.bottomRight.uv = uvs[3];
        return quad;
    }

    constexpr void setColor(Rgba color) {
        topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color;
    }

    /// `rect` is measured from the texture's top left and has the size of the upright picture; a `rotated` one lies
    /// in the texture turned a quarter clockwise. Both sizes are in one unit, pixels or points.
    void setTextureRect(const Rect& rect, bool rotated, Size textureSize);

    constexpr Quad transformed(const Affine& transform) const {
        const auto moved = [&](const Vertex& vertex) {
            return Vertex{transform.apply(vertex.position), vertex.color, vertex.uv};
        };
        return {moved(topLeft), moved(bottomLeft), moved(topRight), moved(bottomRight)};
    }

    /// `transformed` by a transform that only moves.
    constexpr Quad moved(Point by) const {
        const auto moved = [&](const Vertex& vertex) {
            return Vertex{{vertex.position.x + by.x, vertex.position.y + by.y}, vertex.color, vertex.uv};
        };
        return {moved(topLeft), moved(bottomLeft), moved(topRight), moved(bottomRight)};
    }

    /// The vertex that lies `share` (0 to 1) across the quad from its bottom left.
    Vertex at(Point share) const;
    /// The piece between two such places, given as its bottom left and its top right.
    Quad part(Point from, Point to) const;
};

} // namespace engine
