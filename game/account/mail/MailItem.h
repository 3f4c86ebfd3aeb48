/// A letter of the mail box.
#pragma once

#include "platform/core/DataView.h"

#include <optional>
#include <string>

namespace game {

struct MailItem {
    /// The tabs, by the mail's type.
    static constexpr int kTypes = 3;

    std::string Subject;
    std::optional<std::string> Content; ///< Absent until the body was fetched.
    int Mid = 0;
    int Type = 0;
    int Status = 0; ///< 0 unread, 1 read.
    int Time = 0;   ///< Seconds since 1970.
    int From = 0;

    static MailItem parse(engine::DataView entry) {
        return {.Subject = entry["Subject"].asString(),
                .Content = std::nullopt,
                .Mid = entry["MID"].asInt(),
                .Type = entry["Type"].asInt(),
                .Status = entry["Status"].asInt(),
                .Time = entry["Time"].asInt(),
                .From = entry["From"].asInt()};
    }
};

} // namespace game
