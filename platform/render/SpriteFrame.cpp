/*
 * Converts the stored pixel geometry to points and finds the texture, held or loaded by its file
 * name.
 */
#include "platform/render/SpriteFrame.h"

#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture)
    : SpriteFrame(texture, FrameGeometry::untrimmed({{}, texture ? texture->getPixelSize() : Size{}})) {}

FrameGeometry SpriteFrame::getGeometry() const {
    // At a content scale of 2, a side of 64 pixels becomes 32 points.
    return m_pixels.scaled(1 / director().getContentScale());
}

Texture* SpriteFrame::getTexture() const {
    return m_texture || m_textureFileName.empty() ? m_texture.get() : textureCache().load(m_textureFileName);
}

} // namespace engine
