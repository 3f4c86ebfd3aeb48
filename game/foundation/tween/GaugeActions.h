/// Actions for the labels and bars that show a changing amount, such as hit points.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/actions/Action.h"

#include <string>
#include <string_view>

namespace engine {
class ProgressTimer;
}

namespace game {

/// Counts a label from one number to another; the format takes that one integer.
class ZLabelChangel : public IntervalAction {
public:
    ZLabelChangel(float duration, int from, int to, std::string_view format)
        : IntervalAction(duration), m_from(from), m_to(to), m_format(format) {}
    void update(float progress) override;

private:
    int m_from;
    int m_to;
    std::string m_format;
};

/// Colours a label by how a changing number compares with its maximum: red, yellow, white, and cyan above it.
class ZLabelColorAction : public IntervalAction {
public:
    ZLabelColorAction(float duration, int from, int to, int max)
        : IntervalAction(duration), m_from(from), m_to(to), m_max(max) {}
    void update(float progress) override;

private:
    int m_from;
    int m_to;
    int m_max;
};

/// Colours a bar from green to red by its own percentage, every frame, while other actions change that.
class ZLineColorAction : public IntervalAction {
public:
    using IntervalAction::IntervalAction;

    static void setColor(ProgressTimer* bar);
    void update(float progress) override;
};

} // namespace game
