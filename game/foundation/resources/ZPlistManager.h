/// Counts the users of each sprite sheet, so that a shared sheet stays loaded until the last one lets it go.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/StringMap.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SpriteFrame;
}

namespace game {

class ZPlistManager {
public:
    static ZPlistManager* getInstance();

    /// Owners that come and go hold their sheets in a `ScopedSheets` instead.
    void addPlist(std::string_view name);
    /// Does nothing for a sheet that is not held.
    void removePlist(std::string_view name);

    /// Null, and a content mistake, when no loaded sheet has the frame.
    SpriteFrame* spriteFrameWithName(std::string_view name) const;

private:
    StringMap<int> m_loads;
};

/// Holds sheets for as long as it lives: as a member, it makes an owner's sheets go with the owner.
class ScopedSheets {
public:
    ScopedSheets() = default;
    ScopedSheets(std::initializer_list<std::string_view> names);
    ScopedSheets(const ScopedSheets&) = delete;
    ScopedSheets& operator=(const ScopedSheets&) = delete;
    ~ScopedSheets() { clear(); }

    void add(std::string_view name);
    void clear();

private:
    std::vector<std::string> m_names;
};

} // namespace game
