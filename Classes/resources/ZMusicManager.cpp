/*
 * Passes music and effects on to the shared audio engine, looking up ids in a map of registered
 * paths. The volumes are held here as well, and the engine is told only when one changes.
 */
#include "Classes/resources/ZMusicManager.h"

#include "platform/core/Singleton.h"

namespace zolta {
namespace {

engine::AudioEngine& audio() {
    return engine::AudioEngine::getInstance();
}

} // namespace

ZMusicManager* ZMusicManager::getInstance() {
    return &engine::immortal<ZMusicManager>();
}

// Pushes the initial 0.5 to the engine. The setters skip a value equal to the held one, so without
// this a first call with 0.5 would never reach the engine.
ZMusicManager::ZMusicManager() {
    audio().setBackgroundMusicVolume(m_bgMusicVolume);
    audio().setEffectsVolume(m_soundEffectVolume);
}

void ZMusicManager::setBGMusicVolume(float volume) {
    if (volume != m_bgMusicVolume) {
        m_bgMusicVolume = volume;
        audio().setBackgroundMusicVolume(volume);
    }
}

void ZMusicManager::setSoundEffectVolume(float volume) {
    if (volume != m_soundEffectVolume) {
        m_soundEffectVolume = volume;
        audio().setEffectsVolume(volume);
    }
}

// Ids and paths are different kinds of key in one map, so the id 7 and the path "7" do not
// collide.
void ZMusicManager::addMusic(std::string_view path, int id) {
    m_sounds[id] = path;
}

void ZMusicManager::addMusic(std::string_view path) {
    m_sounds[std::string(path)] = path;
}

void ZMusicManager::playMusic(int id, bool loop) {
    playMusic(pathOf(id), loop);
}

void ZMusicManager::playMusic(std::string_view path, bool loop) {
    if (!path.empty()) {
        audio().playBackgroundMusic(path, loop);
    }
}

engine::SoundHandle ZMusicManager::playSoundEffect(int id, bool loop) {
    return playSoundEffect(pathOf(id), loop);
}

engine::SoundHandle ZMusicManager::playSoundEffect(std::string_view path, bool loop) {
    return path.empty() ? engine::kNoSound : audio().playEffect(path, loop);
}

void ZMusicManager::stopSoundEffect(engine::SoundHandle handle) {
    audio().stopEffect(handle);
}

void ZMusicManager::stopBackgroundMusic(bool releaseData) {
    audio().stopBackgroundMusic(releaseData);
}

// The view points into the map's own string, so it must be used before that id is registered
// again. An unknown id gives an empty view, which the play methods take as nothing to play.
std::string_view ZMusicManager::pathOf(int id) const {
    const auto sound = m_sounds.find(id);
    return sound != m_sounds.end() ? sound->second : std::string_view();
}

} // namespace zolta
