/// Background music and sound effects. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class AudioDevice;

using SoundHandle = std::uint32_t;
inline constexpr SoundHandle kNoSound = ~SoundHandle{0};

/// What the audio engine has just done, as an observer sees it.
struct AudioEvent {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        PauseEffects,
        ResumeEffects,
        EffectsVolume,
    };

    Kind kind;
    std::string path{}; ///< The full path of the file, for the two Play kinds.
    bool loop = false;
    SoundHandle handle = kNoSound;
};

/// The sound device is opened by the first sound. Without one the engine is silent but acts the same in every other
/// way. A file that is missing, or that the device cannot decode, is reported once, as a content mistake.
class AudioEngine {
public:
    using Observer = std::function<void(const AudioEvent&)>;

    static AudioEngine& getInstance();

    AudioEngine();
    ~AudioEngine();

    /// Replaces the music that is playing.
    void playBackgroundMusic(std::string_view file, bool loop);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    /// Returns `kNoSound` for a file that cannot be played.
    SoundHandle playEffect(std::string_view file, bool loop = false);
    void stopEffect(SoundHandle handle);
    void pauseAllEffects();
    void resumeAllEffects();

    /// Volumes are clamped to 0..1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

    /// Closes the sound device and never opens it again: for runs that nobody listens to, and before the host exits.
    void disableOutput();
    /// Lets a test follow what is played, with or without a device.
    void setObserver(Observer observer) { m_observer = std::move(observer); }

private:
    using Play = std::function<bool(AudioDevice&, const std::string& path)>;

    /// Finds the file and has the device, if any, play it. Gives its full path, or nothing for a bad file.
    std::optional<std::string> start(std::string_view file, const Play& play);
    AudioDevice* openDevice();
    void applyVolumes();
    void notify(const AudioEvent& event) const;

    std::unique_ptr<AudioDevice> m_device;
    bool m_mayOpenDevice = true;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    SoundHandle m_nextHandle = 1;
    std::set<std::string> m_rejectedPaths;
    Observer m_observer;
};

} // namespace engine
