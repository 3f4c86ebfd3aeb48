/// A user of the messenger, with what the game server knows about that user as a player.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <string>

namespace game {

class ZLineUser : public Object {
public:
    /// From an entry of the Java side's friend list.
    static Ref<ZLineUser> parse(DataView entry) {
        auto user = make<ZLineUser>();
        user->mid = entry["mid"].asString();
        user->lineName = entry["displayName"].asString();
        user->picUrl = entry["pictureUrl"].asString();
        user->statusMsg = entry["statusMessage"].asString();
        return user;
    }

    /// The member id.
    std::string mid;
    std::string lineName;
    std::string picUrl;
    std::string statusMsg;

    /// Below 1 for a friend who does not play on the player's server.
    int uid = 0;
    std::string serverName;
    std::string nickName;
    int level = 0;
    /// Both count from 0, and are -1 for none.
    int ladderLayer = -1;
    int ladderRank = -1;
    /// Whether the player may now collect energy from this friend, and give some.
    bool enableGot = false;
    bool enableGive = false;
};

} // namespace game
