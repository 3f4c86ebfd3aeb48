/// The sound output of the platform, which a port implements anew. Only AudioEngine uses it.
#pragma once

#include "platform/audio/AudioEngine.h"

namespace engine {

class AudioDevice {
public:
    /// Null when the machine has no sound output.
    static std::unique_ptr<AudioDevice> open();

    virtual ~AudioDevice() = default;

    /// Both return false when the file cannot be decoded; what was playing then goes on.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual bool playEffect(const std::string& path, bool loop, SoundHandle handle) = 0;

    virtual void stopMusic(bool releaseData) = 0;
    virtual void stopEffect(SoundHandle handle) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    /// Both from 0 to 1.
    virtual void setVolumes(float music, float effects) = 0;
};

} // namespace engine
