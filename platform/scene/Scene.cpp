/*
 * Makes a new scene as large as the window, with its anchor centred.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace engine {

Scene::Scene() {
    setAnchor({0.5F, 0.5F});
    setPlacedByCorner(true);
    Node::setContentSize(director().getWindowSize());
}

} // namespace engine
