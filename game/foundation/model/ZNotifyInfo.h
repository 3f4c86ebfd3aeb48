/// The server's broadcast notices, handed one at a time to the ticker of the city.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Color.h"
#include "platform/core/DataView.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

class ZNotifyItemBase : public Object {
public:
    /// Null for an entry without "Imp".
    static ZNotifyItemBase* ParseDic(DataView entry);
    void init(DataView entry);

    int getID() const { return m_id; }
    void setID(int value) { m_id = value; }
    int getNType() const { return m_type; }
    void setNType(int value) { m_type = value; }
    const std::string& getName() const { return m_name; }
    void setName(std::string_view value) { m_name = value; }
    int getTime() const { return m_time; }
    void setTime(int value) { m_time = value; }
    int getPlace() const { return m_place; }
    void setPlace(int value) { m_place = value; }
    int getImportant() const { return m_important; }
    void setImportant(int value) { m_important = value; }
    const std::string& getMsg() const { return m_msg; }
    void setMsg(std::string_view value) { m_msg = value; }

    const std::string& getStr() const { return m_msg; }
    /// By importance.
    Color getColor() const;
    /// Empty for an unknown place.
    std::string getPlaceStr() const;

private:
    int m_id = 0;
    int m_type = 0;
    std::string m_name;
    int m_time = 0;
    int m_place = 0;
    int m_important = 0;
    std::string m_msg;
};

class ZNotifyInfo {
public:
    static ZNotifyInfo* getInstance();

    /// Merges the notices of "Marquee", a JSON text. The 30 with the highest ids are kept.
    void parseDic(DataView info);
    bool hasRemain() const { return m_lastShownId < m_latestId && !m_notices.empty(); }
    /// The next notice by id, which then counts as shown; null when there is none.
    ZNotifyItemBase* getNextNotif();
    void clear();

private:
    int m_lastShownId = 0;
    int m_latestId = 0;
    std::map<int, Ref<ZNotifyItemBase>> m_notices;
};

} // namespace game
