/*
 * Swaps layout font names for device font names by a fixed table, for one name or for all labels
 * of a node tree.
 */
#include "game/foundation/text/ZFontManager.h"

#include "platform/text/Label.h"

namespace game {
namespace {

constexpr std::pair<std::string_view, std::string_view> kSystemFonts[] = {
    {"BRITANIC.TTF", "Britannic Bold"},
    {"simhei.ttf", "Arial-BoldMT"},
    {"STLITI.TTF", "Arial-BoldMT"},
    {"FONTH___.TTF", "Fontdinerdotcom Huggable"},
};

} // namespace

std::string ZFontManager::getFontName(std::string_view name) {
    for (const auto& [layoutFont, systemFont] : kSystemFonts) {
        // The match is exact, including case: "simhei.ttf" is mapped, "SIMHEI.TTF" comes back
        // unchanged.
        if (name == layoutFont) {
            return std::string(systemFont);
        }
    }
    return std::string(name);
}

void ZFontManager::replaceFont(Node* node) {
    if (auto* label = dynamic_cast<Label*>(node)) {
        // The fraction is cut before adding, so 20 and 20.5 both become 21.
        label->setFontSize(std::trunc(label->getFontSize()) + 1);
        label->setFontName(getFontName(label->getFontName()));
    } else if (node) {
        // Only nodes that are not labels are descended into; a label's own children are not
        // visited.
        for (Node* child : node->getChildren()) {
            replaceFont(child);
        }
    }
}

} // namespace game
