/// The frame cache of the animation library: its sheets are counted with the game's, and language variants come first.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/render/SpriteFrameCache.h"

namespace game {

class ZSpriteFrameCache : public SpriteFrameCache {
public:
    static ZSpriteFrameCache* create() { return engine::create<ZSpriteFrameCache>(); }

    void addSpriteFramesWithFile(std::string_view sheet) override;
    void removeSpriteFramesFromFile(std::string_view sheet) override;
    SpriteFrame* findFrame(std::string_view name) override;
};

} // namespace game
