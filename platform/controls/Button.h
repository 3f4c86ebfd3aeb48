/// A push button with a title and a background for each state.
#pragma once

#include "platform/controls/Control.h"

#include <optional>

namespace engine {

class Label;
class SpriteFrame;

/// Whatever a state does not have, it takes from the normal one. Titles and backgrounds are children with a negative z,
/// so children that others add are drawn over them.
class Button : public Control {
public:
    /// With an empty label and an empty nine-slice.
    Button();
    /// A null title or background stands for an empty one.
    Button(Ref<Node> title, Ref<Node> background);

    const std::string& getTitleForState(ControlState state) const;
    void setTitleForState(std::string_view title, ControlState state);
    const std::string& getCurrentTitle() const { return getTitleForState(getState()); }

    Color getTitleColorForState(ControlState state) const;
    void setTitleColorForState(Color color, ControlState state);

    /// Any node may be a title; a label is given the state's title as its text.
    Node* getTitleLabelForState(ControlState state) const;
    void setTitleLabelForState(Ref<Node> label, ControlState state);
    /// That of the current state.
    Node* getTitleLabel() const { return getTitleLabelForState(getState()); }
    /// Gives the state a new label of that font.
    virtual void setTitleTTFForState(std::string_view fontName, ControlState state);
    /// Gives the state a picture as its title.
    void setTitleFrameForState(SpriteFrame* frame, ControlState state);

    /// The anchor of the title, which stands at the button's centre.
    Point getLabelAnchor() const { return m_labelAnchor; }
    void setLabelAnchor(Point anchor);

    /// A nine-slice is resized to the button's size, any other node is scaled to it.
    Node* getBackgroundSpriteForState(ControlState state) const;
    void setBackgroundSpriteForState(Ref<Node> sprite, ControlState state);
    /// That of the current state.
    Node* getBackgroundSprite() const { return getBackgroundSpriteForState(getState()); }
    /// Makes a nine-slice of the frame.
    virtual void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state);

    /// While this is (0, 0), the button is as large as its background and its title need.
    Size getPreferredSize() const { return m_preferredSize; }
    void setPreferredSize(Size size);

    /// Whether the button is drawn a little larger while it is held down. On by default.
    bool isZoomOnTouch() const { return m_zoomOnTouch; }
    void setZoomOnTouch(bool zoom) { m_zoomOnTouch = zoom; }

    /// While loading, changes are only stored; the button is laid out once when it ends.
    void setLoading(bool loading);

    void needsLayout() final;
    /// Tints the backgrounds; titles have colours of their own.
    void setColor(Color color) override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    Affine adjustTransform(const Affine& placed) const override;
    /// The content size for the current state's title, which has its text, and background.
    virtual Size measureContent(const Node& title, const Node& background) const;

    /// Ends a push without sending anything.
    void letGo();

private:
    struct Look {
        std::optional<std::string> title;
        std::optional<Color> titleColor;
        Ref<Node> titleLabel;
        Ref<Node> background;
    };

    Look& look(ControlState state) { return m_looks[static_cast<std::size_t>(state)]; }
    template <class Part>
    const Part& partFor(ControlState state, Part Look::*part) const;
    void replacePart(Ref<Node>& slot, Ref<Node> node, int z);

    std::array<Look, kControlStates.size()> m_looks;
    Point m_labelAnchor{0.5F, 0.5F};
    Size m_preferredSize;
    bool m_zoomOnTouch = true;
    bool m_loading = false;
    bool m_pushed = false;
};

} // namespace engine
