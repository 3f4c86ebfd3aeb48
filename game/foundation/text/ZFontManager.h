/// Maps the font files that layouts name to fonts of the device.
#pragma once

#include "game/foundation/Prelude.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace game {

class ZFontManager {
public:
    /// A name without a mapping stands for itself.
    static std::string getFontName(std::string_view name);
    /// Maps the font of every label in the tree. Every pass also makes each label one point larger.
    static void replaceFont(Node* node);
};

} // namespace game
