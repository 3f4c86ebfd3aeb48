/*
 * Turns a touch's place along the width into a value, and places track, progress and thumb by that
 * value. Code and finger both go through setValue, which clamps, lays out and then reports a
 * change.
 */
#include "platform/controls/Slider.h"

#include "platform/render/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

Ref<Sprite> orEmpty(Ref<Sprite> sprite) {
    return sprite ? sprite : make<Sprite>();
}

void layTrack(Sprite& track, float length, float y) {
    const float own = track.getContentSize().width;
    track.setAnchor({0, 0.5F});
    track.setPosition({0, y});
    // The anchor at the left makes the scaling grow rightwards. A picture without width keeps
    // scale 1, which avoids dividing by zero.
    track.setScaleX(own > 0 ? length / own : 1);
}

} // namespace

Slider::Slider(Ref<Sprite> background, Ref<Sprite> progress, Ref<Sprite> thumb)
    : m_background(orEmpty(std::move(background))),
      m_progress(orEmpty(std::move(progress))),
      m_thumb(orEmpty(std::move(thumb))) {
    addChild(m_background);
    addChild(m_progress);
    addChild(m_thumb);
    const Size track = m_background->getContentSize();
    Slider::setContentSize({track.width, std::max(track.height, m_thumb->getContentSize().height)});
}

void Slider::setRange(float minimum, float maximum) {
    m_minimum = minimum;
    // A maximum below the minimum collapses the range to the minimum, as std::clamp needs ordered
    // bounds.
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
}

void Slider::setValue(float value) {
    const float before = std::exchange(m_value, std::clamp(value, m_minimum, m_maximum));
    needsLayout();
    if (m_value != before) {
        // Comes last, because the handler may destroy the slider.
        sendEvent(ControlEvent::ValueChanged);
    }
}

void Slider::setContentSize(Size size) {
    Control::setContentSize(size);
    needsLayout();
}

void Slider::needsLayout() {
    const Size size = getContentSize();
    const float share = m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
    layTrack(*m_background, size.width, size.height / 2);
    layTrack(*m_progress, size.width * share, size.height / 2);
    m_thumb->setPosition({size.width * share, size.height / 2});
}

bool Slider::touchBegan(const Touch& touch) {
    if (!acceptsTouch(touch)) {
        return false;
    }
    touchMoved(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    // Checked on every move, since a handler may disable the slider in the middle of a drag.
    if (const float width = getContentSize().width; isEnabled() && width > 0) {
        // On a width of 200 with a range of 10 to 20, a touch at 50 gives 12.5. A finger beyond
        // either end is clamped by setValue.
        setValue(m_minimum + toLocal(touch.location).x / width * (m_maximum - m_minimum));
    }
}

} // namespace engine
