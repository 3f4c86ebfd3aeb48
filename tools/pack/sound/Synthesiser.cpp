/*
 * Renders a score into samples. synthesise sizes the buffer, play adds the notes into it one after
 * another, and tanh then keeps the sum within 0.9 of zero. Notes point into the static instrument
 * table through findInstrument, so those pointers hold for the whole run.
 */
#include "tools/pack/sound/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace pack {

struct Instrument {
    std::string_view name;
    std::array<double, 4> harmonics; ///< The strengths of the first four.
    double noise;                    ///< Filtered to the pitch of the note.
    double attack;                   ///< Seconds to full volume.
    double decay;                    ///< The volume falls by the factor e this often a second.
    double release;                  ///< Seconds that it rings after its end.
};

namespace {

constexpr Instrument kInstruments[] = {
    {"pluck", {1, 0.5, 0.3, 0.12}, 0, 0.004, 4, 0.3},     {"bell", {1, 0, 0.35, 0.2}, 0, 0.002, 3.5, 0.5},
    {"flute", {1, 0.22, 0.06, 0}, 0.08, 0.05, 0.3, 0.12}, {"horn", {1, 0.7, 0.45, 0.25}, 0, 0.03, 0.6, 0.1},
    {"pad", {1, 0.3, 0.1, 0}, 0, 0.4, 0.1, 0.6},          {"drum", {1.6, 0.2, 0, 0}, 1.2, 0.001, 14, 0.1},
    {"noise", {0, 0, 0, 0}, 2.5, 0.01, 7, 0.08},
};

size_t toSamples(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

void play(const Note& note, std::vector<float>& samples) {
    const Instrument& instrument = *note.instrument;
    // Starts from the same default seed for each note, so the noise in a score does not differ
    // between runs.
    std::minstd_rand chance;
    double phase = 0;
    double noise = 0;
    for (size_t index = 0; index < toSamples(note.length + instrument.release); ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        // The slide is even in musical steps, not in hertz: halfway from 220 to 440 it is at about
        // 311. After the note's length it rests on endPitch.
        const double pitch = note.pitch * std::pow(note.endPitch / note.pitch, std::min(time / note.length, 1.0));
        const double step = 2 * std::numbers::pi * pitch / kSampleRate;
        phase += step;
        // A low-pass filter: the noise moves towards a random value by the fraction `step`, capped
        // at 1 so that it cannot overshoot.
        noise += (2.0 * static_cast<double>(chance()) / std::minstd_rand::max() - 1 - noise) * std::min(step, 1.0);
        double wave = noise * instrument.noise;
        // Harmonics at or above half the sample rate are left out, as they would fold back as
        // false tones.
        for (int harmonic = 1; harmonic <= 4 && step * harmonic < std::numbers::pi; ++harmonic) {
            wave += instrument.harmonics[harmonic - 1] * std::sin(phase * harmonic);
        }
        const double envelope = std::min(time / instrument.attack, 1.0) * std::exp(-time * instrument.decay) *
                                std::min(1 - (time - note.length) / instrument.release, 1.0);
        samples[(toSamples(note.start) + index) % samples.size()] += static_cast<float>(wave * envelope * note.volume);
    }
}

} // namespace

const Instrument* findInstrument(std::string_view name) {
    const auto* found = std::find_if(std::begin(kInstruments), std::end(kInstruments),
                                     [name](const Instrument& instrument) { return instrument.name == name; });
    return found != std::end(kInstruments) ? found : nullptr;
}

std::vector<float> synthesise(const Score& score) {
    double length = score.length;
    for (const Note& note : score.notes) {
        // A looping score keeps its length, and play wraps the ringing round to the start; an
        // effect gets room for its last release.
        length = std::max(length, score.loops ? 0 : note.start + note.length + note.instrument->release);
    }
    // The extra sample keeps the buffer from being empty, as play takes an index modulo its size.
    std::vector<float> samples(toSamples(length) + 1);
    for (const Note& note : score.notes) {
        play(note, samples);
    }
    for (float& sample : samples) {
        sample = 0.9f * std::tanh(sample * 0.6f); // Loud chords bend instead of clipping.
    }
    return samples;
}

} // namespace pack
