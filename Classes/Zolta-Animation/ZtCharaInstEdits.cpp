/// The edits of an instance, which work on its own copies of the character's animations.
#include "Classes/Zolta-Animation/ZtAnimBuildVisitor.h"
#include "Classes/Zolta-Animation/ZtAnimate.h"
#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/Zolta-Animation/ZtCharactor.h"
#include "Classes/Zolta-Animation/ZtCharactorManager.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteFrameCache.h"

#include <algorithm>

namespace zolta_animation {
namespace {

// Both names are needed, and the character must be loaded under that id. The result belongs to the
// shared character, so edits made to an instance are never picked up as a source.
ZtAnimation* findSourceAnimation(OptionalName name, OptionalName charactorId) {
    const ZtCharactor* charactor =
        name && charactorId ? ZtCharactorManager::SharedCharactorManager()->getCharactorById(*charactorId) : nullptr;
    return charactor ? findAnimation(charactor->getAnimas(), *name) : nullptr;
}

const ZtLayer* findSourceLayer(OptionalName name, OptionalName animaName, OptionalName charactorId) {
    const ZtAnimation* animation = findSourceAnimation(animaName, charactorId);
    return animation ? animation->getLayerByName(name) : nullptr;
}

} // namespace

// Copies all animations, not just the one to be edited, since an empty map is what marks an
// instance without copies. The clones are then run through the same builder as the character's own
// animations.
void ZtCharaInst::createLocalAnimation() {
    if (!ENGINE_CHECK(m_localAnimations.empty(), "local animation have been created")) {
        return;
    }
    for (const auto& [name, animation] : m_charactor->getAnimas()) {
        m_localAnimations.emplace(name, animation->clone());
    }
    ZtCharactorManager::SharedCharactorManager()->getBuilder()->build(m_localAnimations);
}

// Must run before an edit, so that the shared animations stay untouched. Later calls find the
// copies in place and only repeat the redirection below.
void ZtCharaInst::ensureLocalAnimation() {
    if (m_localAnimations.empty()) {
        createLocalAnimation();
    }
    // The name now leads to the local copy. A playback begun earlier still has the shared
    // animation and would not show the edits, so it is pointed at the copy.
    if (ZtAnimation* animation = getNamedAnimation(); animation && m_playback) {
        m_playback->setAnima(animation);
    }
    updateAttaches();
}

// Asked before an edit, so that a wrong name doesn't cost the instance a full set of copies.
// Without an animation name the answer is true whatever the layer is called, and each animation is
// left to deal with the layer name itself.
bool ZtCharaInst::hasTarget(OptionalName animaName, OptionalName layerName) const {
    if (!animaName) {
        return true;
    }
    const ZtAnimation* animation = getAnimationByName(*animaName);
    return animation && (!layerName || animation->getLayerByName(layerName));
}

// Runs the edit on the named copy, or on every copy if there is no name. The result is false when
// no animation matched.
bool ZtCharaInst::editAnimations(OptionalName animaName, const std::function<bool(ZtAnimation&)>& edit) {
    ensureLocalAnimation();
    bool result = false;
    for (const auto& [name, animation] : m_localAnimations) {
        if (!animaName || *animaName == name) {
            result = edit(*animation);
        }
    }
    // The edit may have brought or replaced a layer that nodes follow.
    updateAttaches();
    return result;
}

void ZtCharaInst::appendLayer(OptionalName sourceLayer, OptionalName sourceAnima, OptionalName sourceCharId,
                              OptionalName targetAnima) {
    const ZtLayer* source = findSourceLayer(sourceLayer, sourceAnima, sourceCharId);
    if (source && hasTarget(targetAnima, {})) {
        editAnimations(targetAnima, [&](ZtAnimation& animation) {
            // Cloned anew for each animation, so that two of them never share a layer and a later
            // edit of one leaves the other alone.
            animation.appendLayer(source->clone());
            return true;
        });
    }
}

bool ZtCharaInst::insertLayer(OptionalName sourceLayer, OptionalName sourceAnima, OptionalName sourceCharId,
                              OptionalName targetAnima, OptionalName beforeName) {
    const ZtLayer* source = findSourceLayer(sourceLayer, sourceAnima, sourceCharId);
    // Uses the source without a check of its own. That holds because the chain below gets to
    // editAnimations only after it has found a source.
    const auto insert = [&](ZtAnimation& animation) { return animation.insertLayer(source->clone(), beforeName); };
    // The order matters: the cheap tests come first, and editAnimations, which makes the local
    // copies, runs only if all of them pass.
    return source && beforeName && hasTarget(targetAnima, beforeName) && editAnimations(targetAnima, insert);
}

// The source is taken from the shared character even if it is the one this instance shows, so a
// layer that was edited here can be put back by naming it as its own source.
bool ZtCharaInst::replaceLayer(OptionalName targetLayer, OptionalName targetAnima, OptionalName sourceLayer,
                               OptionalName sourceAnima, OptionalName sourceCharId) {
    const ZtLayer* source = findSourceLayer(sourceLayer, sourceAnima, sourceCharId);
    const auto replace = [&](ZtAnimation& animation) { return animation.replaceLayer(targetLayer, source->clone()); };
    return source && targetLayer && hasTarget(targetAnima, targetLayer) && editAnimations(targetAnima, replace);
}

// The other overloads make a prototype and end here. The prototype is handed to each animation
// that is reached.
void ZtCharaInst::replaceContent(std::string_view contentName, OptionalName layerName, OptionalName animaName,
                                 ZtContentKeyframe& prototype) {
    if (hasTarget(animaName, layerName)) {
        editAnimations(animaName, [&](ZtAnimation& animation) {
            animation.replaceContent(contentName, layerName, prototype);
            return true;
        });
    }
}

void ZtCharaInst::replaceContent(std::string_view contentName, OptionalName layerName, OptionalName animaName,
                                 engine::SpriteFrame* frame) {
    if (frame) {
        // Wraps the frame in an image key, the form in which the overload above takes content.
        ZtImageKeyframe prototype(frame);
        replaceContent(contentName, layerName, animaName, prototype);
    }
}

// A frame that the cache gives as null is dropped by the overload for frames, so nothing changes
// then either.
void ZtCharaInst::replaceContent(std::string_view contentName, OptionalName layerName, OptionalName animaName,
                                 OptionalName frameName) {
    if (frameName) {
        replaceContent(contentName, layerName, animaName,
                       ZtCharactorManager::SharedCharactorManager()->getSpriteFrameCache()->findFrame(*frameName));
    }
}

// Puts a whole animation of a loaded character in the place of the content. The prototype is made
// from the shared animation, not from a clone.
void ZtCharaInst::replaceContent(std::string_view contentName, OptionalName layerName, OptionalName animaName,
                                 OptionalName sourceAnima, OptionalName sourceCharId) {
    if (ZtAnimation* source = findSourceAnimation(sourceAnima, sourceCharId)) {
        ZtAnimaKeyframe prototype(source);
        replaceContent(contentName, layerName, animaName, prototype);
    }
}

// Goes through the layers of every animation and stops at the first key of that name. Animations
// nested in a key are not searched.
bool ZtCharaInst::hasContent(std::string_view contentName) const {
    const auto isNamed = [&](const auto& key) { return key->getContentName() == contentName; };
    const auto showsIt = [&](const auto& layer) { return std::ranges::any_of(layer->getContentKeys(), isNamed); };
    return std::ranges::any_of(m_charactor->getAnimas(), [&](const auto& entry) {
        return std::ranges::any_of(entry.second->getLayers(), showsIt);
    });
}

} // namespace zolta_animation
