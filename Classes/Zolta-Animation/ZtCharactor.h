/// What one character file holds: the names of its sprite sheets, and its animations.
#pragma once

#include "Classes/Zolta-Animation/ZtAnimation.h"
#include "platform/core/String.h"

namespace zolta_animation {

class ZtCharactor : public engine::Object {
public:
    /// Objects rather than texts: the manager tells by their identity which are loaded.
    const std::vector<engine::Ref<engine::String>>& getPLists() const { return m_plists; }
    void addPList(std::string_view name) { m_plists.push_back(engine::make<engine::String>(std::string(name))); }

    const AnimationMap& getAnimas() const { return m_animas; }
    /// Replaces an animation of that name.
    ZtAnimation& setAnima(std::string_view name, engine::Ref<ZtAnimation> animation) {
        return *(m_animas[std::string(name)] = std::move(animation));
    }

    /// Loads the sheets and makes the animations ready to play.
    void build();

private:
    std::vector<engine::Ref<engine::String>> m_plists;
    AnimationMap m_animas;
};

} // namespace zolta_animation
