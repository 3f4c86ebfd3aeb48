/// Reads the art manifests (docs/sample-content.md has their syntax).
#pragma once

#include "tools/pack/art/Drawing.h"

namespace pack {

/// All are read together: they share colours, templates and definitions, and several may fill one sheet.
Catalogue readManifests(const std::vector<Path>& files, const Path& tableFolder);

} // namespace pack
