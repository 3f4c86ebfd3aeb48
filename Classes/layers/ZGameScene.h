/// The scene that the framework runs from the launch on. From the bottom: the game's content, the decoration stack,
/// the UI stack, the busy indicator and the fade mask.
#pragma once

#include "Classes/layers/ZCommonLayer.h"
#include "platform/scene/Scene.h"

namespace zolta {

class ZLoadingLayer;
class ZUILayer;

/// Holds the game's own content.
class ZGameShowLayer : public ZCommonLayer {};

class ZGameScene : public engine::Scene {
public:
    ZGameScene();

    ZGameShowLayer* getGameShowLayer() const { return m_gameShowLayer; }
    ZUILayer* getGameDecorationLayer() const { return m_decorationLayer; }
    ZUILayer* getUILayer() const { return m_uiLayer; }

    /// Shows the busy indicator, which with `lockTouch` swallows every touch.
    void startAIV(bool lockTouch);
    void stopAIV();

    /// The log-in has succeeded: starts the game and its heartbeat.
    void startGame();

private:
    engine::Ref<ZGameShowLayer> m_gameShowLayer;
    engine::Ref<ZUILayer> m_decorationLayer;
    engine::Ref<ZUILayer> m_uiLayer;
    engine::Ref<ZLoadingLayer> m_loadingLayer;
};

} // namespace zolta
