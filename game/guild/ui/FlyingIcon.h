/// A picture that flies from one node to another over a window, as a gain goes to its counter.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/scene/Node.h"

#include <string_view>

namespace game::guild {

struct Flight {
    std::string_view frame;
    float fromScale = 1;
    float toScale = 1;
    float seconds = 0;
};

/// Adds the frame to `root` at the anchor of `from`, moves it to that of `to` with an ease-in, and removes it there.
void flyIcon(Node& root, const Node& from, const Node& to, const Flight& flight);

} // namespace game::guild
