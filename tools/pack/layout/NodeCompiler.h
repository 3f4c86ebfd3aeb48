/// Gives the built-in elements of a layout their meaning: attributes and defaults become the reader's properties.
#pragma once

#include "platform/layout/LayoutFile.h"
#include "tools/pack/layout/Element.h"

namespace pack {

bool isNodeElement(std::string_view name);

/// `element` has been through `Templates::expand`.
engine::LayoutNode compileNode(Element element, int depth = 1);

} // namespace pack
