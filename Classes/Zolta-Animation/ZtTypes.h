/// The small types that the whole animation library shares.
#pragma once

#include "platform/core/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zolta_animation {

class ZtAnimation;

/// A name that may be left out, as `std::nullopt`. An empty name is a name.
using OptionalName = std::optional<std::string_view>;

using AnimationMap = std::map<std::string, engine::Ref<ZtAnimation>, std::less<>>;

/// Null when there is none of that name.
inline ZtAnimation* findAnimation(const AnimationMap& animations, std::string_view name) {
    const auto found = animations.find(name);
    return found != animations.end() ? found->second.get() : nullptr;
}

} // namespace zolta_animation
