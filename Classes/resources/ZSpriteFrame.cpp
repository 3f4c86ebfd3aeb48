#include "Classes/resources/ZSpriteFrame.h"

#include "Classes/resources/ZSourceCache.h"

namespace zolta {

ZSpriteFrame* ZSpriteFrame::create(std::string_view textureFileName) {
    return engine::create<ZSpriteFrame>(textureFileName);
}

engine::Texture* ZSpriteFrame::getTexture() {
    m_textureAutoRelease = true;
    if (!hasTexture() && !getTextureFileName().empty()) {
        ZSourceCache* cache = ZSourceCache::getInstance();
        setTexture(cache->textureWithFile(getTextureFileName()));
        if (hasTexture()) {
            cache->addToAutoManager(this);
        }
    }
    return getHeldTexture();
}

void ZSpriteFrame::copyFrom(const engine::SpriteFrame* other) {
    if (!other || other == this) {
        return;
    }
    setPixelGeometry(other->getPixelGeometry());
    setTexture(other->getTexture());
    if (const auto* own = dynamic_cast<const ZSpriteFrame*>(other)) {
        m_clickRect = own->m_clickRect;
    }
}

} // namespace zolta
