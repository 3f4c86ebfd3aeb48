/// The frame cache with which the character manager starts: a plain one, apart from the engine's shared cache.
#pragma once

#include "platform/render/SpriteFrameCache.h"

namespace zolta_animation {

/// It reads no sheets and holds the frames that it is given. The game puts a cache of its own in its place.
class ZtSpriteFrameCache : public engine::SpriteFrameCache {};

} // namespace zolta_animation
