/// The quads of one texture in a character's picture. A texture with a mask texture takes its alpha from that.
#pragma once

#include "platform/render/TextureAtlas.h"

namespace zolta_animation {

class ZtTextureAtlas : public engine::TextureAtlas {
public:
    explicit ZtTextureAtlas(std::size_t capacity = 0) : TextureAtlas(nullptr, capacity) {}
    static ZtTextureAtlas* create() { return engine::create<ZtTextureAtlas>(); }

    /// Also chooses the program that suits the texture.
    void setTexture(engine::Texture* texture) override;
    engine::ShaderProgram* getShaderProgram() const { return m_program; }
    void setShaderProgram(engine::ShaderProgram* program);

    engine::Material getMaterial() const override;

private:
    engine::Ref<engine::ShaderProgram> m_program;
};

} // namespace zolta_animation
