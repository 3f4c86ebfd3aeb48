#include "platform/render/ColorLayer.h"

#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace engine {

ColorLayer::ColorLayer(Rgba color) {
    Colorable::setColor(color.color());
    Colorable::setOpacity(color.a);
}

ColorLayer::ColorLayer(Rgba color, Size size) : ColorLayer(color) {
    Node::setContentSize(size);
}

void ColorLayer::draw(const Affine& toWorld) {
    const Material material = materialFor(textureCache().getWhite());
    // Transparent layers as large as the window are common, as curtains and touch blockers.
    if (getOpacity() == 0 && material.blend.destination == BlendFactor::OneMinusSrcAlpha) {
        return;
    }
    Quad quad;
    quad.setRect({{}, getContentSize()});
    quad.setColor(material.vertexColor(getColor(), getOpacity()));
    renderer().drawQuad(material, quad, toWorld);
}

} // namespace engine
