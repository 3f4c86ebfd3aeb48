/// Random play: seeded taps, drags, keys, absences and lost contexts, while replies come late.
#pragma once

namespace test::playing {

class Session;

/// Throws desktop::Mistake when the game has taken no touch for a minute of game time.
void playAtRandom(Session& session, int moves);

} // namespace test::playing
