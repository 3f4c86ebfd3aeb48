#include "game/account/city/MiniChat.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/model/ZChatMiniHelper.h"
#include "game/foundation/model/ZGameTime.h"
#include "platform/actions/Actions.h"
#include "platform/layout/LayoutOwner.h"

namespace game {
namespace {

constexpr int kShownSeconds = 5;
constexpr float kFadeSeconds = 0.3F;

} // namespace

void MiniChat::bindTo(LayoutOwner& owner) {
    owner.bindByTag("m_pChatLab", m_pChatLab);
}

void MiniChat::showLines() {
    m_shownAt = ZGameTime::getLocalTime();
    int index = 0;
    for (ZRichLabelTTF* label : m_pChatLab) {
        const ZChatItem* line = ZChatMiniHelper::getInstance()->getItem(index++);
        label->stopAllActions();
        label->setOpacity(255);
        label->setString(line ? line->getStr() : std::string());
    }
}

void MiniChat::fadeIfStale() {
    if (m_shownAt && ZGameTime::getLocalTime() - *m_shownAt >= kShownSeconds) {
        m_shownAt.reset();
        for (ZRichLabelTTF* label : m_pChatLab) {
            label->runAction(act::fadeOut(kFadeSeconds));
        }
    }
}

} // namespace game
