/// A short text that rises and fades out by itself.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/scene/Node.h"

namespace game {

class ZMessageTip : public Node {
public:
    explicit ZMessageTip(std::string_view text);

    /// At the parent's origin, or without one in the middle of the screen, above all windows.
    static ZMessageTip* show(std::string_view text, Node* parent = nullptr);
};

} // namespace game
