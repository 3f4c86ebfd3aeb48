#include "platform/render/Sprite.h"

#include "platform/render/Renderer.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureCache.h"

#include <typeinfo>

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5F, 0.5F});
}

Sprite::Sprite(Texture* texture) : Sprite() {
    Sprite::setTexture(texture);
}

Sprite::Sprite(SpriteFrame* frame) : Sprite() {
    setFrame(frame);
}

Sprite* Sprite::createWithFile(std::string_view name) {
    Texture* texture = textureCache().load(name);
    return texture ? create<Sprite>(texture) : nullptr;
}

void Sprite::setTexture(Texture* texture) {
    if (texture == m_texture) {
        return;
    }
    m_texture = texture;
    materialChanged();
    m_frameName.clear();
    if (texture) {
        setTextureRect({{}, texture->getContentSize()});
    }
}

void Sprite::setFrame(SpriteFrame* frame) {
    setTexture(frame ? frame->getTexture() : nullptr);
    if (frame) {
        setGeometry(m_texture ? frame->getPixelGeometry().scaled(1 / m_texture->getDensity()) : frame->getGeometry());
        m_frameName = frame->getName();
    }
}

void Sprite::setFlippedX(bool flipped) {
    m_flippedX = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    m_flippedY = flipped;
    updateQuad();
}

void Sprite::setShaderProgram(ShaderProgram* program) {
    m_program = program;
    materialChanged();
}

void Sprite::setBlendFunc(BlendFunc blend) {
    Blendable::setBlendFunc(blend);
    materialChanged();
}

Material Sprite::getMaterial() const {
    Material material = materialFor(m_texture);
    if (m_program) {
        material.program = m_program;
    }
    material.gray = getGray();
    material.brightness = getBrightness();
    return material;
}

Quad Sprite::getQuad(const Material& material) const {
    Quad quad = Quad::ofRect(m_drawnRect, m_uvs);
    quad.setColor(tintFor(material));
    return quad;
}

void Sprite::draw(const Affine& toWorld) {
    // A kept material means a texture and a rectangle that is not empty, which are then not read.
    if (!isMaterialKept()) [[unlikely]] {
        drawKeepingMaterial(toWorld);
        return;
    }
    drawWithDrawnMaterial(toWorld);
}

void Sprite::drawKeepingMaterial(const Affine& toWorld) {
    // Asked where the material is found again, until it holds: by then the class is known, and a derived one may draw
    // or visit in its own way.
    if (!isDrawnInRow() && typeid(*this) == typeid(Sprite)) {
        setDrawnInRow(&Sprite::drawRow);
    }
    // Drawn at once: a material that is not kept by its bits, as one of a negative zero, is not kept afterwards either.
    if (keepMaterial()) {
        drawWithDrawnMaterial(toWorld);
    }
}

void Sprite::drawWithDrawnMaterial(const Affine& toWorld) {
    const Material& material = *m_drawnMaterial;
    renderer().drawRect(material, m_drawnRect, m_uvs, tintFor(material), toWorld);
}

std::size_t Sprite::drawRow(std::span<const Ref<Node>> row, const Affine& toWorld) {
    // A row takes so little time a sprite that it fetches further ahead than a visit.
    constexpr std::size_t kPrefetchDistance = 16;
    Renderer& target = renderer();
    // A copy, which the quads written cannot change, so that it is read once for the whole row.
    const Affine parent = toWorld;
    std::size_t taken = 0;
    for (; taken < row.size(); ++taken) {
        if (taken + kPrefetchDistance < row.size()) {
            prefetch(row[taken + kPrefetchDistance].get());
        }
        // Only a sprite of this very class is drawn in rows, so that the cast holds and its visit is that of `Node`,
        // drawn by this class.
        if (!row[taken]->isDrawnInRow()) {
            break;
        }
        const auto& sprite = static_cast<const Sprite&>(*row[taken]);
        if (!sprite.isVisible()) {
            continue;
        }
        if (!sprite.isMovedLeaf() || !sprite.isMaterialKept()) {
            break;
        }
        // What `visit` and `draw` would find: the parent's transform moved by the offset, which then only moves.
        const Point moved = parent.apply(sprite.movedOffset());
        const Material& material = *sprite.m_drawnMaterial;
        target.drawMovedRect(material, sprite.m_drawnRect, sprite.m_uvs, sprite.tintFor(material), moved);
    }
    return taken;
}

bool Sprite::keepMaterial() {
    // An empty rectangle is not drawn: the renderer's cull would take it as not empty.
    if (!m_texture || m_drawnRect.size.isEmpty()) {
        return false;
    }
    const Material material = getMaterial();
    const Material& stock = m_texture->getStockMaterial();
    if (material == stock) {
        m_drawnMaterial = &stock;
    } else {
        if (!m_ownMaterial) {
            m_ownMaterial = std::make_unique<Material>();
        }
        *m_ownMaterial = material;
        m_drawnMaterial = m_ownMaterial.get();
    }
    m_materialGeneration = Material::generation();
    return true;
}

void Sprite::setGeometry(const FrameGeometry& points) {
    m_textureRect = points.rect;
    m_rotated = points.rotated;
    m_placement = points.placement();
    m_untrimmedSize = points.originalSize;
    updateQuad();
    setContentSize(points.originalSize);
}

void Sprite::updateQuad() {
    Quad quad = Quad::ofRect(m_drawnRect, m_uvs);
    if (m_texture) {
        quad.setTextureRect(m_textureRect, m_rotated, m_texture->getContentSize());
    }
    Rect placement = m_placement;
    if (m_flippedX) {
        placement.origin.x = m_untrimmedSize.width - placement.right();
        std::swap(quad.topLeft.uv, quad.topRight.uv);
        std::swap(quad.bottomLeft.uv, quad.bottomRight.uv);
    }
    if (m_flippedY) {
        placement.origin.y = m_untrimmedSize.height - placement.top();
        std::swap(quad.topLeft.uv, quad.bottomLeft.uv);
        std::swap(quad.topRight.uv, quad.bottomRight.uv);
    }
    m_drawnRect = placement;
    m_uvs = {quad.topLeft.uv, quad.bottomLeft.uv, quad.topRight.uv, quad.bottomRight.uv};
    // Whether the rectangle is empty is kept with the material.
    materialChanged();
}

} // namespace engine
