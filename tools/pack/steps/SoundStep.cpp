/// Makes an MP3 file in music/ of each score in sounds/.
#include "tools/pack/frame/Step.h"
#include "tools/pack/sound/Synthesiser.h"

#include <lame/lame.h>

#include <map>
#include <memory>
#include <mutex>

namespace pack {
namespace {

/// Raise this when the code of sound/ plays differently.
constexpr const char* kSoundVersion = "1";
constexpr int kKilobitsPerSecond = 48;

std::string encodeMp3(const std::vector<float>& samples, const Place& place) {
    // LAME fills tables of its own, without a lock, whenever an encoder is set up.
    static std::mutex lameMutex;
    const std::lock_guard lock(lameMutex);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_bWriteVbrTag(lame.get(), 0);

    const int count = static_cast<int>(samples.size());
    const int capacity = count * 5 / 4 + 2 * 7200; // The most that LAME says encoding and flushing take.
    std::vector<unsigned char> bytes(capacity);
    const int body =
        lame_init_params(lame.get()) < 0
            ? -1
            : lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), count, bytes.data(), capacity);
    const int tail = body < 0 ? -1 : lame_encode_flush(lame.get(), bytes.data() + body, capacity - body);
    if (tail < 0) {
        throw Mistake(place, "LAME cannot encode the sound");
    }
    return {bytes.begin(), bytes.begin() + body + tail};
}

void planSounds(Plan& plan) {
    std::map<std::string, Place> known;
    for (const Path& source : plan.findSources("sounds", ".txt")) {
        for (const Score& score : readScores(source)) {
            if (const auto first = known.emplace(score.name, score.place); !first.second) {
                throw Mistake(score.place, score.name + " is already at " + first.first->second.toString());
            }
            plan.add({.name = score.name, .version = kSoundVersion + score.source, .run = [score](Output& output) {
                          output.write("music/" + score.name, encodeMp3(synthesise(score), score.place));
                      }});
        }
    }
}

const StepRegistration kStep("sounds", planSounds);

} // namespace
} // namespace pack
