/// A manifest as a tree of elements and texts, each knowing its line.
#pragma once

#include "tools/pack/frame/Mistake.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pack {

struct ArtNode {
    Place place;
    std::string tag; ///< Empty for a text.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<ArtNode> children;

    const std::string* find(std::string_view attribute) const;
    const std::string& require(std::string_view attribute) const;

    /// The texts among the children, joined.
    std::string getContent() const;
};

ArtNode readArtFile(const Path& file);

} // namespace pack
