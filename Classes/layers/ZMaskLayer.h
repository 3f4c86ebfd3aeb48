/// The black sheet behind which the stacks of the framework scene swap their layers. It never claims a touch.
#pragma once

#include "platform/render/ColorLayer.h"

#include <functional>

namespace zolta {

class ZMaskLayer : public engine::ColorLayer {
public:
    /// Shows the mask, fades to black and back, and calls each hook exactly once. The hooks may start another fade.
    void runFade(float inSeconds, float outSeconds, std::function<void()> atDarkest, std::function<void()> atEnd);
    bool isFading() const { return static_cast<bool>(m_atEnd); }
    /// Calls the hooks that are still due at once, also those of fades that they start.
    void finishFade();

    /// Whether the fade is that of a presentation or of a dismissal.
    bool getPresentUI() const { return m_isPresentUI; }
    void setPresentUI(bool isPresent) { m_isPresentUI = isPresent; }

private:
    std::function<void()> m_atDarkest;
    std::function<void()> m_atEnd;
    bool m_isPresentUI = false;
};

} // namespace zolta
