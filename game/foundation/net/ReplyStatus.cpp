/*
 * Takes the result code from the reply, or the no-reply code without one, and lets the second
 * overload gather the other fields.
 */
#include "game/foundation/net/ReplyStatus.h"

#include "game/foundation/text/ZLanguage.h"

namespace game {

ReplyStatus ReplyStatus::parse(DataView reply) {
    return parse(reply ? reply["ACTION_COM"].asInt() : result_code::kNoReply, reply);
}

ReplyStatus ReplyStatus::parse(int code, DataView reply) {
    return {code, reply["ExtraInfo"].asString(), reply["S"].asInt() != 0};
}

std::string ReplyStatus::getMessage() const {
    return ZLanguage::getError(code, extra, fromServer);
}

} // namespace game
