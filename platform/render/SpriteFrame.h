/// One picture of a sprite sheet: a texture, and where in it the picture lies.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Texture.h"

namespace engine {

struct FrameGeometry {
    /// From the texture's top left; the size is that of the upright, trimmed picture.
    Rect rect;
    /// Whether the picture lies in the texture turned a quarter clockwise.
    bool rotated = false;
    /// From the centre of the untrimmed picture to that of the trimmed one, y up.
    Point offset;
    Size originalSize;

    bool operator==(const FrameGeometry&) const = default;

    static FrameGeometry untrimmed(const Rect& rect) { return {rect, false, {}, rect.size}; }

    FrameGeometry scaled(float factor) const {
        return {{rect.origin * factor, rect.size * factor}, rotated, offset * factor, originalSize * factor};
    }

    /// Whether every length is finite and within the largest texture side.
    constexpr bool isWithinTextureSide() const {
        return engine::isWithinTextureSide(rect) && engine::isWithinTextureSide(offset) &&
               engine::isWithinTextureSide(originalSize);
    }

    /// Where the trimmed picture lies, from the untrimmed one's bottom left.
    Rect placement() const { return {offset + originalSize.center() - rect.size.center(), rect.size}; }
};

class SpriteFrame : public Object {
public:
    SpriteFrame() = default;
    /// Shows the whole texture.
    explicit SpriteFrame(Texture* texture);
    SpriteFrame(Texture* texture, const FrameGeometry& pixels) : m_pixels(pixels), m_texture(texture) {}

    /// In pixels of the texture, as sheets give it.
    const FrameGeometry& getPixelGeometry() const { return m_pixels; }
    void setPixelGeometry(const FrameGeometry& pixels) { m_pixels = pixels; }
    /// In points.
    FrameGeometry getGeometry() const;

    /// The texture held; else that of the texture file, which is loaded but not attached; else null.
    Texture* getTexture() const;
    /// Never loads.
    Texture* getHeldTexture() const { return m_texture; }
    void setTexture(Texture* texture) { m_texture = texture; }

    const std::string& getTextureFileName() const { return m_textureFileName; }
    void setTextureFileName(std::string_view name) { m_textureFileName = name; }

    /// The name under which a cache last took the frame.
    const std::string& getName() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }

private:
    FrameGeometry m_pixels;
    Ref<Texture> m_texture;
    std::string m_textureFileName;
    std::string m_name;
};

} // namespace engine
