/*
 * Requests gather in `m_batch`; those that come too late or do not fit wait in `m_nextBatch`. In a
 * running scene, `beginMask` is tried at each visit and starts the batch, after a short wait if it
 * fades; in a scene that is not running, the batch is carried out at once. A batch goes through
 * `begin`, `hideOutShowIn` and `finish`, with the black layer between them when it fades. `finish`
 * then moves the waiting batch up.
 */
#include "game/foundation/window/ZMaskWindow2.h"

#include "game/foundation/window/ZRootScene.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"

namespace game {
namespace {

constexpr float kHalfFadeSeconds = 0.15F;

// Stands for a missing window, so that the loops need no null checks; having no parent, it is
// never entered or exited.
Ref<ZWindow> placeholder(bool dialog = false) {
    return dialog ? Ref<ZWindow>(build<ZDialog>()) : build<ZWindow>();
}

void setOwnerVisible(const ZWindow* window, bool visible) {
    const auto* dialog = dynamic_cast<const ZDialog*>(window);
    if (ZWindow* owner = dialog ? dialog->getOwnner() : nullptr) {
        owner->setVisible(visible);
    }
}

} // namespace

ZMaskWindow2::ZMaskWindow2() {
    setColor(colors::kBlack);
    setOpacity(0);
    setVisible(false);
    scheduleUpdate();
}

void ZMaskWindow2::update(float) {
    // Stops at 3, the first value above the tolerance, so the counter cannot overflow.
    m_frames = std::min(m_frames + 1, tolerant_frame + 1);
}

bool ZMaskWindow2::isSceneRunning() const {
    const auto* scene = findAncestor<ZRootScene>();
    return scene && scene->isRunning();
}

// Both batches count, since a waiting change will remove its window just as surely.
bool ZMaskWindow2::isRemoving(const ZWindow* window) const {
    const auto removes = [window](const _tMaskData& change) {
        return change.sendCleanup && change.outWindow.get() == window;
    };
    return std::ranges::any_of(m_batch, removes) || std::ranges::any_of(m_nextBatch, removes);
}

void ZMaskWindow2::maskWithInOut(ZWindow* inWindow, ZWindow* outWindow, bool sendCleanup) {
    if (m_batch.empty()) {
        m_frames = 0;
    }
    const _tMaskData change{inWindow ? Ref(inWindow) : placeholder(), outWindow ? Ref(outWindow) : placeholder(),
                            sendCleanup};
    // A request neither joins a batch that has begun nor overtakes one that had to wait.
    const bool gathering = !m_busy && m_nextBatch.empty() && m_frames <= tolerant_frame;
    auto& batch = m_batch.empty() || (gathering && change.changesFullWindow()) ? m_batch : m_nextBatch;
    // A window that comes and goes within one batch is never shown.
    if (!batch.empty() && batch.back().inWindow.get() == change.outWindow.get() && !change.inWindow->isDialog()) {
        // A to B, then B to C: the first change now brings in a placeholder, so B is not entered.
        // The placeholder keeps B's kind, because `changesFullWindow` and `hideOutShowIn` still
        // ask for it.
        batch.back().inWindow = placeholder(change.outWindow->isDialog());
    }
    batch.push_back(change);

    if (isSceneRunning()) {
        touches().setEnabled(false);
    } else {
        // Without a visit nothing else would start the batch.
        beginMask();
    }
}

void ZMaskWindow2::beginMask() {
    if (m_busy || m_batch.empty()) {
        return;
    }
    const bool fade = isSceneRunning() && std::ranges::any_of(m_batch, &_tMaskData::fades);
    // The frames are counted from the first request, so a fade starts after the third update. A
    // batch without a fade does not wait.
    if (fade && m_frames <= tolerant_frame) {
        return;
    }
    // From here new requests go to `m_nextBatch`. The callbacks below may make some, and `m_batch`
    // must not grow while it is looped over.
    m_busy = true;
    if (!fade) {
        begin();
        hideOutShowIn();
        finish();
        return;
    }
    runAction(act::sequence(act::call([this] { begin(); }), act::fadeIn(kHalfFadeSeconds),
                            act::call([this] { hideOutShowIn(); }), act::fadeOut(kHalfFadeSeconds),
                            act::call([this] { finish(); })));
    setOpacity(0);
    setVisible(true);
}

void ZMaskWindow2::begin() {
    if (!isSceneRunning()) {
        return;
    }
    for (const auto& [in, out, sendCleanup] : m_batch) {
        if (out->getParent()) {
            out->onExitTransitionDidStart();
        }
        // The incoming window is entered before it becomes visible, and so can prepare its
        // content.
        if (in->getParent() && !in->isRunning()) {
            in->onEnter();
        }
    }
}

void ZMaskWindow2::hideOutShowIn() {
    for (const auto& [in, out, sendCleanup] : m_batch) {
        // A window covered by a dialog stays visible behind it; one that is removed or covered by
        // a full window is hidden.
        if (sendCleanup || !in->isDialog()) {
            out->setVisible(false);
        }
        // A full window that covers a dialog hides the dialog's owner as well; line by line the
        // reverse happens below when the dialog comes back.
        if (!sendCleanup && !in->isDialog()) {
            setOwnerVisible(out, false);
        }
        in->setVisible(true);
        if (sendCleanup) {
            setOwnerVisible(in, true);
        }
    }
}

void ZMaskWindow2::finish() {
    for (const auto& [in, out, sendCleanup] : m_batch) {
        // A window may still run although the scene was covered before the batch was done.
        if (out->getParent() && (isSceneRunning() || out->isRunning())) {
            out->onExit();
        }
        if (in->getParent() && isSceneRunning()) {
            // An earlier change of this batch may have exited the very window that this one brings back.
            if (!in->isRunning()) {
                in->onEnter();
            }
            in->onEnterTransitionDidFinish();
        }
        if (sendCleanup) {
            // Released later, since the window's own code may be what led here.
            autorelease(out)->removeFromParent();
        }
    }
    m_batch = std::exchange(m_nextBatch, {});
    setVisible(false);
    setOpacity(0);
    m_busy = false;
    // The batch that moved up gets its own full wait.
    m_frames = 0;
    if (!isSceneRunning()) {
        beginMask();
    } else if (m_batch.empty() && !director().isChangingScene()) {
        // During a fade to another scene they stay off; the director switches them on at its end.
        touches().setEnabled(true);
    }
}

} // namespace game
