/// Every reader of outside bytes, behind one signature.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fuzz {

using Reader = void (*)(std::string_view bytes);

/// By the name that scripts/fuzz and fuzz/inputs know it by. The first call silences the log and points the
/// library's files at a scratch folder.
const std::map<std::string, Reader>& readers();

} // namespace fuzz
