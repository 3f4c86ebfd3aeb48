/// What the heaven tower's windows share.
#pragma once

#include <string_view>

namespace game::heaven {

inline constexpr std::string_view kSheet = "ui/heaven960.plist";

} // namespace game::heaven
