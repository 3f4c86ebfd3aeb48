/// A node whose blend can be chosen.
#pragma once

#include "platform/render/Material.h"

#include <optional>

namespace engine {

/// Found by `dynamic_cast`. Until one is set, the blend is the one that suits the texture shown.
class Blendable {
public:
    virtual ~Blendable() = default;

    virtual void setBlendFunc(BlendFunc blend) { m_blend = blend; }

protected:
    /// The stock material of a texture, with the chosen blend.
    Material materialFor(Texture* texture) const {
        Material material = Material::forTexture(texture);
        material.blend = m_blend.value_or(material.blend);
        return material;
    }

private:
    std::optional<BlendFunc> m_blend;
};

} // namespace engine
