/*
 * Runs texts through a scroll view one at a time; `update` must be called regularly, as it moves
 * the line and picks the next text.
 */
#include "game/common/shop/InfoTicker.h"

#include "game/foundation/widgets/Marquee.h"
#include "platform/controls/ScrollView.h"
#include "platform/text/Label.h"

namespace game {

void InfoTicker::attach(ScrollView* view) {
    m_view = view;
    if (!view) {
        return;
    }
    marquee::prepare(*view);
    const auto label = make<Label>("", "Arial-BoldMT", 12.0F);
    view->getContainer()->addChild(label);
    m_label = label;
}

void InfoTicker::update(float dt) {
    if (!m_view) {
        return;
    }
    m_view->setVisible(!m_texts.empty());
    // Leaves before the remainder below, which needs a size above 0.
    if (m_texts.empty()) {
        return;
    }
    if (!marquee::advance(*m_view, dt)) {
        // The remainder also brings an index from a longer list back into range: 5 with three
        // texts gives 0.
        m_index = (m_index + 1) % m_texts.size();
        show(m_texts[m_index]);
    }
}

void InfoTicker::show(const std::string& line) {
    m_label->setString(line);
    marquee::start(*m_view, *m_label);
}

} // namespace game
