/*
 * Shares textures by resolved path, loading them on demand, and makes the white one apart from
 * that map. Its constructor hooks into the director's purge, which drops the unused ones.
 */
#include "platform/render/TextureCache.h"

#include "platform/core/Singleton.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"

namespace engine {

namespace {

// Two names that resolve to the same path share one entry.
std::string keyFor(std::string_view name) {
    return FileUtils::getInstance().fullPathForFilename(name);
}

} // namespace

TextureCache& textureCache() {
    return immortal<TextureCache>();
}

TextureCache::TextureCache() {
    director().onPurge([] { textureCache().removeUnused(); });
}

Texture* TextureCache::load(std::string_view name) {
    if (name == kWhiteKey) {
        return getWhite();
    }
    if (Texture* cached = find(name)) {
        return cached;
    }
    const Ref<Texture> texture = Texture::fromFile(name);
    // The entry keeps the texture alive once the local reference ends. A failed load stores
    // nothing, so the next call tries again.
    add(name, texture);
    return texture;
}

Texture* TextureCache::find(std::string_view name) const {
    if (name == kWhiteKey) {
        return m_white;
    }
    const auto found = m_textures.find(keyFor(name));
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::add(std::string_view name, Texture* texture) {
    if (texture) {
        m_textures[keyFor(name)] = texture;
    }
}

void TextureCache::remove(std::string_view name) {
    m_textures.erase(keyFor(name));
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

Texture* TextureCache::getWhite() {
    if (!m_white) {
        constexpr int kSide = 2;
        // 2 x 2 pixels of 4 bytes are 16 bytes, and 255 in each gives opaque white.
        Bytes pixels(imageByteCount(PixelFormat::Rgba8888, kSide, kSide), 255);
        m_white = make<Texture>(Image(kSide, kSide, PixelFormat::Rgba8888, std::move(pixels)));
    }
    return m_white;
}

} // namespace engine
