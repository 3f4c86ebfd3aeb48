/*
 * Gives callers one shared instance, so a stored score outlives its screen.
 */
#include "game/foundation/model/ZUserCacheData.h"

#include "platform/core/Singleton.h"

namespace game {

ZUserCacheData* ZUserCacheData::getInstance() {
    return &engine::immortal<ZUserCacheData>();
}

} // namespace game
