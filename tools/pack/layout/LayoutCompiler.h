/// From the XML of a layout to the bytes of its layout file.
#pragma once

#include "tools/pack/layout/Templates.h"

namespace pack {

/// `file` names the source in mistakes.
std::string compileLayout(std::string_view xml, const Path& file, const Templates& templates = {});

/// Where the game finds the layout that it loads as "<name>.ccbi".
std::string getLayoutPath(std::string_view name);

} // namespace pack
