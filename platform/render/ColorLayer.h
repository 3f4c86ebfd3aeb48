/// A layer filled with one colour. At first it is black, transparent and the size of the window.
#pragma once

#include "platform/render/Blendable.h"
#include "platform/scene/Colorable.h"
#include "platform/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer, public Colorable, public Blendable {
public:
    explicit ColorLayer(Rgba color = {0, 0, 0, 0});
    ColorLayer(Rgba color, Size size);

    void draw(const Affine& toWorld) override;
};

} // namespace engine
