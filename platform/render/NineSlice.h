/// A frame stretched to the node's content size: corners keep their size, edges stretch one way, the middle both.
#pragma once

#include "platform/render/Blendable.h"
#include "platform/render/Quad.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Colorable.h"
#include "platform/scene/Node.h"

namespace engine {

/// The widths of the borders that do not stretch, in points of the untrimmed frame.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Anchored in the middle. Where the size is less than the borders need, they shrink alike.
class NineSlice : public Node, public Colorable, public Blendable {
public:
    /// Without a frame it draws nothing.
    explicit NineSlice(SpriteFrame* frame = nullptr, Insets insets = {});

    /// Keeps the insets, and the content size unless that is still zero. The frame itself is not held.
    void setFrame(SpriteFrame* frame);
    const std::string& getFrameName() const { return m_frameName; }
    Texture* getTexture() const { return m_texture; }

    /// All zero stands for a third of the frame on each side.
    Insets getInsets() const { return m_insets; }
    void setInsets(Insets insets);

    void setContentSize(Size size) override;
    void draw(const Affine& toWorld) override;

private:
    void updateQuads();

    Ref<Texture> m_texture;
    FrameGeometry m_geometry;
    Insets m_insets;
    std::vector<Quad> m_quads;
    std::string m_frameName;
};

} // namespace engine
