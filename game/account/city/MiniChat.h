/// The last three lines of the chat, which the city shows for a few seconds after each new one.
#pragma once

#include "game/foundation/Prelude.h"

#include <array>
#include <optional>

namespace engine {
class LayoutOwner;
}

namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class MiniChat {
public:
    void bindTo(LayoutOwner& owner);
    const auto& getLabels() const { return m_pChatLab; }
    void showLines();
    void fadeIfStale();

private:
    std::array<ZRichLabelTTF*, 3> m_pChatLab{};
    /// By the device's clock; empty while no line is showing.
    std::optional<int> m_shownAt;
};

} // namespace game
