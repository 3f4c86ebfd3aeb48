/// Brings the engine's and the framework's names into the game's namespace.
#pragma once

namespace engine {}
namespace zolta {}

namespace game {
using namespace engine;
using namespace zolta;
} // namespace game
