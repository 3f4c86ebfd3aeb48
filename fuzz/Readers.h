/// Every reader of outside bytes, behind one signature.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Reader = void (*)(std::string_view bytes);

/// By the name that scripts/fuzz and fuzz/inputs know it by. The first call silences the log and points the
/// library's files at a scratch folder.
const std::map<std::string, Reader>& readers();

/// Inputs made from the sample for a reader whose inputs are not simply files of the sample; scripts/fuzz adds
/// the files themselves.
std::vector<std::string> sampleSeeds(const std::string& reader);

} // namespace fuzz
