/// What the client knows about a player: the current one, or another whom a screen shows.
#pragma once

#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserMap.h"

#include <string>
#include <string_view>

namespace game {

/// The account behind a player.
class ZRegistInfo : public Object {
public:
    static ZRegistInfo* create() { return engine::create<ZRegistInfo>(); }

    const std::string& getUserName() const { return m_userName; }
    void setUserName(std::string_view value) { m_userName = value; }
    const std::string& getEmail() const { return m_email; }
    void setEmail(std::string_view value) { m_email = value; }
    const std::string& getDeviceID() const { return m_deviceId; }
    void setDeviceID(std::string_view value) { m_deviceId = value; }
    const std::string& getRegionID() const { return m_regionId; }
    void setRegionID(std::string_view value) { m_regionId = value; }
    const std::string& getInvitedBy() const { return m_invitedBy; }
    void setInvitedBy(std::string_view value) { m_invitedBy = value; }

private:
    std::string m_userName;
    std::string m_email;
    std::string m_deviceId;
    std::string m_regionId;
    std::string m_invitedBy;
};

class ZPlayer : public Object {
public:
    /// Never null. Its bag and map are the shared ones.
    static ZPlayer* currPlayer();
    /// Forgets the current player; the next `currPlayer` makes a new one.
    static void pureCurPlayer();
    /// Another player, with an empty bag of its own and no map.
    static ZPlayer* createWithBag();

    /// An empty name answers with the current player's.
    const std::string& getName() const;
    void setName(std::string_view name) { m_name = name; }

    int getUserID() const { return m_userId; }
    void setUserID(int value) { m_userId = value; }
    /// The head: a card id or one of the two avatars.
    int getIconID() const { return m_iconId; }
    void setIconID(int value) { m_iconId = value; }
    /// The avatar chosen at the start, which stands in for a head below 1.
    int getOriIconId() const { return m_oriIconId; }
    void setOriIconId(int value) { m_oriIconId = value; }
    int getStatus() const { return m_status; }
    void setStatus(int value) { m_status = value; }
    int getServerID() const { return m_serverId; }
    void setServerID(int value) { m_serverId = value; }
    const std::string& getServerName() const { return m_serverName; }
    void setServerName(std::string_view value) { m_serverName = value; }
    int getLevel() const { return m_level; }
    void setLevel(int value) { m_level = value; }
    int getHP() const { return m_hp; }
    void setHP(int value) { m_hp = value; }
    int getExp() const { return m_exp; }
    void setExp(int value) { m_exp = value; }
    int getVIP() const { return m_vip; }
    void setVIP(int value) { m_vip = value; }
    /// Non-zero once the player has changed the name.
    int getHasRename() const { return m_hasRename; }
    void setHasRename(int value) { m_hasRename = value; }
    /// The rewards that wait in the reward centre.
    int getRewardNum() const { return m_rewardNum; }
    void setRewardNum(int value) { m_rewardNum = value; }
    int getMaxMailID() const { return m_maxMailId; }
    void setMaxMailID(int value) { m_maxMailId = value; }
    /// Non-zero when the server's list of cards or magics has changed and should be asked for again.
    int getCardChange() const { return m_cardChange; }
    void setCardChange(int value) { m_cardChange = value; }
    int getMagicChange() const { return m_magicChange; }
    void setMagicChange(int value) { m_magicChange = value; }
    /// Non-zero while today's check-in reward waits.
    int getHasDailyGet() const { return m_hasDailyGet; }
    void setHasDailyGet(int value) { m_hasDailyGet = value; }
    /// On the ladder, both from 0; the layer is -1 for a player who is not on it.
    int getLdRank() const { return m_ldRank; }
    void setLdRank(int value) { m_ldRank = value; }
    int getLDLayer() const { return m_ldLayer; }
    void setLDLayer(int value) { m_ldLayer = value; }
    int getMaxCard() const { return m_maxCard; }
    void setMaxCard(int value) { m_maxCard = value; }
    int getMaxMagic() const { return m_maxMagic; }
    void setMaxMagic(int value) { m_maxMagic = value; }
    /// The leadership that was set, or else that of the level.
    int getLeader() const;
    void setLeader(int leadership) { m_leader = leadership; }

    ZUserBag* getBag() const { return m_bag; }
    void setBag(Ref<ZUserBag> bag) { m_bag = std::move(bag); }
    ZUserMap* getMap() const { return m_map; }
    void setMap(Ref<ZUserMap> map) { m_map = std::move(map); }
    /// Null until the server has sent it.
    ZRegistInfo* getRegistInfo() const { return m_registInfo; }
    void setRegistInfo(Ref<ZRegistInfo> info) { m_registInfo = std::move(info); }

    /// Free-form values that screens keep with a player.
    Dictionary* getUserData() const { return m_userData; }
    void setUserData(Ref<Dictionary> data) { m_userData = std::move(data); }
    void setData(Ref<Object> value, std::string_view key);
    Object* dataForKey(std::string_view key) const { return DataView(m_userData)[key].object(); }
    int intForKey(std::string_view key) const { return DataView(m_userData)[key].asInt(); }
    std::string strForKey(std::string_view key) const { return DataView(m_userData)[key].asString(); }
    void removeDataForKey(std::string_view key);
    void clearData() { m_userData = nullptr; }

    /// The user id in base 36; empty for an id below 1.
    static std::string getInviteCode(int userId);
    std::string getInvateCode() const { return getInviteCode(m_userId); }

    /// The picture file of a head.
    static std::string getIcon(int iconId);
    std::string getIcon() const { return getIcon(m_iconId); }

    /// The experience that it takes to reach the next level.
    int getLvupExp() const;
    float getExpPercentage() const;
    std::string getExpStr() const;

    /// Whether the player has unlocked a building or button of the city. One without a rule is open.
    bool isFunctionOpen(int functionId) const;

private:
    std::string m_name;
    int m_userId = 0;
    int m_iconId = 0;
    int m_oriIconId = 0;
    int m_status = 0;
    int m_serverId = 0;
    std::string m_serverName;
    int m_level = 0;
    int m_hp = 0;
    int m_exp = 0;
    int m_vip = 0;
    int m_hasRename = 0;
    int m_rewardNum = 0;
    int m_maxMailId = 0;
    int m_cardChange = 0;
    int m_magicChange = 0;
    int m_hasDailyGet = 0;
    int m_ldRank = 0;
    int m_ldLayer = 0;
    int m_maxCard = 0;
    int m_maxMagic = 0;
    int m_leader = 0;
    Ref<ZUserBag> m_bag;
    Ref<ZUserMap> m_map;
    Ref<ZRegistInfo> m_registInfo;
    Ref<Dictionary> m_userData;
};

} // namespace game
