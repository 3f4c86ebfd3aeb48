/*
 * Opens the two deck windows of a draw event and turns their button presses into events for the
 * delegate. The delegate is held weakly, so a press after it has gone reaches nobody. Both windows
 * listen for `kDrawDeckSaved`: one redraws itself, the other closes.
 */
#include "game/battle/draw/ZDrawConfig.h"

namespace game {
namespace {

const Registered<ZDrawConfigMain> kRegisteredOverview;
const Registered<ZDrawConfigCard> kRegisteredEditor;

} // namespace

ZDrawConfigMain::ZDrawConfigMain() {
    onSuccess(kDrawDeckSaved, [this] { resetUI(); });
}

void ZDrawConfigMain::showWithPlayer(ZPlayer* player, bool hasReward, ZDrawCardDelegate* delegate, bool readOnly) {
    const Ref<ZDrawConfigMain> window = build<ZDrawConfigMain>();
    window->m_delegate = delegate;
    window->setReadOnly(readOnly);
    window->setHasReward(hasReward);
    window->initWithPlayer(player);
    window->presentRootLayer(Fade::Yes);
}

void ZDrawConfigMain::report(DrawEvent event) {
    playButtonSound();
    if (m_delegate) {
        // No sender goes along: these events carry nothing to be read from the window.
        m_delegate->drawCardEvent(nullptr, event);
    }
}

ZDrawConfigCard::ZDrawConfigCard() {
    onSuccess(kDrawDeckSaved, [this] { dismissRootLayer(Fade::Yes); });
}

void ZDrawConfigCard::showWithPlayer(ZPlayer* player, bool hasReward, ZDrawCardDelegate* delegate) {
    const Ref<ZDrawConfigCard> window = build<ZDrawConfigCard>();
    window->m_delegate = delegate;
    window->setHasReward(hasReward);
    window->initWithPlayer(player);
    window->resetUI(true);
    window->presentRootLayer(Fade::Yes);
}

void ZDrawConfigCard::submit() {
    if (m_delegate) {
        // The window passes itself, since the delegate reads the chosen ids from it, and it stays
        // open until the notification comes.
        m_delegate->drawCardEvent(this, DrawEvent::Save);
    }
}

} // namespace game
