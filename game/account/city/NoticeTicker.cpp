#include "game/account/city/NoticeTicker.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/model/ZNotifyInfo.h"
#include "platform/actions/Actions.h"
#include "platform/controls/ScrollView.h"
#include "platform/layout/LayoutOwner.h"

namespace game {
namespace {

constexpr float kPointsPerSecond = 30;
constexpr float kFoldSeconds = 0.3F;
constexpr float kFoldedScale = 0.01F;

} // namespace

void NoticeTicker::bindTo(LayoutOwner& owner) {
    owner.bind("m_pNotifInfo", m_pNotifInfo);
    owner.bind("m_pNotifScroll", m_pNotifScroll);
    owner.bind("m_pNotifLabel", m_pNotifLabel);
}

void NoticeTicker::initNotifScrollView() {
    m_pNotifScroll->setContainer(make<Node>());
    m_pNotifScroll->setContentOffset({});
    m_pNotifScroll->setDirection(ScrollDirection::Horizontal);
    m_pNotifScroll->setTouchEnabled(false);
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
    const float offset = m_pNotifScroll->getContentOffset().x;
    const float end = m_pNotifScroll->getViewSize().width - m_pNotifScroll->getContainerSize().width;
    if (offset <= end) {
        startNextNotice();
    } else {
        m_pNotifScroll->setContentOffset({offset - kPointsPerSecond * dt, 0});
    }
}

void NoticeTicker::startNextNotice() {
    m_pNotifScroll->getContainer()->removeAllChildren();
    const ZNotifyItemBase* notice = ZNotifyInfo::getInstance()->getNextNotif();
    if (!notice) {
        hideNotifyLabel();
        return;
    }
    const auto label = make<ZRichLabelTTF>(notice->getStr(), m_pNotifLabel->getFontName(), m_pNotifLabel->getFontSize(),
                                           notice->getColor());
    if (const auto& shadow = m_pNotifLabel->getStyle().shadow) {
        label->enableShadow(*shadow);
    }
    if (const auto& stroke = m_pNotifLabel->getStyle().stroke) {
        label->enableStroke(*stroke);
    }
    const Size view = m_pNotifScroll->getViewSize();
    label->setAnchor({0, 0.5F});
    label->setPosition({view.width, view.height / 2});
    m_pNotifScroll->getContainer()->addChild(label);
    m_pNotifScroll->setContainerSize({view.width + label->getContentSize().width + view.width, view.height});
    m_pNotifScroll->setContentOffset({});
}

void NoticeTicker::showNotifyLabel() {
    m_isAnimating = true;
    m_pNotifInfo->setVisible(true);
    m_pNotifInfo->setScaleY(kFoldedScale);
    m_pNotifInfo->runAction(act::sequence(act::scaleTo(kFoldSeconds, 1), act::call([this] { m_isAnimating = false; })));
}

void NoticeTicker::hideNotifyLabel() {
    m_isAnimating = true;
    m_pNotifInfo->runAction(act::sequence(act::scaleTo(kFoldSeconds, 1, kFoldedScale), act::hide(),
                                          act::call([this] { m_isAnimating = false; })));
}

} // namespace game
