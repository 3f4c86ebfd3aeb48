/// The sprite of the whole game: it can be gray, be cut by a mask, and load its picture in the background.
#pragma once

#include "game/foundation/widgets/ZGrayObject.h"
#include "platform/render/Sprite.h"

namespace game {

class ZRichSprite : public Sprite, public ZGrayProtocol {
public:
    ZRichSprite() = default;
    explicit ZRichSprite(SpriteFrame* frame);
    ~ZRichSprite() override;

    /// Autoreleased; null for a null frame.
    static ZRichSprite* createWithSpriteFrame(SpriteFrame* frame);

    bool isBlack() const override { return m_black; }
    void setBlack(bool black) override;

    /// The mask is sampled at the same texture coordinates as the picture; its alpha is multiplied in.
    Texture* getMask() const { return m_mask; }
    void setMask(Texture* mask);

    /// Null leaves a sprite of no size. A picture still on its way from the worker will not be shown any more. The old
    /// texture leaves the worker's cache if this sprite was its last user.
    void setTexture(Texture* texture) override;
    /// Loads through `ZThreadTextureCache`: on its worker, or at once.
    void setTexture(std::string_view path, bool background);
    /// The sprite is empty until the picture arrives, and stays so for an empty path.
    void setTextureBgThread(std::string_view path);

    /// Whether the mask, or without one the texture, keeps its transparency in a second texture.
    bool hasAlphaTexture() const { return getAlphaTexture() != nullptr; }

    Material getMaterial() const override;

private:
    Texture* getAlphaTexture() const;
    void leaveCache();
    void updateShader();

    bool m_black = false;
    Ref<Texture> m_mask;
};

} // namespace game
