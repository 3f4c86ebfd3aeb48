/// What the owner of a draw event supplies to its screens: the draw animation and the two deck windows.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Weak.h"

#include <optional>
#include <string>

namespace game {

class ZDrawCardAnimation;
class ZWindow;

/// The notification, with a request as its payload, that the event's deck has been saved.
inline constexpr std::string_view kDrawDeckSaved = "1111001";

enum class DrawEvent {
    DrawAgain = 1,
    /// Both come after the animation has closed.
    Back = 2,
    Ok = 3,
    /// Asks for the text that counts the draws.
    CountText = 4,
    Configure = 5,
    /// The sender is the `ZDrawConfigCard`.
    Save = 6,
};

class ZDrawCardDelegate : public virtual Trackable {
public:
    virtual int numberOfCardInDraw(ZDrawCardAnimation* animation) = 0;
    virtual int cardIdAtIndex(ZDrawCardAnimation* animation, int index) = 0;
    /// The sender may be null. Only `CountText` has an answer.
    virtual std::optional<std::string> drawCardEvent(ZWindow* /*sender*/, DrawEvent /*event*/) { return std::nullopt; }
};

} // namespace game
