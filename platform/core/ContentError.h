/// A mistake in the content that the code cannot work around, and the one way in which the engine gives up on it.
#pragma once

#include <stdexcept>

namespace engine {

/// Thrown where going on would reach what the content failed to provide, as a window's members that its layout
/// lacks. Whoever was making that thing gives up on it; everything else goes on.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs the line of an error that was given up on.
void logGivenUp(const ContentError& error);

/// Runs a call of the engine into the game: a `ContentError` ends only that call, so a tap on a button that opens
/// a broken window leaves the player where they were.
template <class Call>
void shielded(Call&& call) {
    try {
        call();
    } catch (const ContentError& error) {
        logGivenUp(error);
    }
}

} // namespace engine
