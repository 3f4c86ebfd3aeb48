/*
 * Forwards what a window asks for to the one ZRootScene, and turns the engine's enter and exit
 * callbacks into hooks for subclasses. Presenting, replacing and dismissing pass through the
 * scene, which owns the stack and picks the current window. Arriving on top gives willMoveToWindow
 * and then didMoveToWindow with the parent; leaving gives the same pair with null. Since a covered
 * window is exited too, null does not mean that the window is gone for good.
 */
#include "game/foundation/window/ZWindow.h"

#include "Classes/app/GameServices.h"
#include "game/foundation/Hooks.h"
#include "game/foundation/net/ZDataCenter.h"
#include "game/foundation/resources/Sounds.h"
#include "game/foundation/tween/CallFunc.h"
#include "game/foundation/window/ZRootScene.h"
#include "platform/actions/Actions.h"
#include "platform/controls/EditBox.h"

namespace game {
namespace {

const hooks::Answer kStartingBusy(hooks::startBusy, &ZWindow::startAIV);
const hooks::Answer kStoppingBusy(hooks::stopBusy, &ZWindow::stopAIV);
// The scene is looked up when the hook is asked, not here: current() makes and pushes a scene on
// first use, which must not happen during static initialisation.
const hooks::Answer kTopLayer(hooks::topLayer, []() -> Node* { return ZRootScene::current()->getTopLayer(); });

} // namespace

void ZWindow::init() {
    ZRootLayer::init();
    setTouchEnabled(true);
}

// The sheets are added before the layout is read, so that the frames it names can be found. With
// an empty name the root is null, and localiseLayout is still called with that null.
Node* ZWindow::load(std::string_view layout, std::initializer_list<std::string_view> sheets) {
    for (const std::string_view sheet : sheets) {
        m_sheets.add(sheet);
    }
    Node* root = layout.empty() ? nullptr : readNodeGraphFromFile(layout, false);
    localiseLayout(root);
    return root;
}

void ZWindow::presentRootLayer(Fade fade) {
    ZRootScene::current()->presentWindow(this, fade == Fade::Yes);
}

void ZWindow::replaceRootLayer(Fade fade) {
    ZRootScene::current()->replaceWindow(this, fade == Fade::Yes);
}

void ZWindow::dismissRootLayer(Fade fade) {
    ZRootScene::current()->dissmisWindow(this, fade == Fade::Yes);
}

void ZWindow::dismissAllLayers(Fade fade) {
    ZRootScene::current()->dissmisAllWinodw(fade == Fade::Yes);
}

// The delay runs on the top layer because the actions of a covered window wait. The member pointer
// calls the virtual method, so a dialog is dismissed by its own override.
void ZWindow::dismissLater(Fade fade, float delay) {
    ZRootScene::current()->getTopLayer()->runAction(
        act::sequence(act::delay(delay), ZCallFuncI::create(this, &ZWindow::dismissRootLayer, fade)));
}

bool ZWindow::isDialog() const {
    return dynamic_cast<const ZDialog*>(this) != nullptr;
}

ZRootScene* ZWindow::scene() const {
    return findAncestor<ZRootScene>();
}

// Makes the root scene if there is none yet. The result is null once the last window has gone over
// an empty game window layer, so callers have to check it.
ZWindow* ZWindow::current() {
    return ZRootScene::current()->getCurrentWindow();
}

void ZWindow::post(Ref<ZDataRequest> request) {
    ZDataCenter::post(request);
}

void ZWindow::post(ActionCode action, const Params& params) {
    post(ZDataRequest::create(action, params, true, true));
}

void ZWindow::startAIV() {
    ZRootScene::current()->startAIV();
}

void ZWindow::stopAIV() {
    ZRootScene::current()->stopAIV();
}

void ZWindow::messageBox(std::string_view text) {
    hooks::showMessage(text, {}, false, nullptr);
}

void ZWindow::playButtonSound() {
    playSoundById(sounds::kButton);
}

void ZWindow::playSoundById(int id) {
    GameServices::playSoundEffect(id, false);
}

// dismissRootLayer is virtual, so in a dialog this ends in dissmisDialog and the fade asked for
// here is ignored.
void ZWindow::onBackClick() {
    playButtonSound();
    dismissRootLayer(Fade::Yes);
}

void ZWindow::onCloseClick() {
    playButtonSound();
    dismissAllLayers(Fade::No);
}

// The callback keeps a reference to the caller's pointer and fills it later, when the layout is
// read. It must therefore be a field of the window, not a local variable.
void ZWindow::bindEditBox(std::string_view name, EditBox*& member) {
    bindWith<EditBox>(name, [this, &member](EditBox* box) {
        member = box;
        registerEditbox(box);
    });
}

// The base class enters first, then the native edit fields appear, and the subclass hooks come
// last, so they find a running window. onExit keeps the same order with the fields hidden.
void ZWindow::onEnter() {
    Layer::onEnter();
    onShowEditbox(true);
    onEnterForeground();
    willMoveToWindow(getParent());
}

void ZWindow::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    didMoveToWindow(getParent());
}

void ZWindow::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    willMoveToWindow(nullptr);
}

void ZWindow::onExit() {
    Layer::onExit();
    onShowEditbox(false);
    onEnterBackground();
    didMoveToWindow(nullptr);
}

void ZDialog::presentRootLayer(Fade) {
    ZRootScene::current()->presentDialog(this);
}

void ZDialog::dismissRootLayer(Fade) {
    ZRootScene::current()->dissmisDialog(this);
}

ZWindow* ZDialog::getOwnner() const {
    const ZRootScene* root = scene();
    return root ? root->findOwnerOf(this) : nullptr;
}

} // namespace game
