/*
 * Runs one shared overlay through a queue of actions. create() claims it for a guide, showIn()
 * fades it in with its actions paused, and onAnimaEnd() resumes them. From then on
 * onNewbieActionEnd() leads from each action to the next; when the queue is empty it fades the
 * overlay out and tells the delegate. Touches go to the step that runs under kStepTag, and the
 * darkness is a texture that uncover() draws anew for each set of places.
 */
#include "game/foundation/guide/ZNewbieGuide.h"

#include "game/foundation/tween/Commands.h"
#include "game/foundation/ui/Pictures.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/core/Singleton.h"
#include "platform/render/ColorLayer.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZNewbieGuide> kRegistered;

constexpr int kStepTag = 166;
constexpr int kRestTag = 167;
constexpr float kFadeSeconds = 0.3F;
constexpr Point kChatHidden{0, -100};
constexpr Rgba kDimColor{0, 0, 0, 102};
constexpr float kHoleSide = 68;

struct SharedOverlay {
    Ref<ZNewbieGuide> overlay;
};

// This reference keeps the overlay alive while it has no parent, so a later guide finds the same
// object.
Ref<ZNewbieGuide>& sharedOverlay() {
    return immortal<SharedOverlay>().overlay;
}

} // namespace

// A subclass that passes an empty name leaves here with only the two chat members bound, so it
// must bind its own nodes and call load() itself.
ZNewbieGuide::ZNewbieGuide(std::string_view layout) {
    bind("m_pChatDlg", m_pChatDlg);
    bind("m_pChatDlg->msg", m_pChatText);
    if (layout.empty()) {
        return;
    }
    bindPicture(*this, "m_pChatDlg->iconLeft", m_pIconLeft);
    bindPicture(*this, "m_pChatDlg->iconRight", m_pIconRight);
    bind("m_pBackgrd", m_pBackgrd);
    bind("m_pBtnSkip", m_pBtnSkip);
    bind("m_pMask", m_pMask);
    bind("m_pArrow", m_pArrow);
    bind("m_pTipBox", m_pTipBox);
    bind("m_pTipMask", m_pTipMask);
    on("onSkipClick", &ZNewbieGuide::onSkipClick);
    load(layout);
}

ZNewbieGuide::~ZNewbieGuide() = default;

void ZNewbieGuide::init() {
    ZWindow::init();
    const Size window = director().getWindowSize();
    m_dimming = make<RenderTexture>(Size{std::floor(window.width), std::floor(window.height)});
    m_dimming->getSprite()->setBlendFunc(kBlendStraight);
    m_dimming->setPosition(window.center());
    addChild(m_dimming, -1);
    setTouchPriority(kTouchPriority);
    m_pBtnSkip->setTouchPriority(kTouchPriority - 1);
    m_pBtnSkip->setVisible(false);
    setChatText("");
    clear();
}

ZNewbieGuide* ZNewbieGuide::create(int guide, int step, ZNewbieGuideDelegate* delegate) {
    // A guide can be opened again for another step: if guide 7 is the one logged last and has only
    // step 1, create(7, 1) gives null but create(7, 2) gives the overlay, unless one is showing.
    if (isPass(guide, step) || isRuning()) {
        return nullptr;
    }
    Ref<ZNewbieGuide>& overlay = sharedOverlay();
    if (!overlay) {
        overlay = build<ZNewbieGuide>();
    }
    overlay->setTag(guide);
    overlay->m_endDelegate = delegate;
    overlay->m_queue.clear();
    overlay->stopAllActions();
    log(guide);
    return overlay;
}

bool ZNewbieGuide::isRuning() {
    return sharedOverlay() && sharedOverlay()->getParent();
}

void ZNewbieGuide::showIn(Node* layer) {
    if (layer) {
        layer->addChild(this);
    } else {
        presentRootLayer(game::Fade::No);
    }
    setOpacity(0);
    m_pChatDlg->setPositionY(kChatHidden.y);
    setChatText("");
    pause();
    playFade(FadeIn, kFadeSeconds);
}

void ZNewbieGuide::onEnter() {
    ZWindow::onEnter();
    if (isAnimaing()) {
        pause();
    }
}

void ZNewbieGuide::playFade(Fade fade, double seconds) {
    const Point opacity{fade == FadeIn ? 1.0F : 0.0F, 0};
    const auto command = make<ZTransformCmd>(this, opacity, ZTransformCmd::Opacity, this, fade, seconds);
    // Set before play(), so that onAnimaEnd() knows the command even if it ends at once.
    m_fade = command.get();
    ZAnimaCenter::play(command);
}

void ZNewbieGuide::onAnimaEnd(ZAnimaCommand* command) {
    if (command != m_fade.get()) {
        return;
    }
    if (command->getFlag() == FadeOut) {
        onFadedOut();
    } else if (isRunning()) {
        resume();
    }
}

void ZNewbieGuide::hidden() {
    if (!isAnimaing()) {
        fadeAway(kFadeSeconds);
    }
}

void ZNewbieGuide::fadeAway(double seconds) {
    stopAllActions();
    m_queue.clear();
    playFade(FadeOut, seconds);
}

void ZNewbieGuide::hiddenAfterActionWithoutAnima() {
    runAction(act::call([this] { removeFromParent(); }));
}

void ZNewbieGuide::hiddenInActionWithoutAnima() {
    runAction(act::call([this] {
        // Passing false keeps the actions, and resume() lets them go on without a parent, so that
        // the calls behind this one are still made.
        removeFromParent(false);
        resume();
    }));
}

void ZNewbieGuide::onSkipClick() {
    playButtonSound();
    // With the steps forgotten, isPass(guide, step) falls back on the record of the whole guide
    // that create() has written, so a skipped guide does not come back for a later step.
    reset();
    hidden();
}

Action* ZNewbieGuide::runAction(Ref<Action> action) {
    action->setTag(kStepTag);
    if (getActionByTag(kStepTag)) {
        m_queue.push_back(action);
    } else {
        start(action);
    }
    return action;
}

void ZNewbieGuide::start(const Ref<Action>& action) {
    Node::runAction(action);
    if (!dynamic_cast<ZNewbieAction*>(action.get())) {
        // A plain action does not report its own end, so this call moves the queue on beside it,
        // without waiting for it.
        Node::runAction(act::call([this, action] { onNewbieActionEnd(action); }));
    }
}

void ZNewbieGuide::onNewbieActionEnd(Action* action) {
    const int guide = getTag();
    if (const auto* step = dynamic_cast<ZNewbieAction*>(action)) {
        log(guide, step->getNewbieStep());
    }
    if (!m_queue.empty()) {
        const Ref<Action> next = std::move(m_queue.front());
        m_queue.pop_front();
        auto* call = dynamic_cast<CallAction*>(next.get());
        return call ? makeCall(*call) : start(next);
    }
    // After hiddenInActionWithoutAnima() there is no parent and nothing to fade, but the delegate
    // is still told.
    if (getParent()) {
        hidden();
    }
    if (m_endDelegate) {
        m_endDelegate->onNewbieGuideEnd(guide, this);
    }
}

// A call that follows a step is made now, not a frame later: a click ends as its touch begins, and a release in the
// same frame must find the overlay as the steps leave it, or the screen that the click opens meets the overlay still
// standing and cannot start a guide of its own. The rest of the queue waits as an action meanwhile, so that what
// cancels the overlay's actions during the call (the removal, a guide that takes the overlay over) cancels the rest.
void ZNewbieGuide::makeCall(CallAction& call) {
    const Ref<CallAction> held = &call;
    const Ref<Action> rest = act::call([this, held] { onNewbieActionEnd(held); });
    rest->setTag(kRestTag);
    Node::runAction(rest);
    call.execute();
    // If the rest is gone, the call has removed the overlay or given it to another guide, whose
    // queue must not be moved on from here.
    if (getActionByTag(kRestTag) == rest.get()) {
        stopAction(rest);
        onNewbieActionEnd(held);
    }
}

ZNewbieAction* ZNewbieGuide::getRunningStep() const {
    return dynamic_cast<ZNewbieAction*>(getActionByTag(kStepTag));
}

bool ZNewbieGuide::touchBegan(const Touch& touch) {
    // A click must be over before its control covers the screen: that would pause the overlay where it stands, and no
    // other screen could have it. So none is taken while the steps wait, and one that is taken ends here and now.
    const Ref<ZNewbieAction> step = getRunningStep();
    if (!step || isPaused()) {
        return ZWindow::touchBegan(touch);
    }
    const bool claimed = step->touchBegan(touch);
    if (step->isDone()) {
        stopAction(step);
        step->stop();
    }
    return claimed;
}

void ZNewbieGuide::touchEnded(const Touch& touch) {
    if (ZNewbieAction* step = getRunningStep()) {
        step->touchEnded(touch);
    }
}

void ZNewbieGuide::showChatDlg(bool show) {
    m_pChatDlg->stopAllActions();
    m_pChatDlg->runAction(act::moveTo(0.3F, show ? Point{} : kChatHidden));
}

void ZNewbieGuide::setChatText(std::string_view line) {
    m_pChatText->setString(line);
}

void ZNewbieGuide::showSpeaker(int iconId, bool onRight) {
    showHead(onRight ? m_pIconRight : m_pIconLeft, iconId);
    m_pIconLeft->getParent()->setVisible(!onRight);
    m_pIconRight->getParent()->setVisible(onRight);
}

void ZNewbieGuide::clear() {
    m_pArrow->removeFromParent();
    uncover({});
}

void ZNewbieGuide::uncover(std::span<const ZGuideTipBox> boxes) {
    m_dimming->beginWithClear(kDimColor);
    for (const ZGuideTipBox& box : boxes) {
        box.kind == ZGuideTipBox::Kind::Arrow ? drawHole(box) : drawFrame(box);
    }
    m_dimming->end();
    m_pBackgrd->removeFromParent();
}

// visit() draws the mask into the open texture, not the scene, so this must run between
// beginWithClear() and end(). A box of 136 by 34 scales the mask by 2 and 0.5. There is a single
// arrow, so with several holes it ends at the last one drawn.
void ZNewbieGuide::drawHole(const ZGuideTipBox& box) {
    m_pMask->setPosition(box.centre);
    m_pMask->setScale(box.size.width / kHoleSide, box.size.height / kHoleSide);
    m_pMask->setOpacity(255);
    m_pMask->visit({});

    if (!m_pArrow->getParent()) {
        addChild(m_pArrow);
    }
    // In a window 640 high, a box at y 100 gives 1 and the arrow stands at 115; at y 500 it gives
    // -1, and the arrow is flipped and stands at 485.
    const float upwards = box.centre.y < director().getWindowSize().height / 2 ? 1 : -1;
    m_pArrow->setScale(0.6F, 0.7F * upwards);
    m_pArrow->setPosition(box.centre + Point{0, 15 * upwards});
    m_pArrow->setOpacity(255);
    // A bounce left from an earlier hole would add its moves to the new one.
    m_pArrow->stopAllActions();
    m_pArrow->runAction(act::forever(act::sequence(act::moveBy(0.3F, {0, 10}), act::moveBy(0.3F, {0, -10}))));
}

void ZNewbieGuide::drawFrame(const ZGuideTipBox& box) {
    // The larger layer is drawn first and the other over it: for a box of 100 by 40 they measure
    // 102 by 42 and 100 by 40, and the difference makes the rim.
    for (const auto& [layer, rim] : {std::pair{m_pTipBox.get(), 2.0F}, {m_pTipMask.get(), 0.0F}}) {
        layer->setContentSize({box.size.width + rim, box.size.height + rim});
        layer->setPosition(box.centre);
        layer->setOpacity(255);
        layer->visit({});
    }
}

} // namespace game
