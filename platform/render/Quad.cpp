/*
 * Maps a frame's rectangle to texture coordinates and cuts pieces out of a quad by blending its
 * corners.
 */
#include "platform/render/Quad.h"

namespace engine {

void Quad::setTextureRect(const Rect& rect, bool rotated, Size textureSize) {
    // An upright picture of 30 x 10 takes up 10 x 30 in the texture when rotated.
    const Size stored = rotated ? Size{rect.size.height, rect.size.width} : rect.size;
    const float left = rect.origin.x / textureSize.width;
    const float right = (rect.origin.x + stored.width) / textureSize.width;
    const float top = rect.origin.y / textureSize.height;
    const float bottom = (rect.origin.y + stored.height) / textureSize.height;
    // Turned clockwise, the picture's top left lies at the stored area's top right, and the other
    // corners follow round.
    topLeft.uv = {rotated ? right : left, top};
    bottomLeft.uv = {left, rotated ? top : bottom};
    topRight.uv = {right, rotated ? bottom : top};
    bottomRight.uv = {rotated ? left : right, bottom};
}

Vertex Quad::at(Point share) const {
    const auto across = [&](Point Vertex::*field) {
        return blend(blend(bottomLeft.*field, bottomRight.*field, share.x),
                     blend(topLeft.*field, topRight.*field, share.x), share.y);
    };
    // The colour is not blended: the top left one stands for the whole quad.
    return {across(&Vertex::position), topLeft.color, across(&Vertex::uv)};
}

Quad Quad::part(Point from, Point to) const {
    return {at({from.x, to.y}), at(from), at(to), at({to.x, from.y})};
}

} // namespace engine
