/// Character-wise handling of UTF-8 text that may be cut or garbled.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// The text without NULs and without bytes that belong to no well-formed character.
std::string sanitised(std::string_view text);

std::size_t countCharacters(std::string_view text);

/// The first `count` characters, or all of a shorter text.
std::string_view firstCharacters(std::string_view text, std::size_t count);

std::string_view withoutLastCharacter(std::string_view text);

/// The longest start of the text that has at most `limit` bytes and ends between two characters.
std::string_view firstBytes(std::string_view text, std::size_t limit);

} // namespace engine::utf8
