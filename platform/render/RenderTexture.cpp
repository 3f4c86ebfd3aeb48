/*
 * Draws nodes into a texture through a framebuffer of its own and keeps a copy of the pixels in
 * the texture's image. `begin` pushes the framebuffer onto the renderer's stack of targets and
 * `end` pops it, so the two must pair up and nest properly with clips and other render textures.
 */
#include "platform/render/RenderTexture.h"

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

int toPixels(float points) {
    const float pixels = std::ceil(points * director().getContentScale());
    // 10.2 points at a scale of 2 become 21 pixels. Zero, negative sizes and values that are not
    // numbers become 1.
    return pixels >= 1 ? static_cast<int>(std::min<float>(pixels, Image::kMaxSide)) : 1;
}

Image makeImage(int width, int height, std::vector<std::uint8_t> pixels) {
    return {width, height, PixelFormat::Rgba8888, std::move(pixels), AlphaMode::Premultiplied};
}

} // namespace

RenderTexture::RenderTexture(Size size) {
    const int width = toPixels(size.width);
    const int height = toPixels(size.height);
    std::vector<std::uint8_t> transparent(imageByteCount(PixelFormat::Rgba8888, width, height));
    m_texture = make<Texture>(makeImage(width, height, std::move(transparent)));
    m_sprite = make<Sprite>(m_texture.get());
    addChild(m_sprite);
}

RenderTexture::~RenderTexture() {
    // Left open, the target would stay on the renderer's stack with a framebuffer that is deleted
    // below.
    if (m_open) {
        renderer().endOffscreen();
    }
    if (isBuilt()) {
        gl::deleteFramebuffer(m_framebuffer);
    }
}

void RenderTexture::begin() {
    if (!ENGINE_CHECK(!m_open, "The render texture has begun already")) {
        return;
    }
    m_open = true;
    // The target is pushed even if nothing could be built, so that `end` has one to pop.
    ensureBuilt();
    renderer().beginOffscreen(m_framebuffer, m_texture->getPixelWidth(), m_texture->getPixelHeight(),
                              m_texture->getContentSize());
}

void RenderTexture::beginWithClear(Rgba color) {
    begin();
    renderer().clear(color);
}

void RenderTexture::end() {
    if (!ENGINE_CHECK(m_open, "The render texture has not begun")) {
        return;
    }
    m_open = false;
    // This draws the quads still queued, so it has to come before the pixels are read.
    renderer().endOffscreen();
    if (isBuilt()) {
        const int width = m_texture->getPixelWidth();
        const int height = m_texture->getPixelHeight();
        m_texture->m_image = makeImage(width, height, gl::readPixels(m_framebuffer, width, height));
    }
}

void RenderTexture::clear(Rgba color) {
    beginWithClear(color);
    end();
}

void RenderTexture::build() {
    const gl::Name texture = m_texture->getName();
    glGenFramebuffers(1, &m_framebuffer);
    gl::bindFramebuffer(m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logError("The GPU cannot draw into a texture of {} x {}", m_texture->getPixelWidth(),
                 m_texture->getPixelHeight());
    }
}

} // namespace engine
