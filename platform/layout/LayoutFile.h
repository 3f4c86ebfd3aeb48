/// A layout file as data: what the packer writes and the reader builds nodes from. See docs/layouts.md.
#pragma once

#include "platform/layout/LayoutProperty.h"

#include <span>
#include <vector>

namespace engine {

/// The class names under which layouts ask for the engine's own nodes.
namespace layout_class {
constexpr std::string_view kNode = "Node";
constexpr std::string_view kLayer = "Layer";
constexpr std::string_view kColorLayer = "ColorLayer";
constexpr std::string_view kSprite = "Sprite";
constexpr std::string_view kNineSlice = "NineSlice";
constexpr std::string_view kProgressTimer = "ProgressTimer";
constexpr std::string_view kParticles = "Particles";
constexpr std::string_view kLabel = "Label";
constexpr std::string_view kButton = "Button";
constexpr std::string_view kSlider = "Slider";
constexpr std::string_view kEditBox = "EditBox";
constexpr std::string_view kMenu = "Menu";
constexpr std::string_view kScrollView = "ScrollView";
constexpr std::string_view kTableView = "TableView";
} // namespace layout_class

constexpr std::string_view kLayoutSignature = "TVLY";
constexpr std::uint16_t kLayoutVersion = 1;
constexpr int kMaxLayoutDepth = 64;

struct LayoutNode {
    std::string className{};
    std::string memberName{};
    std::vector<LayoutProperty> properties{};
    std::vector<LayoutNode> children{};
};

/// The root node; nothing when the bytes are not, as a whole, a layout.
std::optional<LayoutNode> parseLayoutFile(std::span<const std::uint8_t> bytes);

} // namespace engine
