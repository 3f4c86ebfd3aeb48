/// The checks of names and free texts that players type: display width, allowed characters and the bad-word check.
#pragma once

#include <string_view>

namespace game {

class ZUserTextChecks {
public:
    /// The width as the game counts it: a character of two or three bytes is 2 wide, one of four bytes 1, and a byte
    /// that starts no character 0.
    static int calcLength(std::string_view text);
    /// One of the letters, digits and "_-." of account names.
    static bool isValidChar(unsigned char byte);
    /// Only allowed characters or, when `allowIdeographs`, also the ideographs U+4E00 to U+9FA5.
    static bool checkChars(std::string_view text, bool allowIdeographs);
    /// A width of 4 to 12.
    static bool checkUserName(std::string_view text, bool allowIdeographs);
    static bool checkUserName(std::string_view text, bool allowIdeographs, int min, int max);
    /// Any characters; the flag is not used.
    static bool checkUserText(std::string_view text, bool allowIdeographs, int min, int max);
    /// 6 to 16 allowed characters.
    static bool checkPassword(std::string_view text);

    static constexpr int kMinNameWidth = 4;
    static constexpr int kMaxNameWidth = 12;
};

} // namespace game
