/*
 * Supplies the default hooks of the game delegate and its conversions from node to screen
 * coordinates. The layers that `initGame` takes from the framework scene are the ones that `clear`
 * empties later. Commands from the Java side arrive as JSON and go to the page manager, while
 * requests go on to the net manager unchanged. The async forms of the log-in hooks unpack their
 * arguments and call the virtual ones, so an override serves both ways in.
 */
#include "Classes/app/ZGameDelegate.h"

#include "Classes/app/ZApplication.h"
#include "Classes/data/Json.h"
#include "Classes/data/SystemHelpers.h"
#include "Classes/layers/ZGameScene.h"
#include "Classes/layers/ZRootLayer.h"
#include "Classes/layers/ZUILayer.h"
#include "Classes/net/ZNetManager.h"
#include "Classes/resources/ZSourceCache.h"
#include "Classes/widgets/ZViewPage.h"
#include "platform/core/Clock.h"
#include "platform/core/DataView.h"
#include "platform/scene/Viewport.h"

namespace zolta {
namespace {

constexpr int kSeedOffset = 999;
constexpr int kNetworkFailed = -10000;

/// The parent, unless `node` is the framework scene.
const engine::Node* parentWithinScene(const engine::Node* node) {
    // Null ends the callers' walks: the scene's own position and scale are still applied, but
    // nothing above it is. With no application yet, the walk goes on to the topmost node.
    const ZApplication* application = ZApplication::getInstance();
    return application && node == application->getGameScene() ? nullptr : node->getParent();
}

} // namespace

ZGameDelegate::ZGameDelegate() {
    setRandomSeed(engine::Clock::nowSeconds() + kSeedOffset);
}

void ZGameDelegate::initGame() {
    // The application and its scene must both exist by now. The delegate keeps plain pointers to
    // the layers.
    const ZGameScene* scene = ZApplication::getInstance()->getGameScene();
    m_gameShowLayer = scene->getGameShowLayer();
    m_decorationLayer = scene->getGameDecorationLayer();
    m_uiLayer = scene->getUILayer();
}

void ZGameDelegate::onCommand(int code, std::string_view text) {
    const auto message = static_cast<ViewMessage>(code);
    if (message != ViewMessage::Text && message != ViewMessage::EditingEnded) {
        return;
    }
    ZViewPageManager* pages = ZViewPageManager::getInstance();
    // The text is an object whose "all" list holds one entry for each view, with its type, id and
    // text.
    for (const engine::DataView view : engine::DataView(dictionaryFromJSON(text))["all"]) {
        if (view["type"].asInt() != ZEditBox::kViewType) {
            continue;
        }
        if (message == ViewMessage::Text) {
            pages->setText(view["id"].asInt(), view["text"].asString());
        } else {
            pages->checkView(view["id"].asInt(), view["text"].asString());
        }
    }
}

void ZGameDelegate::clear() {
    // `initGame` sets the three layers together, so this one pointer tells whether there is
    // anything to empty.
    if (m_uiLayer) {
        m_uiLayer->dismissAllRootLayers();
        m_decorationLayer->dismissAllRootLayers();
        m_gameShowLayer->removeAllChildren();
    }
    ZSourceCache::getInstance()->clear();
}

void ZGameDelegate::onLoginError(int code, engine::Dictionary* /*reply*/) {
    if (code == kNetworkFailed) {
        onMessageBox("net failed", "");
    } else {
        onMessageBox("Login error with action com", std::to_string(code));
    }
}

engine::Object* ZGameDelegate::asyncLoginError(int code, engine::Object* text) {
    onLoginError(code, dictionaryFromJSON(engine::DataView(text).asString()));
    return nullptr;
}

engine::Object* ZGameDelegate::asyncReceiveLastUserState(int state, engine::Object* /*unused*/) {
    onReceiveLastUserState(state);
    return nullptr;
}

bool ZGameDelegate::postRequest(int action, const engine::Dictionary* params, ZObject* target, bool ignoreDuplicates,
                                int packageLevel, NetMode mode) {
    return ZNetManager::getInstance()->postRequest(action, params, target, ignoreDuplicates, packageLevel, mode);
}

void ZGameDelegate::ratioOfEquality() {
    ZRootLayer::m_sbRatioOfEquality = true;
}

engine::Point ZGameDelegate::posToScreen(const engine::Node* node) {
    if (!node) {
        return {};
    }
    engine::Point point = node->getPosition();
    // Each step scales first and then adds the offsets. For x = 10 under a parent with scale 2,
    // position 100 and anchor offset 5, the result is 10 * 2 + 100 + 5 = 125.
    for (node = parentWithinScene(node); node; node = parentWithinScene(node)) {
        point = engine::Point{point.x * node->getScaleX(), point.y * node->getScaleY()} + node->getPosition() +
                node->getAnchorInPoints();
    }
    return point;
}

float ZGameDelegate::scaleToScreen(const engine::Node* node) {
    float scale = 1;
    // Stepping to the parent inside the condition leaves out the node's own scale. Ancestors
    // scaled 2 and 0.5 give 1, and so does a null node.
    while (node && (node = parentWithinScene(node))) {
        scale *= node->getScaleX();
    }
    return scale;
}

engine::Rect ZGameDelegate::rectToDeviceInPixels(const engine::Node* node) {
    if (!node) {
        return {};
    }
    const engine::Viewport& viewport = engine::viewport();
    const engine::Rect box = node->getWorldBox();
    const engine::Point origin = box.origin * viewport.getScale() + viewport.getPixelRect().origin;
    const engine::Size size = box.size * viewport.getScale();
    // The box is measured upwards from the bottom, the result downwards from the top. With a frame
    // 1000 high, a box at y = 100 that is 50 high gets 1000 - 100 - 50 = 850.
    return {{origin.x, viewport.getFrameSize().height - origin.y - size.height}, size};
}

} // namespace zolta
