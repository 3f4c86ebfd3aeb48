/*
 * Gray is the luma of the old colour in all three channels: pure red (255, 0, 0) becomes (76, 76,
 * 76) until the saved colour returns.
 */
#include "game/foundation/widgets/ZRichLabelTTF2.h"

namespace game {

void ZRichLabelTTF2::setBlack(bool black) {
    if (std::exchange(m_black, black) == black) {
        return;
    }
    if (black) {
        m_savedColor = getColor();
        const auto gray =
            static_cast<std::uint8_t>(m_savedColor.r * 0.299 + m_savedColor.g * 0.587 + m_savedColor.b * 0.114);
        setColor({gray, gray, gray});
    } else {
        setColor(m_savedColor);
    }
}

} // namespace game
