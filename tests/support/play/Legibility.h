/// What makes a shown text unreadable: a raw text key, a box too small for it, or the edge of the screen.
#pragma once

#include <string>
#include <vector>

namespace test::playing {

/// One line for each shown label of the running scene that has such a fault; empty when there is none. Labels in
/// scroll views may stand partly out of view, and a label that is all off the screen is not shown at all.
std::vector<std::string> findIllegibleTexts();

} // namespace test::playing
