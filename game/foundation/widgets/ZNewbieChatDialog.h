/// An empty node with which a layout marks the place of the guide's chat box.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/scene/Node.h"

namespace game {

class ZNewbieChatDialog : public Node {};

} // namespace game
