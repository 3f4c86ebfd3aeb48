/*
 * Keeps the shared map from names to frames; a null frame is ignored.
 */
#include "platform/render/SpriteFrameCache.h"

#include "platform/core/Singleton.h"

namespace engine {

SpriteFrameCache& spriteFrameCache() {
    return immortal<SpriteFrameCache>();
}

SpriteFrame* SpriteFrameCache::findFrame(std::string_view name) {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::addFrame(std::string_view name, SpriteFrame* frame) {
    if (frame) {
        frame->setName(name);
        // The frame remembers its last name, but an entry under an earlier name stays and still
        // finds it.
        m_frames[frame->getName()] = frame;
    }
}

void SpriteFrameCache::removeFramesOf(const Texture* texture) {
    if (texture) {
        // A frame that has just a texture file name holds null, so it stays.
        std::erase_if(m_frames, [texture](const auto& entry) { return entry.second->getHeldTexture() == texture; });
    }
}

} // namespace engine
