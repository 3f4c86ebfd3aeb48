/// A texture that nodes are drawn into, shown by a sprite that is centred on this node's position.
#pragma once

#include "platform/render/GlObject.h"
#include "platform/render/Sprite.h"

namespace engine {

/// Between `begin` and `end`, `node->visit({})` draws a node with the world's origin at the texture's bottom left.
/// That works inside and outside a frame. What has been drawn survives a lost context.
class RenderTexture : public Node, private GlObject {
public:
    /// `size` is in points. The texture starts transparent.
    explicit RenderTexture(Size size);
    ~RenderTexture() override;

    Sprite* getSprite() const { return m_sprite; }

    void begin();
    void beginWithClear(Rgba color);
    /// Reads the pixels back, as a context is lost without warning: too slow to do every frame.
    void end();
    void clear(Rgba color);

private:
    void build() override;

    Ref<Texture> m_texture;
    Ref<Sprite> m_sprite;
    unsigned m_framebuffer = 0;
    bool m_open = false;
};

} // namespace engine
