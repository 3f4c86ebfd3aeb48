/// Small helpers over paths, texts and the process's random generator.
#pragma once

#include <string_view>

namespace zolta {

/// Makes the last component of `path` (mode 0755). Returns 0 when it exists afterwards, else -1.
int createDir(std::string_view path);
bool pathExists(std::string_view path);

bool stringEndsWith(std::string_view text, std::string_view suffix);

void setRandomSeed(long seed);
/// 0 to 2,147,483,647.
int getRandom();

} // namespace zolta
