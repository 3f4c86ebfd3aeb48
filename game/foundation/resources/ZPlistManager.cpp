/*
 * Loads a sprite sheet into ZSourceCache on its first use and unloads it on its last release,
 * counted by name. ScopedSheets remembers the names it added and releases them through the same
 * counts.
 */
#include "game/foundation/resources/ZPlistManager.h"

#include "Classes/resources/ZSourceCache.h"
#include "platform/core/Singleton.h"

namespace game {

ZPlistManager* ZPlistManager::getInstance() {
    return &immortal<ZPlistManager>();
}

void ZPlistManager::addPlist(std::string_view name) {
    // A new name starts at 0, so only the first add loads; two adds need two removals.
    if (++m_loads[std::string(name)] == 1) {
        ZSourceCache::getInstance()->addSpriteFramesWithPList(name);
    }
}

void ZPlistManager::removePlist(std::string_view name) {
    const auto loads = m_loads.find(name);
    // An entry is erased when it reaches 0, so a surplus removal finds nothing and cannot make a
    // count negative.
    if (loads != m_loads.end() && --loads->second == 0) {
        m_loads.erase(loads);
        ZSourceCache::getInstance()->removeSpriteFramesWithPList(name);
    }
}

SpriteFrame* ZPlistManager::spriteFrameWithName(std::string_view name) const {
    return ZSourceCache::getInstance()->spriteFrameWithName(name);
}

ScopedSheets::ScopedSheets(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        add(name);
    }
}

void ScopedSheets::add(std::string_view name) {
    m_names.emplace_back(name);
    ZPlistManager::getInstance()->addPlist(name);
}

void ScopedSheets::clear() {
    // A name added twice is listed twice, and so released twice.
    for (const std::string& name : m_names) {
        ZPlistManager::getInstance()->removePlist(name);
    }
    m_names.clear();
}

} // namespace game
