/// A list of quads that are cut from one texture and drawn together.
#pragma once

#include "platform/render/Material.h"
#include "platform/render/Quad.h"
#include "platform/render/Texture.h"

namespace engine {

class TextureAtlas : public Object {
public:
    explicit TextureAtlas(Texture* texture = nullptr, std::size_t capacity = 0);

    Texture* getTexture() const { return m_texture; }
    virtual void setTexture(Texture* texture) { m_texture = texture; }

    std::span<const Quad> getQuads() const { return m_quads; }
    std::size_t getTotalQuads() const { return m_quads.size(); }
    /// Replaces the quad at an index, or appends it when the index is the total. A full atlas grows.
    void updateQuad(const Quad& quad, std::size_t index);
    void removeAllQuads() { m_quads.clear(); }

    /// How many quads it takes before it counts as full. Storage follows the quads themselves.
    std::size_t getCapacity() const { return m_capacity; }
    /// Keeps the quads that fit.
    void resizeCapacity(std::size_t capacity);

    /// The texture's stock material, unless a subclass brings a program of its own.
    virtual Material getMaterial() const { return Material::forTexture(m_texture); }

    void drawQuads(const Affine& toWorld) { drawNumberOfQuads(m_quads.size(), 0, toWorld); }
    /// Draws those of the `count` quads from `start` on that exist.
    void drawNumberOfQuads(std::size_t count, std::size_t start, const Affine& toWorld);

private:
    Ref<Texture> m_texture;
    std::vector<Quad> m_quads;
    std::size_t m_capacity = 0;
};

} // namespace engine
