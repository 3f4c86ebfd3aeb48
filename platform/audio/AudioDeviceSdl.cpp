#include "platform/audio/AudioDevice.h"

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

#include <array>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1;

struct MixerDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct Music {
    std::string path;
    Bytes encoded; ///< The stream decodes from these while it plays.
    std::unique_ptr<Mix_Music, MixerDeleter> stream;
};

Bytes readSound(const std::string& path) {
    return FileUtils::getInstance().readBytes(path).value_or(Bytes());
}

SDL_RWops* streamOver(const Bytes& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int repeats(bool loop) {
    return loop ? -1 : 0;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() { Mix_AllocateChannels(kEffectChannels); }

    ~SdlAudioDevice() override {
        stopMusic(true);
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& path, bool loop) override {
        if (!m_music || m_music->path != path) {
            auto music = std::make_unique<Music>(Music{path, readSound(path), nullptr});
            music->stream.reset(Mix_LoadMUS_RW(streamOver(music->encoded), SDL_TRUE));
            if (!music->stream) {
                return false;
            }
            m_music = std::move(music);
        }
        return Mix_PlayMusic(m_music->stream.get(), repeats(loop)) == 0;
    }

    bool playEffect(const std::string& path, bool loop, SoundHandle handle) override {
        auto& effect = m_effects[path];
        if (!effect) {
            effect.reset(Mix_LoadWAV_RW(streamOver(readSound(path)), SDL_TRUE));
        }
        if (!effect) {
            return false;
        }
        // With every channel busy, one more effect would not be heard anyway.
        if (const int channel = Mix_PlayChannel(kAnyChannel, effect.get(), repeats(loop)); channel >= 0) {
            m_handles.at(static_cast<std::size_t>(channel)) = handle;
        }
        return true;
    }

    void stopMusic(bool releaseData) override {
        Mix_HaltMusic();
        if (releaseData) {
            m_music.reset();
        }
    }

    void stopEffect(SoundHandle handle) override {
        for (std::size_t channel = 0; channel < m_handles.size(); ++channel) {
            if (m_handles[channel] == handle) {
                Mix_HaltChannel(static_cast<int>(channel));
            }
        }
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setEffectsPaused(bool paused) override { paused ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel); }

    void setVolumes(float music, float effects) override {
        Mix_VolumeMusic(mixerVolume(music));
        Mix_Volume(kAnyChannel, mixerVolume(effects));
    }

private:
    std::unique_ptr<Music> m_music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, MixerDeleter>> m_effects;
    std::array<SoundHandle, kEffectChannels> m_handles{}; ///< Of the latest effect on each channel.
};

/// ALSA writes a line to stderr for each step of a vain search for a card; SDL's error says what matters.
void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    // Else SDL would turn Ctrl+C into an event, which a host without a window never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Before SDL starts the thread that watches for devices, which may report through it too.
    snd_lib_error_set_handler(ignoreAlsaError);
    const bool isInitialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (isInitialised && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) {
        return std::make_unique<SdlAudioDevice>();
    }
    log("No sound device: {}", SDL_GetError());
    if (isInitialised) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return nullptr;
}

} // namespace engine
