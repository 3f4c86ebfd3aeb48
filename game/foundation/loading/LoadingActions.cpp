/*
 * Does the work of the loading steps, each of which reports its end through `setDone`. A step
 * either asks for calls of `synAction` from the loading window's check, or finishes in a callback.
 */
#include "game/foundation/loading/LoadingActions.h"

#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/resources/ZThreadTextureCache.h"

namespace game {

void PlistLoadingAction::synAction() {
    ZPlistManager::getInstance()->addPlist(m_sheet);
    setDone(true);
}

void ImageFileLoadingAction::begin() {
    if (m_synchronous) {
        setNeedSynCall(true);
    } else {
        // This path never asks for `synAction`; the step counts as done when the texture's
        // callback arrives.
        ZThreadTextureCache::getInstance()->loadTexture(this, m_file, [this](Texture*) { setDone(true); });
    }
}

void ImageFileLoadingAction::synAction() {
    ZUserBag::textureWithName(m_file);
    setDone(true);
}

void drawUnseen(Node& node) {
    constexpr float kFarAway = -10000;
    node.visit(Affine{}.translated(kFarAway, kFarAway));
}

} // namespace game
