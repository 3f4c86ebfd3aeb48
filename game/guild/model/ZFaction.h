/// The player's guild as the last replies told it. Nothing clears it: a screen reads it only once the hub has had its
/// first reply.
#pragma once

#include "game/foundation/Prelude.h"
#include "game/guild/model/FcRecords.h"
#include "platform/core/DataView.h"

namespace game {

class ZFaction {
public:
    static _tFcMemInfo* getMyInfo();
    static _tFcItemInfo* getFcInfo();
    static _tFcDetailInfo* getBoxInfo();
    static std::vector<_tFcTechInfo>* getTechInfo();
    /// Null past the end of the list.
    static const _tFcTechInfo* getTechInfoByIdx(int index);
    static const _tFcTechInfo* getTechInfoByID(int id);

    /// The office that the next appointment fills.
    static int getAppointIdx();
    static void setAppointIdx(int index);

    static void parseMyInfo(DataView dict);
    static void parseFcInfo(DataView dict);
    static void parseBoxInfo(DataView dict);
    static void parseTechInfo(DataView array);

    /// Takes whichever of "ClanInfo", "ClanBox", "ClanTech" and "MyClanInfo" the reply holds; false for none.
    static bool readReply(DataView reply);
};

} // namespace game
