/// A sprite frame that can load its texture on first use, and give it up again when nobody shows it.
#pragma once

#include "platform/render/SpriteFrame.h"

namespace zolta {

class ZSpriteFrame : public engine::SpriteFrame {
public:
    explicit ZSpriteFrame(std::string_view textureFileName = {}) { setTextureFileName(textureFileName); }
    static ZSpriteFrame* create(std::string_view textureFileName = {});

    /// Marks the frame as used. A texture that has to be loaded stays attached, under the source cache's watch.
    /// Sprites call the base's getter, which does none of this.
    engine::Texture* getTexture();
    /// Neither loads nor marks.
    engine::Texture* getTextureEx() const { return getHeldTexture(); }
    bool hasTexture() const { return getHeldTexture() != nullptr; }

    /// Takes the geometry and the texture, and the click rectangle of a `ZSpriteFrame`.
    void copyFrom(const engine::SpriteFrame* other);

    const engine::Rect& getClickRect() const { return m_clickRect; }
    void setClickRect(const engine::Rect& rect) { m_clickRect = rect; }

    /// Whether the texture was asked for since the last release sweep.
    bool getTextureAutoRelease() const { return m_textureAutoRelease; }
    void setTextureAutoRelease(bool isUsed) { m_textureAutoRelease = isUsed; }

private:
    engine::Rect m_clickRect;
    bool m_textureAutoRelease = false;
};

} // namespace zolta
