#include "game/common/shop/InfoTicker.h"

#include "platform/controls/ScrollView.h"
#include "platform/text/Label.h"

namespace game {
namespace {

constexpr float kPointsPerSecond = 30;

} // namespace

void InfoTicker::attach(ScrollView* view) {
    m_view = view;
    if (!view) {
        return;
    }
    view->setContainer(make<Node>());
    view->setContainerSize(view->getViewSize());
    view->setContentOffset({0, 0});
    view->setDirection(ScrollDirection::Horizontal);
    view->setTouchEnabled(false);

    const auto label = make<Label>("", "Arial-BoldMT", 12.0F);
    label->setAnchor({0, 0.5F});
    view->getContainer()->addChild(label);
    m_label = label;
}

void InfoTicker::update(float dt) {
    if (!m_view) {
        return;
    }
    m_view->setVisible(!m_texts.empty());
    if (m_texts.empty()) {
        return;
    }
    const float x = m_view->getContentOffset().x;
    if (x > m_view->getViewSize().width - m_view->getContainerSize().width) {
        m_view->setContentOffset({x - kPointsPerSecond * dt, 0});
    } else {
        m_index = (m_index + 1) % m_texts.size();
        show(m_texts[m_index]);
    }
}

void InfoTicker::show(const std::string& line) {
    const Size view = m_view->getViewSize();
    m_label->setString(line);
    m_label->setPosition({view.width, view.height / 2});
    m_view->setContainerSize({2 * view.width + m_label->getContentSize().width, view.height});
    m_view->setContentOffset({0, 0});
}

} // namespace game
