/// The plain records that the guild's screens fill from the server's replies. The server calls the guild a clan.
#pragma once

#include <string>
#include <vector>

namespace game {

/// Today's uses of one kind of donation.
struct _tFcDonate {
    int did = 0;
    int num = 0;
};

/// A kind of donation: what it costs, how often a day, and what the guild gains.
struct _tFcKeyDonate {
    int did = 0;
    int mType = 0; ///< The item paid with.
    int mNum = 0;
    int maxNum = 0;
    int point = 0;
    int exp = 0;
    int material = 0;
};

/// A guild member. It also holds a guild's leader, the player's own membership and the players of rankings.
struct _tFcMemInfo {
    int uid = 0; ///< 0: no member.
    std::string name;
    int avatar = 0;
    int level = 0;
    std::vector<int> cards;
    int lastLogin = 0;
    int askTime = 0;
    int joinTime = 0;
    int job = 0;
    int secondJob = 0; ///< 7: also an angel.
    int point = 0;
    int todayPoint = 0;
    int totalPoint = 0;
    int canPen = 0;
    std::vector<_tFcDonate> donates;
    int rank = 0;
    int hurt = 0;
    int hp = 0;
    int allHp = 0;
    int teamJob = 0;
    std::string clanName;
    int state = 0;
};

/// A guild as listed, or the player's own.
struct _tFcItemInfo {
    int clanId = 0;
    int icon = 0;
    _tFcMemInfo leader;
    std::string name;
    std::string word; ///< The slogan.
    std::string notice;
    int level = 0;
    int num = 0;
    int maxNum = 0;
    int askStatus = 0; ///< Non-zero once the player has applied.
    int speed = 0;
    int maxSpeed = 0;
    int rank = 0;
};

/// The details of the player's own guild: its stock, its limits and who holds its offices.
struct _tFcDetailInfo {
    int askNum = 0;
    int material = 0;
    int maxMat = 0;
    int nextAngelTime = 0;
    int angelGold = 0;
    int curNum = 0;
    int maxNum = 0;
    _tFcMemInfo boss;
    std::vector<_tFcMemInfo> angels;
    std::vector<_tFcMemInfo> elders;
    std::vector<_tFcMemInfo> guardians;
    int penEndTime = 0;
};

/// A guild technology at its level.
struct _tFcTechInfo {
    int id = 0;
    int exp = 0;
    int lv = 0;

    /// Of the experience that the next level needs; 100 at the top level, 0 without a row for the level.
    float getExpPre() const;
    /// "exp/needed", the text for the top level, or empty without a row for the level.
    std::string getExpStr() const;
};

struct _tFcEventInfo {
    int time = 0;
    std::string msg;
};

struct _tFcGoldAct {
    int id = 0;
    std::string desc;
};

struct _tFcGoldUser {
    _tFcMemInfo monster;
    int battleNum = 0;
    int maxNum = 0;
    int weekHurt = 0;
    int hurt = 0;
    int rank = 0;
    int maxRank = 0;
};

/// A draw of the fortune pavilion.
struct _tFcFygItemInfo {
    int id = 0;
    int point = 0;  ///< The guild points won.
    int mid = 0;    ///< The item paid with.
    int mNum = 0;   ///< 0: free.
    int status = 0; ///< 0: to draw, 1: drawn.
};

/// A player in a ranking inside the guild.
struct _tFcPaRankItem {
    _tFcMemInfo member;
    int rid = 0;
    int rNum = 0;
    int conNum = 0;
};

/// A row of a ranking of guild battles.
struct _tFcRankFc {
    int id = 0; ///< The row's user id and guild id added up.
    std::string name;
    std::string clanName;
    int unused = 0;
    int point = 0;
    int rank = 0;
};

/// A guild in a ranking of guilds.
struct _tFcRankItem {
    _tFcItemInfo clan;
    int point = 0;
    int rank = 0;
    int max = 0;
    int rid = 0;
    int rNum = 0;
};

struct _tFcCaveInfo {
    int caveId = 0;
    int state = 0;
    int endTime = 0;
    std::vector<int> reward;
    int isGroup = 0;
    int tLimit = 0;
    int eNum = 0;
};

struct _tFcCaveDetailInfo {
    int state = 0;
    int endTime = 0;
    int life = 0;
    int lifeBuyGold = 0;
    int akBuff = 0;
    int hpBuff = 0;
    int exSeat = 0;
    int explore = 0;
    std::vector<int> events;
    int idx = 0;
    int teamIdx = 0;
    _tFcMemInfo member;
};

struct _tFcShopItemInfo {
    int slotId = 0;
    int isLow = 0; ///< 1 for the slots below 100.
    int cardId = 0;
    int point = 0;
    int offPoint = 0;
    int gold = 0;
    std::vector<int> jobs; ///< Who may buy it.
    int ex = 0;
};

/// Slots from 100 up first, then those below; by slot within each.
bool SortShopItem(const _tFcShopItemInfo& a, const _tFcShopItemInfo& b);

} // namespace game
