/*
 * Keeps a registry of character instances keyed by name and id, and passes loading, scaling and
 * frame lookup on to the shared character manager. An instance is created under a parent node
 * first, then played by the same name and id or through the returned pointer. The path prefix is
 * read when a character is loaded, so it has to be set before the first creation. Every play call
 * ends in the one overload that takes all options, where a missing instance is dropped.
 */
#include "Classes/Zolta-Animation/AnimationPlayerMgr.h"

#include "Classes/Zolta-Animation/ZtAnimRenderVisitor.h"
#include "Classes/Zolta-Animation/ZtCharactorManager.h"
#include "Classes/resources/ZSourceCache.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace zolta_animation {
namespace {

using engine::Ref;

Ref<AnimationPlayerMgr>& sharedPlayer() {
    return engine::immortal<Ref<AnimationPlayerMgr>>();
}

ZtCharactorManager& manager() {
    return *ZtCharactorManager::SharedCharactorManager();
}

void dismiss(ZtCharaInst& instance) {
    instance.stopAllActions();
    instance.removeFromParent();
}

} // namespace

// Made on first use, so a call after destruction starts again with an empty registry and an empty
// path prefix.
AnimationPlayerMgr* AnimationPlayerMgr::sharedAnimationPlayerMgr() {
    if (!sharedPlayer()) {
        sharedPlayer() = engine::make<AnimationPlayerMgr>();
    }
    return sharedPlayer();
}

void AnimationPlayerMgr::destroyAnimationPlayerMgr() {
    sharedPlayer() = nullptr;
}

// Both scales belong to the one render visitor that all instances share. In HD with a global scale
// of 0.5, a frame 100 pixels wide counts as 50 in the character's space and covers 25 points.
void AnimationPlayerMgr::setDisplayModeIsHD(bool hd, float globalScale) {
    manager().setHD(hd);
    manager().getRender()->setLocalScale(hd ? 0.5F : 1.0F);
    manager().getRender()->setGlobalScale(globalScale);
}

void AnimationPlayerMgr::setPlistFilePath(std::string_view path) {
    manager().setAniFilePath(path);
}

void AnimationPlayerMgr::setSpriteCache(engine::SpriteFrameCache* cache) {
    manager().setSpriteFrameCache(cache);
}

// Without an id the key is the name alone, so a missing id and an empty one reach the same entry.
std::string AnimationPlayerMgr::aniInstByAniId(std::string_view name, OptionalName id) {
    return std::string(name).append(id.value_or(""));
}

ZtCharaInst* AnimationPlayerMgr::creatAniInst(std::string_view name, OptionalName id, engine::Node* parent) {
    if (ZtCharaInst* known = aniInstByName(name, id)) {
        if (known->getParent() != parent) {
            known->removeFromParent();
            known->addToWorld(parent);
        }
        return known;
    }
    // The character is loaded under its name alone, while the instance is registered under name
    // and id: "hero" with ids "1" and "2" gives two entries backed by one character. The prefix is
    // joined as it stands, so it must end in its own separator.
    manager().loadCharactorForId(name, m_aniFilePath + std::string(name));
    ENGINE_CHECK(parent, "The parent node of this animation cannot be NULL");
    ZtCharaInst* instance = manager().createInstanceOfId(name, parent);
    if (ENGINE_CHECK(instance, "aniInst cannot be NULL")) {
        m_instances.emplace(aniInstByAniId(name, id), instance);
    }
    return instance;
}

ZtCharaInst* AnimationPlayerMgr::aniInstByName(std::string_view name, OptionalName id) const {
    const auto found = m_instances.find(aniInstByAniId(name, id));
    return found != m_instances.end() ? found->second.get() : nullptr;
}

void AnimationPlayerMgr::removeAnimation(std::string_view name, OptionalName id) {
    // Extracting takes the entry out of the registry before the dismissal, and the node handle
    // keeps the instance alive until the block ends.
    if (const auto entry = m_instances.extract(aniInstByAniId(name, id))) {
        dismiss(*entry.mapped());
    }
}

void AnimationPlayerMgr::removeAllAnimation() {
    // The loop runs over a map that was moved out, so the registry is already empty and a change
    // to it during a dismissal cannot invalidate the iteration.
    for (const auto& [key, instance] : std::exchange(m_instances, {})) {
        dismiss(*instance);
    }
    manager().removeAllCharactor();
}

void AnimationPlayerMgr::playAnimation(std::string_view name, ZtCharaInstObserver* observer) {
    playAniInst(aniInstByName(name), observer);
}

void AnimationPlayerMgr::playAnimation(std::string_view name, OptionalName id, ZtCharaInstObserver* observer) {
    playAniInst(aniInstByName(name, id), observer);
}

void AnimationPlayerMgr::playAnimation(std::string_view name, OptionalName id, bool loop,
                                       ZtCharaInstObserver* observer) {
    playAniInst(aniInstByName(name, id), loop, observer);
}

void AnimationPlayerMgr::playAnimation(std::string_view name, OptionalName id, int fps, bool loop,
                                       ZtCharaInstObserver* observer) {
    playAniInst(aniInstByName(name, id), fps, loop, observer);
}

void AnimationPlayerMgr::playAniInst(ZtCharaInst* instance, ZtCharaInstObserver* observer) {
    playAniInst(instance, false, observer);
}

void AnimationPlayerMgr::playAniInst(ZtCharaInst* instance, bool loop, ZtCharaInstObserver* observer) {
    playAniInst(instance, ZtCharaInst::kDefaultFps, loop, observer);
}

void AnimationPlayerMgr::playAniInst(ZtCharaInst* instance, int fps, bool loop, ZtCharaInstObserver* observer) {
    // Null is what a lookup of an unregistered name yields. The observer is replaced before
    // playback starts, so the new run reports to the new one.
    if (instance) {
        instance->setDelegate(observer);
        instance->runAction(engine::act::show());
        instance->playAniByName(kAnimationName, 0, fps, loop);
    }
}

void AnimationPlayerMgr::replaceContentOfAniInst(engine::Object* instance, std::string_view contentName,
                                                 std::string_view frameName) {
    engine::SpriteFrame* frame = zolta::ZSourceCache::getInstance()->spriteFrameWithName(frameName);
    auto* charaInst = dynamic_cast<ZtCharaInst*>(instance);
    if (ENGINE_CHECK(charaInst, "The Object \"aniInst\" is not kind of class ZtCharaInst")) {
        charaInst->replaceContent(contentName, std::nullopt, kAnimationName, frame);
    }
}

bool AnimationPlayerMgr::hasContentName(std::string_view contentName, engine::Object* instance) const {
    // The cast gives null for a null pointer as well as for another type, and both answer false.
    const auto* charaInst = dynamic_cast<ZtCharaInst*>(instance);
    return charaInst && charaInst->hasContent(contentName);
}

} // namespace zolta_animation
