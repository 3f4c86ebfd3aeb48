/// Assembles one character from its source files; docs/characters.md has their syntax.
#pragma once

#include "tools/pack/art/Drawing.h"
#include "tools/pack/layout/Templates.h"

namespace pack {

/// The bytes of the CHR file. `sources` is not empty.
std::string compileCharacter(const std::vector<Path>& sources, const Templates& templates, const Catalogue& art);

} // namespace pack
