/// The mix-in that gives a node without a colour of its own one colour and opacity for all that it holds.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/scene/Colorable.h"

namespace game {

/// For a class that is also a node. A value passes through plain nodes and sprites; any other node that has a colour
/// takes it and is left to deal with its own children.
class ZRGBObject : public Colorable {
public:
    void setColor(Color color) override;
    /// Does nothing for the opacity that the object has.
    void setOpacity(std::uint8_t opacity) override;
};

} // namespace game
