/// The action button that a caller may ask of a detail panel.
#pragma once

namespace game {

/// Its value is the tag that the panel reports when the button is pressed. A plain close reports `None`.
enum class EDetailBtn {
    None = 0,
    TakeOut = 1,
    PutIn = 2,
    /// Reports nothing: the deck editor takes the panel's place.
    Configure = 4,
};

} // namespace game
