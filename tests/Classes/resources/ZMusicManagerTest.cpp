/*
 * Drives a music manager against the process-wide audio engine, with real output switched off, and
 * compares the events the engine reports with those the calls should cause. The observer appends
 * each event to `m_events`, so a test sees both what reached the engine and in which order.
 */
#include "Classes/resources/ZMusicManager.h"
#include "tests/support/TempRoots.h"

#include <gmock/gmock.h>

namespace zolta {
namespace {

using engine::AudioEvent;
using enum AudioEvent::Kind;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

class ZMusicManagerTest : public testing::Test {
protected:
    ZMusicManagerTest() {
        m_audio.disableOutput();
        m_audio.setObserver([this](const AudioEvent& event) { m_events.push_back(event); });
    }
    // The engine outlives the fixture and the observer holds `this`; left in place, it would write
    // into a destroyed vector.
    ~ZMusicManagerTest() override { m_audio.setObserver({}); }

    test::TempRoots m_roots;
    engine::AudioEngine& m_audio = engine::AudioEngine::getInstance();
    ZMusicManager m_music;
    std::vector<AudioEvent> m_events;
};

TEST_F(ZMusicManagerTest, PlaysTheLatestPathOfAnIdAndIgnoresOtherIds) {
    const std::string path = m_roots.add("music/second.mp3");
    m_music.addMusic(m_roots.add("music/first.mp3"), 3);
    m_music.addMusic(path, 3);

    // Nothing was added under id 4, so these two calls may leave no event, and the list below
    // begins with id 3.
    m_music.playMusic(4, true);
    EXPECT_EQ(m_music.playSoundEffect(4, false), engine::kNoSound);
    m_music.playMusic(3, true);
    const engine::SoundHandle handle = m_music.playSoundEffect(3, false);
    m_music.stopSoundEffect(handle);

    EXPECT_THAT(m_events, ElementsAre(FieldsAre(PlayMusic, path, true, _), FieldsAre(PlayEffect, path, false, handle),
                                      FieldsAre(StopEffect, _, _, handle)));
}

TEST_F(ZMusicManagerTest, VolumesStartAtAHalfAndOnlyChangesReachTheEngine) {
    m_music.setBGMusicVolume(0.5f);
    m_music.setSoundEffectVolume(0.5f);
    EXPECT_THAT(m_events, testing::IsEmpty());

    m_music.setBGMusicVolume(0.25f);
    EXPECT_EQ(m_audio.getBackgroundMusicVolume(), 0.25f);
    EXPECT_EQ(m_audio.getEffectsVolume(), 0.5f);
    m_music.setSoundEffectVolume(3);
    // The manager hands back 3 as it was given; the limit of 1 shows only in the engine's value.
    EXPECT_EQ(m_music.getSoundEffectVolume(), 3);
    EXPECT_EQ(m_audio.getEffectsVolume(), 1);
}

} // namespace
} // namespace zolta
