/// A node whose sprites are drawn through one atlas, with the atlas's material instead of their own.
#pragma once

#include "platform/render/TextureAtlas.h"
#include "platform/scene/Node.h"

namespace engine {

/// A child that is no sprite of the atlas's texture, or has children itself, is drawn in its turn as anywhere else.
class SpriteBatchNode : public Node {
public:
    SpriteBatchNode(Texture* texture, std::size_t capacity) : m_atlas(make<TextureAtlas>(texture, capacity)) {}

    Texture* getTexture() const { return m_atlas->getTexture(); }

    /// The new atlas is given the texture and the capacity of the old one.
    void setTextureAtlas(Ref<TextureAtlas> atlas);

    void visit(const Affine& parentToWorld) override;

private:
    Ref<TextureAtlas> m_atlas;
};

} // namespace engine
