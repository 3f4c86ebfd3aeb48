/*
 * Runs queued notices through a strip that unfolds when one is waiting and folds up after the
 * last. The whole sequence is driven by update: a hidden strip polls ZNotifyInfo, an open one
 * moves its text and asks for the next notice when the text has run through. While the strip folds
 * or unfolds, m_isAnimating holds update back. The members must be bound and initNotifScrollView
 * called before the first update.
 */
#include "game/account/city/NoticeTicker.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/model/ZNotifyInfo.h"
#include "game/foundation/widgets/Marquee.h"
#include "platform/actions/Actions.h"
#include "platform/controls/ScrollView.h"
#include "platform/layout/LayoutOwner.h"

namespace game {
namespace {

constexpr float kFoldSeconds = 0.3F;
constexpr float kFoldedScale = 0.01F;

} // namespace

void NoticeTicker::bindTo(LayoutOwner& owner) {
    owner.bind("m_pNotifInfo", m_pNotifInfo);
    owner.bind("m_pNotifScroll", m_pNotifScroll);
    owner.bind("m_pNotifLabel", m_pNotifLabel);
}

void NoticeTicker::initNotifScrollView() {
    marquee::prepare(*m_pNotifScroll);
    m_pNotifInfo->setVisible(false);
    m_pNotifLabel->setVisible(false);
}

void NoticeTicker::update(float dt) {
    if (m_isAnimating) {
        return;
    }
    if (!m_pNotifInfo->isVisible()) {
        if (ZNotifyInfo::getInstance()->hasRemain()) {
            showNotifyLabel();
        }
        return;
    }
    // The first notice starts here too: showNotifyLabel only opens the strip and puts no text in
    // it.
    if (!marquee::advance(*m_pNotifScroll, dt)) {
        startNextNotice();
    }
}

void NoticeTicker::startNextNotice() {
    // The finished notice goes first, so the strip is empty as it folds up when no other follows.
    m_pNotifScroll->getContainer()->removeAllChildren();
    const ZNotifyItemBase* notice = ZNotifyInfo::getInstance()->getNextNotif();
    if (!notice) {
        hideNotifyLabel();
        return;
    }
    const auto label = make<ZRichLabelTTF>(notice->getStr(), m_pNotifLabel->getFontName(), m_pNotifLabel->getFontSize(),
                                           notice->getColor());
    // Shadow and stroke are optional in the template's style and are copied only where it has
    // them.
    if (const auto& shadow = m_pNotifLabel->getStyle().shadow) {
        label->enableShadow(*shadow);
    }
    if (const auto& stroke = m_pNotifLabel->getStyle().stroke) {
        label->enableStroke(*stroke);
    }
    m_pNotifScroll->getContainer()->addChild(label);
    marquee::start(*m_pNotifScroll, *label);
}

void NoticeTicker::showNotifyLabel() {
    m_isAnimating = true;
    // Shown at once but squeezed to a hundredth of its height, so that it can be seen to unfold.
    m_pNotifInfo->setVisible(true);
    m_pNotifInfo->setScaleY(kFoldedScale);
    m_pNotifInfo->runAction(act::sequence(act::scaleTo(kFoldSeconds, 1), act::call([this] { m_isAnimating = false; })));
}

void NoticeTicker::hideNotifyLabel() {
    m_isAnimating = true;
    // The strip is hidden before the flag is cleared. The next update then finds it closed and, if
    // a notice has come in meanwhile, opens it again. Only the height shrinks; the width stays at
    // 1.
    m_pNotifInfo->runAction(act::sequence(act::scaleTo(kFoldSeconds, 1, kFoldedScale), act::hide(),
                                          act::call([this] { m_isAnimating = false; })));
}

} // namespace game
