/// Draws the native text fields over each frame, as a phone's own views lie over the game's surface.
#pragma once

#include "desktop/java/TextFields.h"
#include "platform/scene/FrameTarget.h"
#include "platform/text/Label.h"

#include <map>

namespace desktop {

/// Stands between the director and the renderer.
class TextFieldOverlay final : public engine::FrameTarget {
public:
    explicit TextFieldOverlay(const TextFields& fields) : m_fields(fields) {}

    void beginFrame(const engine::Viewport& viewport) override;
    void endFrame() override;

private:
    void draw(int id, const TextField& field);

    const TextFields& m_fields;
    std::map<int, engine::Ref<engine::Label>> m_labels;
};

} // namespace desktop
