/// A picture on the GPU, with what it takes to put it there again after a lost context. Main thread only.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/render/GlObject.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"

#include <functional>

namespace engine {

enum class TextureUnit;

class Texture : public Object, private GlObject {
public:
    /// Gives the pixels again. It must not hold the texture, nor outlive what it refers to.
    using Source = std::function<std::optional<Image>()>;

    /// A texture that no cache knows; null, and one log line, when the file cannot be read or GL cannot take it.
    static Ref<Texture> fromFile(std::string_view name);
    /// The same for what `Image::load(name)` has given already, on a worker say.
    static Ref<Texture> fromLoadedFile(Image image, std::string_view name);

    /// Without a source the image is kept in memory. The image's mask becomes the mask texture.
    explicit Texture(Image image, Source source = {});
    ~Texture() override;

    int getPixelWidth() const { return m_width; }
    int getPixelHeight() const { return m_height; }
    Size getPixelSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    /// In points.
    Size getContentSize() const { return getPixelSize() / m_density; }

    /// Pixels per point: at first the content scale factor.
    float getDensity() const { return m_density; }
    void setDensity(float density) { m_density = density; }

    PixelFormat getFormat() const { return m_format; }
    bool isPremultiplied() const { return m_premultiplied; }

    /// The texture whose alpha channel is this one's transparency, or null.
    Texture* getMaskTexture() const { return m_mask; }
    void setMaskTexture(Texture* mask);

    /// `Material::forTexture` of this texture, kept: all that draw it so can share this one, which the renderer then
    /// knows by its address.
    const Material& getStockMaterial() {
        if (!m_stockMaterial.texture) {
            m_stockMaterial = Material::forTexture(this);
        }
        return m_stockMaterial;
    }
    /// Whether that is this texture's kept stock material itself, not an equal one.
    bool isStockMaterial(const Material& material) const { return &material == &m_stockMaterial; }

    /// Linear filtering, as at first, or nearest. The mask texture follows.
    void setAntiAliased(bool antiAliased);
    bool isAntiAliased() const { return m_antiAliased; }

    /// The resource that it was read from; empty for a generated texture.
    const std::string& getFileName() const { return m_fileName; }

    /// The GL name, uploading if need be; 0 while there is no context.
    unsigned getName();
    void bind(TextureUnit unit);

private:
    friend class RenderTexture;

    void build() override;
    void applyFilter() const;

    /// The pixels from construction to upload, and for good when there is no source.
    std::optional<Image> m_image;
    Source m_source;
    Ref<Texture> m_mask;
    /// Built when first asked for; no texture until then.
    Material m_stockMaterial;
    std::string m_fileName;
    int m_width;
    int m_height;
    PixelFormat m_format;
    float m_density;
    bool m_premultiplied;
    bool m_antiAliased = true;
    bool m_mipmapped = false;
    unsigned m_name = 0;
};

} // namespace engine
