/// A node that shows a rectangle of a texture. It is anchored in the middle.
#pragma once

#include "platform/render/Blendable.h"
#include "platform/render/Quad.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Colorable.h"
#include "platform/scene/Node.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace engine {

/// It holds its texture once, and never a frame. Constructors do not reach a subclass's `setTexture`.
class Sprite : public Node, public Colorable, public Blendable {
public:
    Sprite();
    explicit Sprite(Texture* texture);
    explicit Sprite(SpriteFrame* frame);
    /// Autoreleased; null when the picture cannot be loaded.
    static Sprite* createWithFile(std::string_view name);

    Texture* getTexture() const { return m_texture; }
    /// Another texture is shown whole and gives the sprite its size. Null draws nothing and keeps the size.
    virtual void setTexture(Texture* texture);

    /// Takes the frame's texture, through `setTexture`, and its untrimmed size. Null clears the texture.
    void setFrame(SpriteFrame* frame);
    /// The name of the frame shown; empty once a texture has been set directly.
    const std::string& getFrameName() const { return m_frameName; }

    /// In points from the texture's top left. It also becomes the content size.
    Rect getTextureRect() const { return m_textureRect; }
    void setTextureRect(const Rect& rect) { setGeometry(FrameGeometry::untrimmed(rect)); }

    /// Mirrors the picture within its untrimmed size; children are not mirrored.
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    /// Null stands for the stock program that suits the texture.
    ShaderProgram* getShaderProgram() const { return m_program; }
    void setShaderProgram(ShaderProgram* program);

    /// Override it to draw with further textures; sprites of equal materials still share a draw call. A sprite keeps
    /// what it gave until its texture, program, blend, gray or brightness changes, or the mask of a texture does: an
    /// override that reads anything else calls `materialChanged` when that changes.
    virtual Material getMaterial() const;
    /// In the node's space, tinted for that material.
    Quad getQuad(const Material& material) const;

    void draw(const Affine& toWorld) override;
    void setBlendFunc(BlendFunc blend) override;

protected:
    /// Makes the next draw ask `getMaterial` again.
    void materialChanged() { m_materialGeneration = 0; }

private:
    Rgba tintFor(const Material& material) const {
        // The stored tint: a subclass may answer with a colour that it applies in another way.
        return material.vertexColor(getStoredTint());
    }
    /// Whether the material to draw with is kept as it is: the texture's stock one where it is equal to that, so that
    /// the renderer needs no comparison between such sprites. Gray and brightness are compared by their bits, so that
    /// one that is not a number is kept too, and a negative zero, equal to the stock zero, is asked for again each
    /// time.
    bool isMaterialKept() const {
        return m_materialGeneration == Material::generation() &&
               std::bit_cast<std::uint32_t>(m_drawnMaterial->gray) == std::bit_cast<std::uint32_t>(getGray()) &&
               std::bit_cast<std::uint32_t>(m_drawnMaterial->brightness) ==
                   std::bit_cast<std::uint32_t>(getBrightness());
    }
    /// False, with nothing kept, without a texture or with an empty rectangle.
    bool keepMaterial();
    /// `draw` while the material is not kept, out of the way of the usual draw.
    [[gnu::noinline]] void drawKeepingMaterial(const Affine& toWorld);
    /// With `m_drawnMaterial`, which the caller has just found or made.
    [[gnu::always_inline]] inline void drawWithDrawnMaterial(const Affine& toWorld);
    void setGeometry(const FrameGeometry& points);
    void updateQuad();
    /// The visits of a row of sprites (see `RowDrawer`): those of sprites that are only moved, have no children and
    /// keep their material. A visit through `Node` takes every other case.
    static std::size_t drawRow(std::span<const Ref<Node>> row, const Affine& toWorld);

    // What a frame reads of a drawn sprite follows its node, tint and blend at once, so that the three take three
    // cache lines side by side: the node's 80 bytes leave these in the second and third (see Node).
    unsigned m_materialGeneration = 0;
    /// Either `m_ownMaterial` or the texture's stock material, as of `m_materialGeneration`; 0 for none yet.
    const Material* m_drawnMaterial = nullptr;
    /// Where the picture is drawn, mirrored as the flags say, and the texture coordinates of its corners in the
    /// order of a quad's vertices: a quad's positions are found from the rectangle, so only these are kept.
    Rect m_drawnRect;
    std::array<Point, 4> m_uvs;
    /// Read only to find the material again.
    Ref<Texture> m_texture;
    Ref<ShaderProgram> m_program;
    /// Made only for a material that is not the texture's stock one, so that most sprites stay small.
    std::unique_ptr<Material> m_ownMaterial;
    Rect m_textureRect;
    Rect m_placement;
    Size m_untrimmedSize;
    bool m_rotated = false;
    bool m_flippedX = false;
    bool m_flippedY = false;
    std::string m_frameName;
};

} // namespace engine
