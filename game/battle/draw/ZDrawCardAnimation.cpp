/*
 * Asks the delegate for the drawn items, flies them in over a hidden layout, then brings the
 * layout back with the items in a grid. `draw` is the way in and reuses a window that is already
 * open, so one window can serve draw after draw. The buttons report to the delegate through
 * `tell`.
 */
#include "game/battle/draw/ZDrawCardAnimation.h"

#include "game/foundation/window/ZRootScene.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZDrawCardAnimation> kRegistered;

constexpr int kEffectZ = 1000;
/// No action of the server: it only names the request that `kDrawDeckSaved` carries.
constexpr ActionId kDeckSavedAction{1111001};

} // namespace

ZDrawCardAnimation::ZDrawCardAnimation() : m_effectRoot(make<Node>()) {
    bind("m_pDrawTimes", m_pDrawTimes);
    m_funds.bind(*this);
    m_results.bindTo(*this, "m_pCardTable");
    m_results.setColumns(ZCardRewardCell::kColumns);
    m_results.onFill([](ZCardRewardCell& cell, int itemId, int) {
        cell.setInfo(itemId, false, nullptr);
        cell.resetUI(true);
    });
    on("onBtnOk", [this] { closeWith(DrawEvent::Ok); });
    on("onContinueTryClick", [this] {
        playButtonSound();
        tell(DrawEvent::DrawAgain);
    });
    load("ColosseumGetcard.ccbi", {"ui/newshop960.plist"});

    m_effectRoot->setPosition(getContentSize().center());
    // A child of the window and not of the layout root, so it stays visible while `showAnimation`
    // hides the layout.
    addChild(m_effectRoot, kEffectZ);
}

ZDrawCardAnimation* ZDrawCardAnimation::draw(ZDrawCardDelegate* delegate, bool replace) {
    // For a window found here `replace` has no effect; it gets the new delegate and plays again.
    auto* window = ZRootScene::current()->currentWindowByType<ZDrawCardAnimation>();
    if (!window) {
        window = autorelease(build<ZDrawCardAnimation>());
        if (replace) {
            window->replaceRootLayer(Fade::Yes);
        } else {
            window->presentRootLayer(Fade::Yes);
        }
    }
    // Set first, because `showAnimation` asks the delegate for the items at once.
    window->setDelegate(delegate);
    window->showAnimation();
    return window;
}

void ZDrawCardAnimation::postSave() {
    notifications().post(kDrawDeckSaved, ZDataRequest::create(kDeckSavedAction));
}

void ZDrawCardAnimation::showAnimation() {
    const int count = m_delegate ? m_delegate->numberOfCardInDraw(this) : 0;
    // Without a delegate or items the window stays as it was, with any earlier results.
    if (count <= 0) {
        return;
    }
    m_items.clear();
    for (int i = 0; i < count; ++i) {
        m_items.push_back(m_delegate->cardIdAtIndex(this, i));
    }
    getLayoutRoot()->setVisible(false);
    m_animation.showAnimation(m_effectRoot, m_items, this);
}

void ZDrawCardAnimation::onAnimationEnd() {
    // Clears what the effect still has on its root, which would otherwise cover the results.
    m_animation.stopani();
    resetUI();
}

void ZDrawCardAnimation::resetUI() {
    getLayoutRoot()->setVisible(true);
    m_funds.show();
    m_pDrawTimes->setString(tell(DrawEvent::CountText).value_or(""));
    // Sorted after the effect has played: the cards fly in as the delegate listed them, while the
    // grid goes by item id.
    std::ranges::sort(m_items);
    m_results.show(m_items);
}

void ZDrawCardAnimation::closeWith(DrawEvent event) {
    // The dismissal may release the last other reference, and `tell` still needs the window after
    // it.
    const Ref<ZDrawCardAnimation> keep = this;
    playButtonSound();
    dismissRootLayer(Fade::Yes);
    tell(event);
}

std::optional<std::string> ZDrawCardAnimation::tell(DrawEvent event) {
    return m_delegate ? m_delegate->drawCardEvent(this, event) : std::nullopt;
}

} // namespace game
