/*
 * Gives layers their transitions, touch priorities and off-screen state. The named actions and the
 * mask sit in one store shared by all layers; a layer looks its actions up when it is constructed,
 * so one registered later reaches it only through another `setActions`. `animIn` and `animOut` run
 * such an action and then an end hook.
 */
#include "Classes/layers/ZCommonLayer.h"

#include "Classes/app/ZApplication.h"
#include "Classes/app/ZGameDelegate.h"
#include "Classes/layers/ZGameScene.h"
#include "Classes/layers/ZMaskLayer.h"
#include "platform/actions/Actions.h"
#include "platform/core/ClassName.h"
#include "platform/core/Singleton.h"
#include "platform/core/StringMap.h"
#include "platform/scene/Director.h"

namespace zolta {
namespace {

constexpr engine::Affine kOutOfScreen{.tx = -10000};
constexpr int kPriorityRange = 1000;

struct SharedByLayers {
    engine::StringMap<engine::Ref<engine::Action>> actions;
    engine::Weak<ZMaskLayer> mask;
};

SharedByLayers& shared() {
    return engine::immortal<SharedByLayers>();
}

engine::Action* findAction(std::string_view name) {
    const auto entry = shared().actions.find(name);
    return entry != shared().actions.end() ? entry->second.get() : nullptr;
}

/// Into [-500, 500], where both ends stay as they are.
int wrapPriority(int priority) {
    // For example, 1300 becomes 300 and 501 becomes -499.
    while (priority > kPriorityRange / 2) {
        priority -= kPriorityRange;
    }
    while (priority < -kPriorityRange / 2) {
        priority += kPriorityRange;
    }
    return priority;
}

} // namespace

// During construction this class's `init` runs, not an override. If "in" or "out" is not
// registered yet, that action stays null and its transition does nothing.
ZCommonLayer::ZCommonLayer() {
    ZCommonLayer::init();
    setActions("in", "out");
    Layer::setTouchPriority(kTouchPriority);
}

void ZCommonLayer::init() {
    setContentSize(getScreenSize());
    setAnchor({});
    setPosition({});
    setTouchEnabled(false);
}

engine::Size ZCommonLayer::getScreenSize() {
    const ZApplication* application = ZApplication::getInstance();
    const ZGameDelegate* game = application ? application->getGameManager() : nullptr;
    return game ? game->getScreenSize() : engine::director().getWindowSize();
}

const std::string& ZCommonLayer::getClass() const {
    return engine::classNameOf(typeid(*this));
}

void ZCommonLayer::updatePriorityTouchLayer(engine::Node* node) {
    for (const auto& child : node->getChildren()) {
        if (auto* layer = dynamic_cast<Layer*>(child.get())) {
            // Wrapping first takes off a base that an earlier call added, if bases are multiples
            // of 1000. With base -1000, a priority of 300 becomes -700; a second call wraps -700
            // to 300 and arrives at -700 again.
            layer->setTouchPriority(m_baseTouchPriority + wrapPriority(layer->getTouchPriority()));
        }
        // Descends through plain nodes too, since layers may sit below them. The priority of
        // `node` itself is not touched.
        updatePriorityTouchLayer(child);
    }
}

engine::Object* ZCommonLayer::onNeedRegisterTouchDispatcher(int, engine::Object*) {
    engine::touches().addDelegate(this, getTouchPriority());
    return nullptr;
}

void ZCommonLayer::setOutOfScreen(bool isOut) {
    m_isOutOfScreen = isOut;
    setTransformAdjusted(isOut);
    setVisible(!isOut);
}

engine::Affine ZCommonLayer::adjustTransform(const engine::Affine& placed) const {
    return m_isOutOfScreen ? placed.then(kOutOfScreen) : placed;
}

// The hook hears of the parent before the layer is entered; `onEnterBackground` mirrors this and
// exits first. The qualified calls go to the base class, past overrides of `onEnter` and `onExit`.
void ZCommonLayer::onEnterForeground() {
    willMoveToWindow(getParent());
    Layer::onEnter();
}

void ZCommonLayer::onEnterBackground() {
    Layer::onExit();
    willMoveToWindow(nullptr);
}

// A name in use gets the new action, while layers that took the old one keep their own reference
// to it.
void ZCommonLayer::registerAction(engine::Ref<engine::Action> action, std::string_view name) {
    shared().actions[std::string(name)] = std::move(action);
}

void ZCommonLayer::unregisterAction(std::string_view name) {
    shared().actions.erase(std::string(name));
}

void ZCommonLayer::setActions(std::optional<std::string_view> inName, std::optional<std::string_view> outName) {
    if (inName) {
        setActionIn(findAction(*inName));
    }
    if (outName) {
        setActionOut(findAction(*outName));
    }
}

void ZCommonLayer::animIn(ZCommonLayer* target) {
    runTransition(m_actionIn, target, &ZCommonLayer::animInEnd);
}

void ZCommonLayer::animOut(ZCommonLayer* target) {
    runTransition(m_actionOut, target, &ZCommonLayer::animOutEnd);
}

void ZCommonLayer::runTransition(engine::Action* action, ZCommonLayer* target, void (ZCommonLayer::*end)()) {
    // Without a run the end hook is not called either, so a caller that has switched touches off
    // cannot count on it to switch them on.
    if (m_disableAnimInOut || !action) {
        return;
    }
    // Held weakly, because the target may be destroyed while the action runs; the call at the end
    // then does nothing.
    const engine::Weak<ZCommonLayer> listener = target ? target : this;
    runAction(engine::act::sequence(action, engine::act::call([listener, end] {
                                        if (ZCommonLayer* layer = listener) {
                                            (layer->*end)();
                                        }
                                    })));
}

void ZCommonLayer::animInEnd() {
    engine::touches().setEnabled(true);
}

void ZCommonLayer::animOutEnd() {
    engine::touches().setEnabled(true);
}

ZMaskLayer* ZCommonLayer::getMaskLayer() {
    return shared().mask;
}

void ZCommonLayer::setMaskLayer(ZMaskLayer* mask) {
    shared().mask = mask;
}

void ZCommonLayer::startAIV(bool lockTouch) {
    // Needs the application and its scene to exist; unlike `getScreenSize`, it has no fallback.
    ZApplication::getInstance()->getGameScene()->startAIV(lockTouch);
}

void ZCommonLayer::stopAIV() {
    ZApplication::getInstance()->getGameScene()->stopAIV();
}

} // namespace zolta
