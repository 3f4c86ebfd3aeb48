/// Shows a share of a sprite: as a bar that grows, or as a sector swept like the hand of a clock.
#pragma once

#include "platform/actions/Action.h"
#include "platform/render/Sprite.h"

namespace engine {

enum class ProgressType { Radial, Bar };

/// Anchored in the middle. The sprite is no child; it lends its picture, material, colour and opacity.
class ProgressTimer : public Node, public Colorable {
public:
    explicit ProgressTimer(Sprite* sprite = nullptr);

    Sprite* getSprite() const { return m_sprite; }
    /// The timer takes the sprite's size.
    virtual void setSprite(Sprite* sprite);

    float getPercentage() const { return m_percentage; }
    /// Is kept within 0 and 100.
    void setPercentage(float percentage);

    ProgressType getType() const { return m_type; }
    void setType(ProgressType type) { m_type = type; }

    /// As shares of the picture: the centre of the sweep, or the place that a bar grows from.
    Point getMidpoint() const { return m_midpoint; }
    void setMidpoint(Point midpoint);

    /// How much of each axis follows the percentage: (1, 0) is a bar that grows sideways at full height.
    Point getBarChangeRate() const { return m_barChangeRate; }
    void setBarChangeRate(Point rate);
    void setBar(Point midpoint, Point changeRate);

    /// A reversed sweep runs counter-clockwise; a reversed bar grows from both ends towards the midpoint.
    bool isReversed() const { return m_reversed; }
    void setReversed(bool reversed) { m_reversed = reversed; }

    Color getColor() const override;
    void setColor(Color color) override;
    std::uint8_t getOpacity() const override;
    void setOpacity(std::uint8_t opacity) override;

    void draw(const Affine& toWorld) override;

private:
    void drawBar(const Material& material, const Quad& whole, const Affine& toWorld) const;
    void drawSector(const Material& material, const Quad& whole, const Affine& toWorld) const;
    Rect barArea(float share) const;

    Ref<Sprite> m_sprite;
    ProgressType m_type = ProgressType::Radial;
    float m_percentage = 0;
    Point m_midpoint{0.5F, 0.5F};
    Point m_barChangeRate{1, 1};
    bool m_reversed = false;
};

namespace act {

/// Moves a progress timer from its present percentage to another. From exactly 100 it starts again at 0.
Ref<Action> progressTo(float duration, float percentage);

} // namespace act

} // namespace engine
