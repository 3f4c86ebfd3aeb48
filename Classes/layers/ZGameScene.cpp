/*
 * Builds the scene's fixed layers, whose stacking follows the z constants and not the order of
 * adding. The mask is published through `ZCommonLayer`, which refers to it weakly, so its place in
 * the scene keeps it alive. The busy indicator is created on first use and afterwards only shown
 * and hidden.
 */
#include "Classes/layers/ZGameScene.h"

#include "Classes/app/ZApplication.h"
#include "Classes/app/ZGameDelegate.h"
#include "Classes/layers/ZLoadingLayer.h"
#include "Classes/layers/ZMaskLayer.h"
#include "Classes/layers/ZUILayer.h"
#include "Classes/net/ZNetManager.h"

namespace zolta {
namespace {

constexpr int kGameShowZ = -1;
constexpr int kDecorationZ = 0;
constexpr int kUIZ = 1;
constexpr int kLoadingZ = 2;
constexpr int kMaskZ = 3;

} // namespace

ZGameScene::ZGameScene()
    : m_gameShowLayer(engine::make<ZGameShowLayer>()),
      m_decorationLayer(engine::make<ZUILayer>()),
      m_uiLayer(engine::make<ZUILayer>()) {
    const auto mask = engine::make<ZMaskLayer>();
    mask->setVisible(false);
    ZCommonLayer::setMaskLayer(mask);
    addChild(mask, kMaskZ);
    addChild(m_gameShowLayer, kGameShowZ);
    addChild(m_decorationLayer, kDecorationZ);
    addChild(m_uiLayer, kUIZ);
}

void ZGameScene::startAIV(bool lockTouch) {
    if (!m_loadingLayer) {
        m_loadingLayer = engine::make<ZLoadingLayer>();
        addChild(m_loadingLayer, kLoadingZ);
    }
    m_loadingLayer->setLockTouch(lockTouch);
    m_loadingLayer->setVisible(true);
}

// Calls do not nest: one stop ends any number of starts, and the latest start decides about the
// lock.
void ZGameScene::stopAIV() {
    if (m_loadingLayer) {
        m_loadingLayer->setVisible(false);
        m_loadingLayer->setLockTouch(false);
    }
}

void ZGameScene::startGame() {
    // Comes first, so that an indicator shown by the game's own start stays up.
    stopAIV();
    ZApplication::getInstance()->getGameManager()->startGame();
    ZNetManager::getInstance()->startHeartBeat();
}

} // namespace zolta
