#include "platform/render/Texture.h"

#include "platform/core/Log.h"
#include "platform/render/GlState.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderProgram.h"
#include "platform/scene/Director.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>

namespace engine {

namespace {

struct GlFormat {
    GLenum format;
    GLenum type = GL_UNSIGNED_BYTE;
};

GlFormat toGl(PixelFormat format) {
    switch (format) {
    case PixelFormat::Rgba8888:
        break;
    case PixelFormat::Rgb888:
        return {GL_RGB};
    case PixelFormat::Rgba4444:
        return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case PixelFormat::Rgba5551:
        return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    case PixelFormat::Rgb565:
        return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case PixelFormat::Alpha8:
        return {GL_ALPHA};
    case PixelFormat::Luminance8:
        return {GL_LUMINANCE};
    case PixelFormat::LuminanceAlpha88:
        return {GL_LUMINANCE_ALPHA};
    case PixelFormat::Etc1:
        return {GL_ETC1_RGB8_OES};
    case PixelFormat::Pvrtc2:
        return {GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG};
    case PixelFormat::Pvrtc4:
        return {GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG};
    }
    // Rgba8888 leaves the switch by its break and gets the default type, unsigned bytes.
    return {GL_RGBA};
}

bool checkUploadable(const Image& image, std::string_view name) {
    if (!gl::supports(image.getFormat())) {
        reportContentMistake("Cannot show the picture {}: the GPU lacks its compressed format", name);
        return false;
    }
    if (std::max(image.getWidth(), image.getHeight()) > gl::getMaxTextureSize()) {
        reportContentMistake("Cannot show the picture {}: it is too large for the GPU", name);
        return false;
    }
    return true;
}

// OpenGL ES 2 samples mipmaps only of sides that are powers of two, and only when every level is there.
bool hasUsableMipmaps(const Image& image) {
    const auto width = static_cast<unsigned>(image.getWidth());
    const auto height = static_cast<unsigned>(image.getHeight());
    // A 256 x 64 image needs 9 levels, since the bit width of 256 is 9: the long side halves from
    // 256 down to 1.
    return image.getLevelCount() > 1 && std::has_single_bit(width) && std::has_single_bit(height) &&
           image.getLevelCount() == static_cast<int>(std::bit_width(std::max(width, height)));
}

void upload(const Image& image, int levelCount) {
    const auto [format, type] = toGl(image.getFormat());
    const std::uint8_t* pixels = image.getBytes().data();
    for (int level = 0; level < levelCount; ++level) {
        // The short side reaches 1 first and must stay there: 8 x 2 goes on as 4 x 1, 2 x 1 and 1
        // x 1, where a bare shift would give 0.
        const int width = std::max(image.getWidth() >> level, 1);
        const int height = std::max(image.getHeight() >> level, 1);
        const std::size_t size = imageByteCount(image.getFormat(), width, height);
        if (isCompressed(image.getFormat())) {
            glCompressedTexImage2D(GL_TEXTURE_2D, level, format, width, height, 0, static_cast<GLsizei>(size), pixels);
        } else {
            // OpenGL ES 2 wants the internal format to equal the format, so the same value is
            // passed twice.
            glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), width, height, 0, format, type, pixels);
        }
        // The levels lie one after another in the bytes, largest first.
        pixels += size;
    }
}

// Reads the whole picture again and keeps just its mask. Without a source the result is empty too,
// so that the mask texture holds on to its own image.
Texture::Source maskSourceOf(const Texture::Source& source) {
    if (!source) {
        return {};
    }
    return [source] {
        auto image = source();
        return image ? image->takeMask() : std::nullopt;
    };
}

} // namespace

Ref<Texture> Texture::fromFile(std::string_view name) {
    auto image = Image::load(name);
    return image ? fromLoadedFile(std::move(*image), name) : nullptr;
}

Ref<Texture> Texture::fromLoadedFile(Image image, std::string_view name) {
    // Without a context the GPU's limits cannot be asked, so the check is left to the build, which
    // falls back to a transparent pixel instead of returning null.
    if (gl::hasContext() && !checkUploadable(image, name)) {
        return nullptr;
    }
    // The source outlives this call, so it owns a copy of the name rather than the view.
    auto texture = make<Texture>(std::move(image), [file = std::string(name)] { return Image::load(file); });
    texture->m_fileName = name;
    return texture;
}

// The size and format are copied because the image may be dropped after the upload. They are read
// from the member, as the parameter has been moved from; that works because the member is declared
// before them.
Texture::Texture(Image image, Source source)
    : m_image(std::move(image)),
      m_source(std::move(source)),
      m_width(m_image->getWidth()),
      m_height(m_image->getHeight()),
      m_format(m_image->getFormat()),
      m_density(director().getContentScale()),
      m_premultiplied(m_image->isPremultiplied()) {
    if (auto mask = m_image->takeMask()) {
        m_mask = make<Texture>(std::move(*mask), maskSourceOf(m_source));
    }
    // While nothing is rasterised, most textures come and go without ever being needed.
    if (renderer().isRasterising()) {
        ensureBuilt();
    }
}

Texture::~Texture() {
    // Queued quads may still refer to this texture, so they are drawn before its GL name goes.
    renderer().flushIfUsing(this);
    if (isBuilt()) {
        gl::deleteTexture(m_name);
    }
}

void Texture::setMaskTexture(Texture* mask) {
    if (mask == m_mask) {
        return;
    }
    // A queued run may be known by this texture's stock material, which changes here.
    renderer().flushIfUsing(this);
    m_mask = mask;
    // Emptied, so that the next request for the stock material builds it anew.
    m_stockMaterial = {};
    Material::changeGeneration();
}

void Texture::setAntiAliased(bool antiAliased) {
    if (m_mask) {
        m_mask->setAntiAliased(antiAliased);
    }
    // The new value is stored even when nothing is built yet; the build applies it then.
    if (std::exchange(m_antiAliased, antiAliased) != antiAliased && isBuilt()) {
        gl::bindTexture(0, m_name);
        applyFilter();
    }
}

unsigned Texture::getName() {
    return ensureBuilt() ? m_name : 0;
}

void Texture::bind(TextureUnit unit) {
    gl::bindTexture(static_cast<int>(unit), getName());
}

void Texture::build() {
    // After an upload with a source the image is gone, so a rebuild reads it again here. If that
    // fails, the image stays empty and the fallback below is uploaded.
    if (!m_image && m_source) {
        m_image = m_source();
    }
    glGenTextures(1, &m_name);
    gl::bindTexture(0, m_name);
    if (m_image && checkUploadable(*m_image, m_fileName)) {
        m_mipmapped = hasUsableMipmaps(*m_image);
        upload(*m_image, m_mipmapped ? m_image->getLevelCount() : 1);
    } else {
        // A texture without pixels would show black.
        m_mipmapped = false;
        // The stored width and height are left alone, so layouts that use them do not change.
        upload(Image(1, 1, PixelFormat::Rgba8888, {0, 0, 0, 0}), 1);
    }
    // OpenGL ES 2 samples textures whose sides are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    applyFilter();
    gl::logErrors("a texture upload");
    // Without a source this image is the one copy from which a later build can upload.
    if (m_source) {
        m_image.reset();
    }
}

void Texture::applyFilter() const {
    const GLint filter = m_antiAliased ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapFilter = m_antiAliased ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // A mipmap filter on a texture without its full chain would make it incomplete and sample as
    // black. Magnifying has no mipmap modes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_mipmapped ? mipmapFilter : filter);
}

} // namespace engine
