/*
 * Measures typed text by display width rather than by bytes, then applies the limits and the bad
 * word check, which runs last and only on text that fits.
 */
#include "game/guild/model/TextChecks.h"

#include "game/foundation/manager/CrossDelegate.h"

namespace game::guild {
namespace {

constexpr int kNameMin = 4;
constexpr int kNameMax = 12;

/// Ideographs and the other characters of two or three bytes are twice as wide as a Latin letter.
int displayWidth(std::string_view text) {
    int width = 0;
    for (std::size_t index = 0; index < text.size();) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte < 0x80) {
            width += 1;
            index += 1;
        } else if ((byte & 0x20) == 0) {
            width += 2;
            index += 2;
        } else if ((byte & 0x10) == 0) {
            width += 2;
            index += 3;
        } else if ((byte & 0x08) == 0) {
            width += 1;
            index += 4;
        } else {
            index += 1;
        }
    }
    return width;
}

} // namespace

bool checkName(std::string_view name) {
    return checkText(name, kNameMin, kNameMax);
}

bool checkText(std::string_view text, int minWidth, int maxWidth) {
    const int width = displayWidth(text);
    return (!text.empty() || minWidth == 0) && width >= minWidth && width <= maxWidth && CrossDelegate::CheckBadWord(text);
}

} // namespace game::guild
