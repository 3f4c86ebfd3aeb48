/*
 * Sends sheet loads and removals through ZPlistManager's counts, but looks frames up directly in
 * ZSourceCache.
 */
#include "game/foundation/resources/ZSpriteFrameCache.h"

#include "Classes/resources/ZSourceCache.h"
#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/text/ZLocalString.h"

namespace game {

void ZSpriteFrameCache::addSpriteFramesWithFile(std::string_view sheet) {
    ZPlistManager::getInstance()->addPlist(sheet);
}

void ZSpriteFrameCache::removeSpriteFramesFromFile(std::string_view sheet) {
    ZPlistManager::getInstance()->removePlist(sheet);
}

// For "a.png" this tries "a_th.png" and then "a.png". A name that already contains the suffix is
// simply looked up as it stands.
SpriteFrame* ZSpriteFrameCache::findFrame(std::string_view name) {
    SpriteFrame* variant = ZSourceCache::getInstance()->findSpriteFrame(ZLocalString::getLocalResName(name));
    return variant ? variant : ZSourceCache::getInstance()->findSpriteFrame(name);
}

} // namespace game
