/// What every reply of the game server says about its own success.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/DataView.h"

#include <string>

namespace game {

/// The result codes that have a handling of their own. Any other only has a text.
namespace result_code {
inline constexpr int kSuccess = 0;
inline constexpr int kNoReply = 100;
inline constexpr int kBadInviteCode = 2012;
inline constexpr int kNeedNewResources = 10007;
inline constexpr int kNeedNewApplication = 10008;
inline constexpr int kNeedLogin = 10011;
inline constexpr int kNeedGold = 30021;
inline constexpr int kNeedEnergy = 40006;
inline constexpr int kNeedVip = 230004;
inline constexpr int kVipLevelLow = 230005;
} // namespace result_code

struct ReplyStatus {
    int code = result_code::kSuccess;
    std::string extra;
    /// The server has worded the message itself, in `extra`.
    bool fromServer = false;

    /// A reply without a code is a success; no reply at all is `kNoReply`.
    static ReplyStatus parse(DataView reply);
    /// For a code that came beside its reply.
    static ReplyStatus parse(int code, DataView reply);

    bool isError() const { return code != result_code::kSuccess; }
    /// The text for the player.
    std::string getMessage() const;
};

} // namespace game
