/*
 * Loads a character file into the shared manager and starts its animations as instances inside a
 * node. The path doubles as the id, so handles made with the same path share one entry, and
 * destroyEffect needs that same path. All plays go through createInst, which gives null for a null
 * node, and each caller passes that null on.
 */
#include "game/foundation/ui/ZEffectHelper.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/Zolta-Animation/ZtCharactorManager.h"

namespace game {
namespace {

// A repeat count of 0 stands for an endless loop.
constexpr unsigned kForever = 0;

zolta_animation::ZtCharactorManager& characters() {
    return *zolta_animation::ZtCharactorManager::SharedCharactorManager();
}

} // namespace

ZEffectHelper::ZEffectHelper(std::string_view path) : m_charId(path) {
    characters().loadCharactorForId(m_charId, m_charId);
}

void ZEffectHelper::destroyEffect(std::string_view path) {
    characters().destroyCharactorForId(path);
}

ZtCharaInst* ZEffectHelper::createInst(Node* node) const {
    return node ? characters().createInstanceOfId(m_charId, node) : nullptr;
}

ZtCharaInst* ZEffectHelper::playAnima(std::string_view name, Node* node, Point point) const {
    ZtCharaInst* instance = playAnima(name, node, 0, kFramesPerSecond, kForever);
    if (instance) {
        instance->setPosition(point);
    }
    return instance;
}

ZtCharaInst* ZEffectHelper::playAnima(std::string_view name, Node* node, float startTime, int fps,
                                      unsigned repeat) const {
    ZtCharaInst* instance = createInst(node);
    if (instance) {
        // Only a play with a finite count destroys itself at its end; a loop stays until something
        // else removes it.
        instance->playAniByName(name, startTime, fps, repeat, repeat != kForever, 0);
    }
    return instance;
}

Node* ZEffectHelper::playAnimaByTag(std::string_view name, Node* node, Point point, int tag,
                                    zolta_animation::ZtCharaInstObserver* observer) const {
    // A child found by the tag is returned untouched, so a new name, point or observer has no
    // effect on it. The tag set below is what lets the next call find this instance.
    if (Node* playing = node ? node->childByTag(tag) : nullptr) {
        return playing;
    }
    ZtCharaInst* instance = playAnima(name, node, point);
    if (instance) {
        instance->setTag(tag);
        instance->setDelegate(observer);
    }
    return instance;
}

ZtCharaInst* ZEffectHelper::playEffect(std::string_view name, Node* node, Point point, float startTime,
                                       bool autoDestroy, float /*delay*/) const {
    ZtCharaInst* instance = createInst(node);
    if (instance) {
        // With autoDestroy off, the instance remains after its single pass and the caller has to
        // remove it.
        instance->playAniByName(name, startTime, kFramesPerSecond, 1, autoDestroy, 0);
        instance->setPosition(point);
    }
    return instance;
}

} // namespace game
