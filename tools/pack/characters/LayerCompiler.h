/// Turns a <layer> of a character source into the keys that the animation library plays.
#pragma once

#include "Classes/Zolta-Animation/ZtLayer.h"
#include "tools/pack/layout/Element.h"

#include <functional>

namespace pack {

/// Nodes only follow a layer that shows something, so one with nothing to show is given this animation without layers.
constexpr std::string_view kEmptyAnimation = "(empty)";

/// Told of each frame and animation that a layer names.
struct ContentNames {
    /// Gives the frame's size in pixels.
    std::function<engine::Size(const Attribute&)> useImage;
    std::function<void(const Attribute&)> useAnimation;
};

engine::Ref<zolta_animation::ZtLayer> compileLayer(Element layer, const ContentNames& names);

/// A number of frames, rounded.
int readFrames(const Attribute& attribute);

void expectElement(const Element& element, std::string_view name);

} // namespace pack
