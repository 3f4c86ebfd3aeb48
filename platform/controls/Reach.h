/// Whether a finger can get at a node.
#pragma once

#include "platform/core/Geometry.h"

namespace engine {

class Node;

/// False when the node or an ancestor is hidden, or a scroll view around the node clips that world point away.
bool isReachable(const Node& node, Point world);

} // namespace engine
