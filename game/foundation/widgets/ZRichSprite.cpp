/*
 * Keeps the shader program, the blend and the texture cache in step with the picture, the mask and
 * the gray state. A new picture, loaded at once or by the worker, ends in `setTexture(Texture*)`,
 * which releases the old one and picks the program again. The program and the material both ask
 * `getAlphaTexture()`, so they agree on whether a second texture is sampled.
 */
#include "game/foundation/widgets/ZRichSprite.h"

#include "game/foundation/resources/ZThreadTextureCache.h"
#include "game/foundation/widgets/ZRichSpriteShader.h"
#include "platform/render/Texture.h"

namespace game {

ZRichSprite::ZRichSprite(SpriteFrame* frame) : Sprite(frame) {
    updateShader();
}

ZRichSprite::~ZRichSprite() {
    leaveCache();
}

ZRichSprite* ZRichSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return frame ? create<ZRichSprite>(frame) : nullptr;
}

void ZRichSprite::setBlack(bool black) {
    if (std::exchange(m_black, black) != black) {
        updateShader();
    }
}

void ZRichSprite::setMask(Texture* mask) {
    m_mask = mask;
    materialChanged();
    updateShader();
}

void ZRichSprite::setTexture(Texture* texture) {
    // Comes before the comparison, so that setting the texture already shown also stops a picture
    // still on its way.
    ZThreadTextureCache::getInstance()->cancelRequest(this);
    if (texture == getTexture()) {
        return;
    }
    // Must run while `getTexture()` still names the old texture.
    leaveCache();
    Sprite::setTexture(texture);
    if (!texture) {
        setTextureRect({});
    }
    // The old and the new texture may differ in having an alpha texture.
    updateShader();
}

void ZRichSprite::setTexture(std::string_view path, bool background) {
    if (background) {
        setTextureBgThread(path);
    } else {
        setTexture(ZThreadTextureCache::getInstance()->addImage(path));
    }
}

void ZRichSprite::setTextureBgThread(std::string_view path) {
    if (path.empty()) {
        setTexture(nullptr);
        return;
    }
    ZThreadTextureCache::getInstance()->loadTexture(this, path, [this](Texture* texture) { setTexture(texture); });
}

void ZRichSprite::leaveCache() {
    if (getTexture()) {
        ZThreadTextureCache::getInstance()->removeTexture(getTexture());
    }
}

Texture* ZRichSprite::getAlphaTexture() const {
    if (!getTexture()) {
        return nullptr;
    }
    // With a mask only the mask's second texture counts, even if the picture has one too.
    return (m_mask ? m_mask.get() : getTexture())->getMaskTexture();
}

void ZRichSprite::updateShader() {
    setShaderProgram(
        ZRichSpriteShader::getProgram({.mask = m_mask != nullptr, .gray = m_black, .alpha = hasAlphaTexture()}));
}

Material ZRichSprite::getMaterial() const {
    Material material = Sprite::getMaterial();
    material.mask = m_mask;
    material.alpha = getAlphaTexture();
    // The programs cut only the alpha, so a premultiplied blend would still add the colour of what is cut away.
    if ((material.mask || material.alpha) && material.blend.source == BlendFactor::One &&
        material.blend != kBlendReplace) {
        // Where the alpha is cut to 0, a colour of 0.8 would still add 0.8 with `One`; with
        // `SrcAlpha` it adds 0.
        material.blend.source = BlendFactor::SrcAlpha;
    }
    return material;
}

} // namespace game
