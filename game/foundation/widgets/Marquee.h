/// A horizontal scroll view across which one node at a time runs, from beyond its right edge until it has left at the
/// left.
#pragma once

#include "game/foundation/Prelude.h"

namespace engine {
class Node;
class ScrollView;
} // namespace engine

namespace game::marquee {

/// Takes the view over: an empty container as large as the view, which touches do not move.
void prepare(ScrollView& view);
/// Puts the runner, a child of the container, just beyond the right edge, centred in height.
void start(ScrollView& view, Node& runner);
/// False once the runner has left, and before the first start.
bool advance(ScrollView& view, float dt);

} // namespace game::marquee
