/// Sprite frames by name, each held once.
#pragma once

#include "platform/core/StringMap.h"
#include "platform/render/SpriteFrame.h"

namespace engine {

/// Reading sheets is left to the application, whose caches may stand beside the shared one.
class SpriteFrameCache : public Object {
public:
    /// For a cache that reads sheets. This one only holds the frames that it is given.
    virtual void addSpriteFramesWithFile(std::string_view /*sheet*/) {}
    virtual void removeSpriteFramesFromFile(std::string_view /*sheet*/) {}

    /// Null, without a word, when there is no such frame.
    virtual SpriteFrame* findFrame(std::string_view name);
    /// Replaces a frame of that name.
    void addFrame(std::string_view name, SpriteFrame* frame);

    /// Drops every frame that holds the texture.
    void removeFramesOf(const Texture* texture);
    void clear() { m_frames.clear(); }

private:
    StringMap<Ref<SpriteFrame>> m_frames;
};

SpriteFrameCache& spriteFrameCache();

} // namespace engine
