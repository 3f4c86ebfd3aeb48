/*
 * Plays generated sounds through the real engine into a file and judges them by the level of the
 * bytes at its end. Music and effects are constant waves of different heights, so their sum tells
 * which are sounding and at what volume. Since the output grows while the test runs, levels are
 * awaited, not read once. Broken files and a missing device are checked through handles and log
 * lines.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/files/ByteWriter.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempRoots.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A tenth of a second in which every byte of every sample is `level`.
std::string makeWave(char level) {
    // 44100 frames a second at 4 bytes each make 176400 bytes, a tenth of which is 17640.
    const std::string samples(17640, level);
    ByteWriter wave;
    wave.writeText("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    wave.write<std::uint32_t>(36 + 17640);
    wave.writeText("WAVEfmt ");
    // Some fields are pairs of 16-bit values with the first in the low half: 0x20001 is format 1
    // with 2 channels, 0x100004 is 4 bytes a frame with 16 bits a sample.
    for (const std::uint32_t field : {16, 0x20001, 44100, 176400, 0x100004}) { // PCM, stereo, 16 bits
        wave.write<std::uint32_t>(field);
    }
    wave.writeText("data");
    wave.write<std::uint32_t>(17640);
    wave.writeText(samples);
    return std::string(asText(wave.getBytes()));
}

class AudioEngineTest : public testing::Test {
protected:
    // The members are already constructed when this body runs, m_audio too, so these settings work
    // only as long as the engine opens its device later than in its constructor.
    AudioEngineTest() {
        // SDL's "disk" device writes what would be heard to a file.
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", m_recording.c_str(), 1);
        m_roots.add("music.wav", makeWave(0x10));
        m_roots.add("effect.wav", makeWave(0x02));
    }

    /// Music and effect add up, so the level tells which of them are sounding.
    bool comesToLevel(char level) const {
        // Only the last 64 bytes count, so earlier levels in the recording do not matter.
        return test::eventually(
            [&] { return readFileText(m_recording).value_or("").ends_with(std::string(64, level)); });
    }

    // Members are set up in this order: the roots come before the path that is built from the
    // writable directory.
    test::TempRoots m_roots;
    const std::string m_recording = FileUtils::getWritablePath() + "heard.raw";
    test::LogCapture m_log;
    AudioEngine m_audio;
};

TEST_F(AudioEngineTest, MixesPausesAndStopsWhatItPlays) {
    m_audio.setBackgroundMusicVolume(0.5f);
    m_audio.playBackgroundMusic("music.wav", true);
    // Music at 0x10 and half volume gives 0x08. Two effects of 0x02 raise it to 0x0C, and stopping
    // one of them leaves 0x0A.
    ASSERT_TRUE(comesToLevel(0x08));
    const SoundHandle first = m_audio.playEffect("effect.wav", true);
    m_audio.playEffect("effect.wav", true);
    ASSERT_TRUE(comesToLevel(0x0C));
    m_audio.stopEffect(first);
    ASSERT_TRUE(comesToLevel(0x0A));

    m_audio.pauseBackgroundMusic();
    m_audio.pauseAllEffects();
    ASSERT_TRUE(comesToLevel(0));
    m_audio.resumeBackgroundMusic();
    m_audio.resumeAllEffects();
    ASSERT_TRUE(comesToLevel(0x0A));

    m_audio.stopBackgroundMusic(true);
    m_audio.setEffectsVolume(0.5f);
    // Only the second effect is left, and half of 0x02 is 0x01.
    ASSERT_TRUE(comesToLevel(0x01));
}

TEST_F(AudioEngineTest, ABadFileIsNamedOnceAndTheMusicGoesOn) {
    m_audio.playBackgroundMusic("music.wav", true);
    // The cut file ends after 30 bytes, inside the format chunk and before any sample.
    const std::pair<std::string, std::string> files[] = {
        {"empty", ""}, {"garbled", std::string(5000, 'x')}, {"cut", makeWave(1).substr(0, 30)}};
    for (const auto& [name, content] : files) {
        m_roots.add(name + "-music.mp3", content);
        m_roots.add(name + "-effect.mp3", content);
    }
    for (const std::string name : {"empty", "garbled", "cut", "missing"}) {
        // The second try must fail like the first but add no further line to the log.
        for (int repeat = 0; repeat < 2; ++repeat) {
            m_audio.playBackgroundMusic(name + "-music.mp3", false);
            EXPECT_EQ(m_audio.playEffect(name + "-effect.mp3"), kNoSound);
        }
        EXPECT_EQ(m_log.count(name + "-music.mp3"), 1) << name;
        EXPECT_EQ(m_log.count(name + "-effect.mp3"), 1) << name;
    }
    // Exactly the music's own level: no failed call has replaced it, and no bad effect was mixed
    // in.
    EXPECT_TRUE(comesToLevel(0x10));
}

TEST_F(AudioEngineTest, WithoutADeviceItIsSilentButStillMissesFiles) {
    ::setenv("SDL_AUDIODRIVER", "none-such", 1);
    // A file that exists gets a handle even though nothing can be heard.
    EXPECT_NE(m_audio.playEffect("effect.wav"), kNoSound);
    EXPECT_EQ(m_audio.playEffect("missing.mp3"), kNoSound);
    m_audio.pauseAllEffects();
    m_audio.stopBackgroundMusic();
    // The missing file is the only mistake logged; the absent device does not count as one.
    EXPECT_THAT(m_log.lines(Severity::Mistake), ElementsAre(HasSubstr("missing.mp3")));
}

} // namespace
} // namespace engine
