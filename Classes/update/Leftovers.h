/// What a run of the update leaves behind when it is killed, and its removal at the next start.
#pragma once

#include <string>

namespace zolta {

/// Removes from the update root what only an unfinished run of the update writes there: downloads directly in the
/// root (named by `tempPathForUrl`), files staged beside their places (`TemporaryFile::beside`) and a local list that
/// was being saved. Nothing else is touched. Returns how many files went.
int removeLeftovers(const std::string& root);

} // namespace zolta
