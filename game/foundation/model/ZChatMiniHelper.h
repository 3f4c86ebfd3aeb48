/// The last lines of the chat, for the strip in the city.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Ref.h"

#include <deque>
#include <string>
#include <string_view>

namespace game {

/// Posted, without an object, for every new line.
inline constexpr std::string_view kMiniChatChanged = "CHAT_MINIMSG";

class ZChatItem : public Object {
public:
    static ZChatItem* create() { return engine::create<ZChatItem>(); }

    int getChatType() const { return m_chatType; }
    void setChatType(int value) { m_chatType = value; }
    int getIsMyself() const { return m_isMyself; }
    void setIsMyself(int value) { m_isMyself = value; }
    const std::string& getName() const { return m_name; }
    void setName(std::string_view value) { m_name = value; }
    /// The message.
    const std::string& getData() const { return m_data; }
    void setData(std::string_view value) { m_data = value; }

    /// The line as it is shown.
    std::string getStr() const;

private:
    int m_chatType = 0;
    int m_isMyself = 0;
    std::string m_name;
    std::string m_data;
};

class ZChatMiniHelper {
public:
    static ZChatMiniHelper* getInstance();

    /// Of more than three lines the oldest goes.
    void addItem(Ref<ZChatItem> item);
    /// The oldest first; null outside the list.
    ZChatItem* getItem(int index) const;
    int getCount() const { return static_cast<int>(m_items.size()); }
    void clear() { m_items.clear(); }

private:
    std::deque<Ref<ZChatItem>> m_items;
};

} // namespace game
