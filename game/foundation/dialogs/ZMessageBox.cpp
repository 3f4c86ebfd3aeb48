/*
 * Shows message boxes in turn from one queue for the whole process. `present` adds a box, and
 * `setFree` looks for the first one that may be shown. A shared gate, `free`, holds back the boxes
 * that wait for it, while the others pass them. `answer` takes the box out, tells the delegate,
 * runs the call that belongs to the button and then lets the next box come up.
 */
#include "game/foundation/dialogs/ZMessageBox.h"

#include "game/foundation/Hooks.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/text/ZLanguage.h"
#include "game/foundation/tween/ZAnimaCommand.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/core/Singleton.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZMessageBox> kRegistered;

using Buttons = ZMessageBox::Buttons;

const hooks::Answer kShowing(hooks::showMessage,
                             [](std::string_view text, std::string_view title, bool canCancel, Ref<CallAction> ok) {
                                 ZMessageBox::show(text, title, canCancel ? Buttons::Both : Buttons::Ok, std::move(ok));
                             });
const hooks::Answer kShowingTo(hooks::showMessageTo, [](std::string_view text, ZMessageDelegate* delegate) {
    ZMessageBox::show(text, {}, Buttons::Ok, delegate);
});
const hooks::Answer kConfirming(hooks::confirm, [](Trackable* asker, std::string_view text, std::function<void()> ok) {
    ZMessageBox::confirm(asker, text, {}, std::move(ok));
});

constexpr float kCenterX = 240;

// The list owns its boxes, which keeps a waiting one alive while it has no parent yet. Its order
// is the order of showing.
struct BoxQueue {
    std::vector<Ref<ZMessageBox>> msgList;
    bool free = true;
};

BoxQueue& queue() {
    return immortal<BoxQueue>();
}

// The weak reference lets a box outlive the object that asked, in which case the answer runs
// nothing. During the call the asker is held, as the call itself may drop the last other reference
// to it.
Ref<CallAction> whileAlive(Trackable* asker, std::function<void()> call) {
    return act::call([asker = Weak(asker), call = std::move(call)] {
        if (asker && call) {
            const auto guard = keepAlive(asker);
            call();
        }
    });
}

} // namespace

ZMessageBox::ZMessageBox(std::string_view layout) {
    // A derived class passes an empty name and loads a layout of its own, which may lack these
    // parts. Code that uses them therefore has to allow for null.
    const Presence presence = layout.empty() ? Presence::Optional : Presence::Required;
    bind("m_pLabelMessage", m_pLabelMessage, presence);
    bind("m_pBtnOk", m_pBtnOk, presence);
    bind("m_pBtnCancel", m_pBtnCancel, presence);
    bind("m_pActionNode", m_pActionNode, presence);
    on("onOkClick", &ZMessageBox::onOkClick);
    on("onCancelClick", &ZMessageBox::onCancelClick);
    load(layout);
    setDisableAnimInOut(true);
    setIsFullScreen(false);
}

ZMessageBox* ZMessageBox::show(std::string_view text, std::string_view title, Buttons buttons,
                               ZMessageDelegate* delegate, Mode mode, int tag) {
    const auto box = build<ZMessageBox>();
    box->init(text, title, buttons, mode, delegate);
    box->setTag(tag);
    box->present();
    return box;
}

ZMessageBox* ZMessageBox::show(std::string_view text, std::string_view title, Buttons buttons, Ref<CallAction> ok,
                               Ref<CallAction> cancel) {
    ZMessageBox* box = show(text, title, buttons);
    // The box may already be on the screen here; the calls are in time because `answer` reads them
    // only when it is answered.
    box->m_okCall = std::move(ok);
    box->m_cancelCall = std::move(cancel);
    return box;
}

ZMessageBox* ZMessageBox::show(int code, std::string_view extra, bool fromServer) {
    return show(ZLanguage::getError(code, extra, fromServer));
}

ZMessageBox* ZMessageBox::confirm(Trackable* asker, std::string_view text, std::string_view title,
                                  std::function<void()> ok, std::function<void()> cancel) {
    return show(text, title, Buttons::Both, whileAlive(asker, std::move(ok)), whileAlive(asker, std::move(cancel)));
}

void ZMessageBox::init(std::string_view text, std::string_view title, Buttons buttons, Mode mode,
                       ZMessageDelegate* delegate) {
    if (m_pLabelMessage) {
        m_pLabelMessage->setString(text);
    }
    if (!title.empty()) {
        setTitle(title);
    }
    m_delegate = delegate;
    m_mode = mode;
    m_message = text;
    startGuide(this, {kEnergyGuide, 6, isGuidePassed(kEnergyGuide, 5),
                      [this](GuideScript& script) { script.click(6, m_pBtnOk).remove(); }});

    // Each button is paired with the choice that hides it: `Ok` hides the cancel button and
    // `Cancel` the OK button. With a single choice both move to x 240, which matters only for the
    // visible one; with `Both` they keep their places from the layout.
    for (const auto& [button, hiddenBy] : {std::pair{m_pBtnOk, Buttons::Cancel}, {m_pBtnCancel, Buttons::Ok}}) {
        if (!button) {
            continue;
        }
        button->setVisible(buttons != hiddenBy);
        button->setTouchPriority(priority::kBoxButton);
        if (buttons != Buttons::Both) {
            button->setPositionX(kCenterX);
        }
    }
    setTouchPriority(priority::kBox);
}

void ZMessageBox::present() {
    queue().msgList.emplace_back(this);
    if (m_mode == Mode::Now) {
        // Setting the gate to its present value changes nothing in it but makes `setFree` search
        // the queue again.
        setFree(isFree());
    } else if (m_mode == Mode::WhenFree) {
        m_waitsForFree = true;
        // The box is in the queue at once, but the search for it runs only when the animation
        // centre reaches this action.
        ZAnimaCenter::getInstance()->runAction(act::call(this, [this] { showOnFree(); }));
    }
}

void ZMessageBox::showOnFree() {
    m_waitsForFree = true;
    setFree(isFree());
}

bool ZMessageBox::isFree() {
    return queue().free;
}

void ZMessageBox::setFree(bool free) {
    queue().free = free;
    const auto& boxes = queue().msgList;
    // A box already on the screen ends the search, so those behind it wait. With the gate shut and
    // a queue of A, which waits for it, and B, which does not, A is passed over and B is shown; A
    // comes up when the gate opens.
    const auto first = std::ranges::find_if(
        boxes, [free](const Ref<ZMessageBox>& box) { return box->getParent() || !box->m_waitsForFree || free; });
    if (first != boxes.end() && !(*first)->getParent()) {
        // The extra reference keeps the box valid even if presenting it changes the queue and
        // moves the list's elements.
        Ref(*first)->presentRootLayer(Fade::No);
    }
}

void ZMessageBox::presentRootLayer(Fade) {
    // The argument is ignored: the box fades in even though `setFree` passes `Fade::No`.
    ZDialog::presentRootLayer(Fade::Yes);
    showAction(m_pActionNode);
}

void ZMessageBox::showAction(Node* node) {
    if (node) {
        node->setScale(0.2F);
        // Grows from 0.2 to 0.8 in a tenth of a second, then swings elastically to full size.
        node->runAction(act::sequence(act::scaleTo(0.1F, 0.8F), act::elasticOut(act::scaleTo(0.5F, 1), 0.5F)));
    }
}

void ZMessageBox::hide() {
    // Closing this way goes through `onOkClick`, after a slide of 0.2 seconds. The flag keeps a
    // second tap during the slide from starting another; without an action node nothing happens.
    if (m_pActionNode && !std::exchange(m_hiding, true)) {
        m_pActionNode->runAction(act::sequence(act::moveBy(0.2F, {0, 200}), act::call([this] { onOkClick(); })));
    }
}

void ZMessageBox::setOkButonTitle(std::string_view title) {
    ZUIHelper::setButtonString(title, m_pBtnOk);
}

void ZMessageBox::setCancelButonTitle(std::string_view title) {
    ZUIHelper::setButtonString(title, m_pBtnCancel);
}

void ZMessageBox::answer(bool ok) {
    playButtonSound();
    // A further press while the box fades out still makes the sound but is not answered twice.
    if (std::exchange(m_clicked, true)) {
        return;
    }
    // Holds the box past the end of this method, since erasing it from the queue may drop the last
    // other reference.
    autorelease(Ref(this));
    dismissRootLayer(Fade::Yes);
    // Comes before the delegate and the calls, so that a box they show is not held up behind this
    // one.
    std::erase_if(queue().msgList, [this](const Ref<ZMessageBox>& box) { return box.get() == this; });
    // The guard keeps the delegate alive while it handles the answer, even if it lets go of itself
    // there.
    if (const auto guard = keepAlive(m_delegate); m_delegate) {
        ok ? m_delegate->onOK(this) : m_delegate->onCancel(this);
    }
    if (CallAction* call = ok ? m_okCall : m_cancelCall) {
        call->execute();
    }
    setFree(isFree());
}

} // namespace game
