/// Turns the result codes of the server into texts.
#pragma once

#include <string>
#include <string_view>

namespace game {

class ZLanguage {
public:
    /// With `fromServer` the server has worded the message itself, in `extra`.
    static std::string getError(int code, std::string_view extra = {}, bool fromServer = false);
};

} // namespace game
