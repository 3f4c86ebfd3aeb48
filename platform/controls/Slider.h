/// A control whose thumb is dragged along a track to choose a value.
#pragma once

#include "platform/controls/Control.h"

namespace engine {

class Sprite;

/// It sends `ValueChanged`. It starts as large as its background, and stretches its track to any other size.
class Slider : public Control {
public:
    /// A null sprite stands for an empty one.
    Slider(Ref<Sprite> background, Ref<Sprite> progress, Ref<Sprite> thumb);

    /// 0 to 1 at first.
    void setRange(float minimum, float maximum);

    float getValue() const { return m_value; }
    /// Stops at the ends of the range.
    void setValue(float value);

    void setContentSize(Size size) override;
    void needsLayout() final;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

private:
    Ref<Sprite> m_background;
    Ref<Sprite> m_progress;
    Ref<Sprite> m_thumb;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_value = 0;
};

} // namespace engine
