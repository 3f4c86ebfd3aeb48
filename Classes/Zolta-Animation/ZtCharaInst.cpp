/*
 * Plays a character's animations and shows the result. Every play goes through beginPlay, which
 * resets the playback state, and then either runs a tagged ZtAnimate action or shows one still
 * frame through setAni. setAni renders with the manager's shared visitor, and draw puts out the
 * atlases that the instance holds. Attach points are bound by layer name to the animation that is
 * current by name, so they are bound again whenever that name or the animations behind it change.
 */
#include "Classes/Zolta-Animation/ZtCharaInst.h"

#include "Classes/Zolta-Animation/ZtAnimRenderVisitor.h"
#include "Classes/Zolta-Animation/ZtAnimaStatus.h"
#include "Classes/Zolta-Animation/ZtAnimate.h"
#include "Classes/Zolta-Animation/ZtAttachPoint.h"
#include "Classes/Zolta-Animation/ZtCharactor.h"
#include "Classes/Zolta-Animation/ZtCharactorManager.h"
#include "Classes/Zolta-Animation/ZtTextureAtlas.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace zolta_animation {

using engine::make;
using engine::Ref;

ZtCharaInst::ZtCharaInst(ZtCharactor* charactor)
    : m_charactor(charactor), m_status(ZtCharactorManager::SharedCharactorManager()->requestAS()) {}

ZtCharaInst::~ZtCharaInst() {
    // The status and the atlases go back to the manager's pools for other instances to use. After
    // a purge this call makes a new manager, whose pools then take them.
    ZtCharactorManager* manager = ZtCharactorManager::SharedCharactorManager();
    manager->recycleAS(std::move(m_status));
    for (; !m_atlases.empty(); m_atlases.pop_back()) {
        manager->freeAtlas(std::move(m_atlases.back()));
    }
}

ZtCharaInst* ZtCharaInst::create(ZtCharactor* charactor) {
    return engine::create<ZtCharaInst>(charactor);
}

void ZtCharaInst::addToWorld(engine::Node* parent) {
    if (parent) {
        parent->addChild(this, kWorldZOrder);
    }
}

// The instance's own copies come first, so once there are any, an edited animation hides the
// shared one of the same name.
ZtAnimation* ZtCharaInst::getAnimationByName(std::string_view name) const {
    ZtAnimation* local = findAnimation(m_localAnimations, name);
    return local ? local : findAnimation(m_charactor->getAnimas(), name);
}

ZtAnimation* ZtCharaInst::getNamedAnimation() const {
    return m_currentAnimationName ? getAnimationByName(*m_currentAnimationName) : nullptr;
}

void ZtCharaInst::setCurrentAnimationName(OptionalName name) {
    m_currentAnimationName = name;
}

// The name is looked up before anything is touched, so a failed play leaves the running one as it
// was.
ZtAnimation* ZtCharaInst::beginPlay(std::string_view name, int fps) {
    ZtAnimation* animation = getAnimationByName(name);
    if (!animation) {
        engine::reportContentMistake("the character has no animation \"{}\"", name);
        return nullptr;
    }
    // With no current animation, setAni finds the next frame changed even if the same animation
    // starts again at the same frame.
    m_currentAnimation = nullptr;
    setCurrentAnimationName(name);
    m_firstAnimationFrame = true;
    stopActionByTag(kPlaybackTag);
    // Needs the new name set above, because the points are bound to the animation that the current
    // name gives.
    updateAttaches();
    m_fps = fps;
    m_deltaTime = 0;
    return animation;
}

void ZtCharaInst::playAniByName(std::string_view name, float startTime, int fps, unsigned repeat, bool autoDestroy,
                                float delay) {
    // A rate of 0 or less becomes 1.
    fps = std::max(fps, 1);
    ZtAnimation* animation = beginPlay(name, fps);
    if (!animation) {
        return;
    }
    const auto playback = make<ZtAnimate>(animation, startTime, fps);
    playback->setRepeatNumber(repeat);
    playback->setAutoDestroy(autoDestroy);
    Ref<engine::Action> action = playback;
    // The action itself loops without end for any count but 1; the count is known only to the
    // playback. A repeat of 3 is thus a forever action whose ZtAnimate was told 3.
    if (repeat != 1) {
        action = engine::act::forever(action);
    }
    if (delay != 0) {
        action = engine::act::sequence(engine::act::delay(delay), action);
    }
    m_playback = playback;
    runTaggedAction(kPlaybackTag, action);
}

void ZtCharaInst::playAniByName(std::string_view name, float startTime, int fps, bool loop) {
    playAniByName(name, startTime, fps, loop ? 0 : 1, false, 0);
}

void ZtCharaInst::playAniByName(std::string_view name, bool loop) {
    playAniByName(name, 0, kDefaultFps, loop);
}

// beginPlay has stopped the earlier action and none is started here, so the frame stays until
// something else is played or set.
void ZtCharaInst::playAniByName(std::string_view name, float frame) {
    if (ZtAnimation* animation = beginPlay(name, kDefaultFps)) {
        setAni(animation, frame);
    }
}

// Both tests are needed. The tag is the same for every playback, so it can't tell an old one from
// its successor, and m_playback is not cleared when the action stops.
bool ZtCharaInst::isPlaying(const ZtAnimate* playback) const {
    return m_playback == playback && getActionByTag(kPlaybackTag);
}

void ZtCharaInst::setAni(ZtAnimation* animation, float frame) {
    // Compared before the two fields are overwritten, or nothing would ever count as changed.
    const bool isDirty = animation != m_currentAnimation || frame != m_currentFrame;
    m_currentAnimation = animation;
    m_currentFrame = frame;
    if (ENGINE_CHECK(animation, "Null animation)") && isDirty) {
        ZtAnimRenderVisitor* render = ZtCharactorManager::SharedCharactorManager()->getRender();
        render->begin(*this);
        render->visitAnima(*animation, m_firstAnimationFrame, frame);
        render->end();
    }
}

void ZtCharaInst::draw(const engine::Affine& toWorld) {
    for (const auto& atlas : m_atlases) {
        atlas->drawQuads(toWorld);
    }
}

void ZtCharaInst::onAnimationEnd(bool destroy) {
    if (ZtCharaInstObserver* observer = m_delegate) {
        // Holds the observer for the length of the call, in which its other owners may let go of
        // it.
        const auto alive = engine::keepAlive(observer);
        observer->actionOnAnimationEnd(m_currentAnimation, this);
    }
    if (destroy) {
        ZtCharactorManager::SharedCharactorManager()->destroyInstance(this);
    }
}

void ZtCharaInst::onCustomEvent(std::string_view event) {
    if (ZtCharaInstObserver* observer = m_delegate) {
        const auto alive = engine::keepAlive(observer);
        observer->actionOnCustomEvent(event, this);
    }
}

// There is one point per layer name, made on first use. It is bound at once, since otherwise it
// would have no layer until the next play or edit.
void ZtCharaInst::attach(engine::Node* node, OptionalName layerName) {
    if (!node || !layerName) {
        return;
    }
    const auto found =
        std::ranges::find_if(m_attachPoints, [&](const auto& point) { return point->getLayerName() == *layerName; });
    ZtAttachPoint* point =
        found != m_attachPoints.end() ? *found : m_attachPoints.emplace_back(make<ZtAttachPoint>(*layerName));
    point->bindTo(getNamedAnimation());
    point->attach(node);
    if (!node->getParent()) {
        addChild(node);
    }
}

void ZtCharaInst::unattach(engine::Node* node) {
    // The points and the list of children may hold the last references to the node, so this one
    // keeps it valid until both have let go.
    const Ref<engine::Node> held = node;
    if (held) {
        for (const auto& point : m_attachPoints) {
            point->remove(held);
        }
        removeChild(held, false);
    }
}

void ZtCharaInst::updateAttaches() {
    for (const auto& point : m_attachPoints) {
        point->bindTo(getNamedAnimation());
    }
}

void ZtCharaInst::applyAttath(const ZtLayer* layer, const engine::Affine& transform, Color4F color) {
    for (const auto& point : m_attachPoints) {
        // Layers are compared by identity, not by name, so a point bound to a layer of another
        // animation is passed over.
        if (point->getLayerInst() == layer) {
            point->apply(transform, color);
        }
    }
}

} // namespace zolta_animation
