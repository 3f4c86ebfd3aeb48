/// The last three lines of the chat, which the city shows for a few seconds after each new one.
#pragma once

#include "game/foundation/Prelude.h"

#include <array>
#include <optional>

namespace engine {
class LayoutOwner;
class NineSlice;
} // namespace engine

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
    /// The shade that the lines lie on, as wide as the longest of them.
    NineSlice* m_miniNode = nullptr;
    std::array<ZRichLabelTTF*, 3> m_pChatLab{};
    /// By the device's clock; empty while no line is showing.
    std::optional<int> m_shownAt;
};

} // namespace game
