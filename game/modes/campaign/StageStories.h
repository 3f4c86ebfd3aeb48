/// The conversations that come before some stages.
#pragma once

#include "game/foundation/Prelude.h"

namespace engine {
class Node;
}

namespace game::campaign {

/// Tells, in the layer, the first untold story of a stage of that chapter which is open and not passed.
void startStageStory(Node* layer, int chapter);

} // namespace game::campaign
