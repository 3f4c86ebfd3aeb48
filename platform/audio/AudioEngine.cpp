/*
 * Passes sound requests to the device and tells the observer about them. Both ways of playing go
 * through start(), which finds the file, opens the device on first use and remembers bad files.
 * The other requests reach the device only if it is open already, but are reported either way.
 * Volumes are kept here and handed over when the device opens.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/files/FileUtils.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

/// Not-a-number counts as silence.
float clampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

AudioEngine& AudioEngine::getInstance() {
    return immortal<AudioEngine>();
}

// Both are defined here because the unique_ptr needs the complete AudioDevice, which the header
// only declares.
AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
    const auto play = [loop](AudioDevice& device, const std::string& path) { return device.playMusic(path, loop); };
    if (const auto path = start(file, play)) {
        notify({Kind::PlayMusic, *path, loop});
    }
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    if (m_device) {
        m_device->stopMusic(releaseData);
    }
    notify({Kind::StopMusic});
}

void AudioEngine::pauseBackgroundMusic() {
    if (m_device) {
        m_device->setMusicPaused(true);
    }
    notify({Kind::PauseMusic});
}

void AudioEngine::resumeBackgroundMusic() {
    if (m_device) {
        m_device->setMusicPaused(false);
    }
    notify({Kind::ResumeMusic});
}

SoundHandle AudioEngine::playEffect(std::string_view file, bool loop) {
    // Taken before the file is tried, as the device stores the effect's channel under it. A play
    // that fails uses up its number too.
    const SoundHandle handle = m_nextHandle++;
    const auto path = start(
        file, [=](AudioDevice& device, const std::string& found) { return device.playEffect(found, loop, handle); });
    if (!path) {
        return kNoSound;
    }
    notify({Kind::PlayEffect, *path, loop, handle});
    return handle;
}

void AudioEngine::stopEffect(SoundHandle handle) {
    if (m_device) {
        m_device->stopEffect(handle);
    }
    notify({.kind = Kind::StopEffect, .handle = handle});
}

void AudioEngine::pauseAllEffects() {
    if (m_device) {
        m_device->setEffectsPaused(true);
    }
    notify({Kind::PauseEffects});
}

void AudioEngine::resumeAllEffects() {
    if (m_device) {
        m_device->setEffectsPaused(false);
    }
    notify({Kind::ResumeEffects});
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The event has no volume in it, so the new value must be stored before the observer is told
    // and can read it back.
    m_musicVolume = clampVolume(volume);
    applyVolumes();
    notify({Kind::MusicVolume});
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    applyVolumes();
    notify({Kind::EffectsVolume});
}

void AudioEngine::disableOutput() {
    // Without this the next sound would open a device again.
    m_mayOpenDevice = false;
    m_device.reset();
}

std::optional<std::string> AudioEngine::start(std::string_view file, const Play& play) {
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(file);
    if (m_rejectedPaths.contains(path)) {
        return std::nullopt;
    }
    // A missing file is rejected even without a device. With the file there, having no device
    // counts as success, so the sound is still reported as played.
    if (!files.isFileExist(path)) {
        reportContentMistake("The sound {} is missing", path);
    } else if (AudioDevice* device = openDevice(); device && !play(*device, path)) {
        reportContentMistake("The sound {} cannot be decoded", path);
    } else {
        return path;
    }
    // Rejected for good: a file that turns up later under this path is still refused.
    m_rejectedPaths.insert(std::move(path));
    return std::nullopt;
}

AudioDevice* AudioEngine::openDevice() {
    // The flag is cleared before the attempt, so an open that fails is not repeated for each
    // sound.
    if (std::exchange(m_mayOpenDevice, false)) {
        m_device = AudioDevice::open();
        applyVolumes();
    }
    return m_device.get();
}

void AudioEngine::applyVolumes() {
    if (m_device) {
        m_device->setVolumes(m_musicVolume, m_effectsVolume);
    }
}

void AudioEngine::notify(const AudioEvent& event) const {
    if (m_observer) {
        m_observer(event);
    }
}

} // namespace engine
