/*
 * One mutex guards the generator state and the salt, so threads draw from a single shared
 * sequence.
 */
#include "platform/core/Random.h"

#include <array>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

constexpr unsigned short kLowWord = 0x330E;

std::mutex g_mutex;
std::array<unsigned short, 3> g_state{kLowWord, 0, 0};
std::uint64_t g_salt = 0;

} // namespace

void Random::seed(std::int64_t value) {
    const std::lock_guard lock(g_mutex);
    const std::uint64_t salted = static_cast<std::uint64_t>(value) + g_salt;
    // Just the low 32 bits of the sum are used: seeds 2^32 apart give the same sequence.
    g_state = {kLowWord, static_cast<unsigned short>(salted), static_cast<unsigned short>(salted >> 16)};
}

int Random::next() {
    const std::lock_guard lock(g_mutex);
    return static_cast<int>(nrand48(g_state.data()));
}

int Random::below(int bound) {
    return bound > 0 ? next() % bound : 0;
}

void Random::setSalt(std::int64_t salt) {
    {
        // The inner block frees the mutex before `seed` locks it again; it is not recursive.
        const std::lock_guard lock(g_mutex);
        g_salt = static_cast<std::uint64_t>(salt);
    }
    seed(0);
}

} // namespace engine
