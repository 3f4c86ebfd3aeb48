/*
 * Plays the shared animations on nodes and turns the events they fire into sounds. The play
 * methods go through a ZEffectHelper for the shared file and give the animation the one
 * EventSounds observer. An event then comes back through actionOnCustomEvent, is read as a number
 * and ends in playEventSound, which battles call directly.
 */
#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/app/GameServices.h"
#include "game/foundation/ui/SoundingObserver.h"
#include "game/foundation/ui/ZEffectHelper.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"

#include <set>

namespace game {
namespace {

struct EventSounds : SoundingObserver {
    std::set<int> registered;
};

EventSounds& eventSounds() {
    return immortal<EventSounds>();
}

ZtCharaInst* withSounds(ZtCharaInst* instance) {
    if (instance) {
        instance->setDelegate(&eventSounds());
    }
    return instance;
}

// A null node gives a default point, so the play methods can ask for the centre before anything
// has checked the node.
Point centreOf(const Node* node) {
    return node ? node->getContentSize().center() : Point{};
}

} // namespace

void SoundingObserver::actionOnCustomEvent(std::string_view event, ZtCharaInst* /*instance*/) {
    ZUIHelper::actionOnCustomEvent(event);
}

ZtCharaInst* ZUIHelper::playUIEffect(std::string_view name, Node* node, bool autoDestroy) {
    return withSounds(ZEffectHelper(kAnimationFile).playEffect(name, node, centreOf(node), 0, autoDestroy));
}

ZtCharaInst* ZUIHelper::playUIAnima(std::string_view name, Node* node) {
    return withSounds(ZEffectHelper(kAnimationFile).playAnima(name, node, centreOf(node)));
}

Node* ZUIHelper::playUIAnimWithTag(std::string_view name, Node* node, int tag) {
    return ZEffectHelper(kAnimationFile).playAnimaByTag(name, node, centreOf(node), tag, &eventSounds());
}

void ZUIHelper::removeUIAnimByTag(Node* node, int tag) {
    if (node) {
        node->removeChildByTag(tag);
    }
}

void ZUIHelper::actionOnCustomEvent(std::string_view event) {
    playEventSound(parseInt(event));
}

void ZUIHelper::playEventSound(int id) {
    // The insert succeeds just for an id that is not in the set yet: event "305" registers
    // "305.mp3" the first time and afterwards goes straight to playing it.
    if (eventSounds().registered.insert(id).second) {
        GameServices::addMusic(std::to_string(id) + ".mp3", id);
    }
    GameServices::playSoundEffect(id, false);
}

} // namespace game
