/// Plays music and effects by id or by path, and holds the two volumes (which are not kept between runs).
#pragma once

#include "platform/audio/AudioEngine.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zolta {

class ZMusicManager {
public:
    static ZMusicManager* getInstance();

    /// Sets both volumes of the audio engine to a half.
    ZMusicManager();

    float getBGMusicVolume() const { return m_bgMusicVolume; }
    void setBGMusicVolume(float volume);
    float getSoundEffectVolume() const { return m_soundEffectVolume; }
    void setSoundEffectVolume(float volume);

    /// Registers `path` under `id`, replacing an earlier path of that id.
    void addMusic(std::string_view path, int id);
    /// Registers `path` under its own text.
    void addMusic(std::string_view path);

    /// An unregistered id or an empty path plays nothing; an effect then gives `engine::kNoSound`.
    void playMusic(int id, bool loop);
    void playMusic(std::string_view path, bool loop);
    engine::SoundHandle playSoundEffect(int id, bool loop);
    engine::SoundHandle playSoundEffect(std::string_view path, bool loop);

    void stopSoundEffect(engine::SoundHandle handle);
    void stopBackgroundMusic(bool releaseData);

private:
    static constexpr float kInitialVolume = 0.5f;

    std::string_view pathOf(int id) const;

    float m_bgMusicVolume = kInitialVolume;
    float m_soundEffectVolume = kInitialVolume;
    std::map<std::variant<int, std::string>, std::string> m_sounds;
};

} // namespace zolta
