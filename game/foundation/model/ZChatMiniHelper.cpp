/*
 * Formats chat messages and keeps the newest few in a queue, announcing each addition.
 */
#include "game/foundation/model/ZChatMiniHelper.h"

#include "platform/core/Notifications.h"
#include "platform/core/Singleton.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kPrivateChat = 3;
constexpr std::size_t kMaxLines = 3;

} // namespace

std::string ZChatItem::getStr() const {
    // An own private message to Bob reads "To Bob:hi", any other "Bob:hi".
    return fmt::format("{}{}:{}", m_chatType == kPrivateChat && m_isMyself != 0 ? "To " : "", m_name, m_data);
}

ZChatMiniHelper* ZChatMiniHelper::getInstance() {
    return &immortal<ZChatMiniHelper>();
}

void ZChatMiniHelper::addItem(Ref<ZChatItem> item) {
    m_items.push_back(std::move(item));
    // Trimmed before the post, so observers never count more than three lines.
    if (m_items.size() > kMaxLines) {
        m_items.pop_front();
    }
    notifications().post(kMiniChatChanged);
}

ZChatItem* ZChatMiniHelper::getItem(int index) const {
    return index >= 0 && index < getCount() ? m_items[index].get() : nullptr;
}

} // namespace game
