/*
 * Shows the latest chat lines on a shade and fades them out once they have stood long enough.
 * showLines fills the labels and notes the time; fadeIfStale, called from the city's update,
 * compares that time with the clock and starts the fade.
 */
#include "game/account/city/MiniChat.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/model/ZChatMiniHelper.h"
#include "game/foundation/model/ZGameTime.h"
#include "platform/actions/Actions.h"
#include "platform/layout/LayoutOwner.h"
#include "platform/render/NineSlice.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kShownSeconds = 5;
constexpr float kFadeSeconds = 0.3F;
/// Room around the lines on the shade, and the shade's height for three lines.
constexpr float kMargin = 6;
constexpr float kShadeHeight = 42;

} // namespace

void MiniChat::bindTo(LayoutOwner& owner) {
    owner.bind("m_miniNode", m_miniNode);
    owner.bindByTag("m_pChatLab", m_pChatLab);
}

void MiniChat::showLines() {
    m_shownAt = ZGameTime::getLocalTime();
    int index = 0;
    float widest = 0;
    for (ZRichLabelTTF* label : m_pChatLab) {
        // A null item means that there are fewer lines than labels; the label is then emptied, so
        // that no old text stays.
        const ZChatItem* line = ZChatMiniHelper::getInstance()->getItem(index++);
        // A fade that is still running would go on lowering the opacity that the next line
        // restores.
        label->stopAllActions();
        label->setOpacity(255);
        label->setString(line ? line->getStr() : std::string());
        widest = std::max(widest, label->getContentSize().width);
    }
    m_miniNode->stopAllActions();
    m_miniNode->setOpacity(255);
    // With all the labels empty the widest is 0 and the shade is hidden. A widest line of 120
    // gives a shade of 132 by 42.
    m_miniNode->setVisible(widest > 0);
    m_miniNode->setContentSize({widest + 2 * kMargin, kShadeHeight});
}

void MiniChat::fadeIfStale() {
    if (m_shownAt && ZGameTime::getLocalTime() - *m_shownAt >= kShownSeconds) {
        // Emptied before the fade starts, so that later frames do not start it anew. Lines shown
        // at second 100 fade from second 105 on.
        m_shownAt.reset();
        for (ZRichLabelTTF* label : m_pChatLab) {
            label->runAction(act::fadeOut(kFadeSeconds));
        }
        m_miniNode->runAction(act::fadeOut(kFadeSeconds));
    }
}

} // namespace game
