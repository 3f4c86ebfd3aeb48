/// Turns the body of a frame or picture into an SVG document: fills in values, templates, rows and emoji.
#pragma once

#include "tools/pack/art/ArtNode.h"
#include "tools/pack/art/Scope.h"

#include <functional>
#include <map>

namespace pack {

/// What the manifests declare for each other's use. The nodes belong to the manifests.
struct ArtLibrary {
    using Named = std::map<std::string, const ArtNode*, std::less<>>;

    Scope palette;
    Named templates;
    Named definitions; ///< The children of every <defs> at the top of a manifest, by id.
    Named tables;      ///< The <rows> that have a name.
    Path tableFolder;
};

using RowVisitor = std::function<void(const Scope&)>;

/// Calls `visit` for each combination of the rows of the element's <rows> children; once when it has none.
void forEachRow(const ArtNode& element, const ArtLibrary& library, const Scope& scope, const RowVisitor& visit);

/// The document holds only the shared definitions that it uses, so a new one changes no other drawing.
std::string writeSvg(const ArtNode& drawing, int width, int height, const ArtLibrary& library, const Scope& scope);

} // namespace pack
