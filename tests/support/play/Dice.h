/// Seeded chance for the driver, apart from the game's own and the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace test::playing {

class Dice {
public:
    explicit Dice(std::int64_t seed) : m_engine(static_cast<std::uint64_t>(seed)) {}

    int below(std::int64_t bound) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(bound)); }
    bool oneIn(int chances) { return below(chances) == 0; }

    /// `choices` must not be empty.
    template <class Choices>
    const auto& pick(const Choices& choices) {
        return *std::next(std::begin(choices), below(std::ssize(choices)));
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace test::playing
