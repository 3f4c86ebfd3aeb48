/*
 * Actions that turn progress into a label's number, a label's colour or a bar's colour. The two
 * label actions count between stored whole numbers with the same helper, so a text and its colour
 * stay in step when they run together with the same ends and duration. The bar action stores no
 * amounts and reads the bar's present percentage instead. A target of the wrong type is passed
 * over without effect.
 */
#include "game/foundation/tween/GaugeActions.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

namespace game {
namespace {

constexpr Color kFull{115, 204, 0};
constexpr Color kHalf{234, 209, 0};
constexpr Color kLow{234, 44, 0};
constexpr Color kCyan{0, 255, 255};

// Doubles hold every int exactly, so a progress of 1 gives exactly the end value. Clamping the
// progress keeps the result between the two ends.
int between(int from, int to, float t) {
    return toInt(std::lerp(static_cast<double>(from), static_cast<double>(to), std::clamp<double>(t, 0, 1)));
}

Color between(Color from, Color to, float t) {
    // The helper stays between two channel values, so the narrowing cannot wrap around.
    const auto channel = [t](int a, int b) { return static_cast<std::uint8_t>(between(a, b, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

} // namespace

void ZLabelChangel::update(float progress) {
    if (auto* label = dynamic_cast<Label*>(getTarget())) {
        label->setString(formatChecked(m_format, between(m_from, m_to, progress)));
    }
}

void ZLabelColorAction::update(float progress) {
    auto* label = dynamic_cast<Colorable*>(getTarget());
    // A maximum of 0 gives a ratio of 0, which avoids the division and leaves the colour as it
    // was.
    const double ratio = m_max != 0 ? static_cast<double>(between(m_from, m_to, progress)) / m_max : 0;
    if (label && ratio > 0.000001) {
        // Each limit belongs to the lower band: 20 of 100 is red, 50 is yellow, 100 is white and
        // 101 is cyan.
        label->setColor(ratio <= 0.2   ? colors::kRed
                        : ratio <= 0.5 ? colors::kYellow
                        : ratio <= 1   ? colors::kWhite
                                       : kCyan);
    }
}

void ZLineColorAction::setColor(ProgressTimer* bar) {
    if (!bar || !bar->getSprite()) {
        return;
    }
    const float p = bar->getPercentage() / 100;
    // In the upper half the mix runs from kFull at 100 percent to kHalf just above 50, so 75
    // percent lies midway between them.
    bar->getSprite()->setColor(p > 0.5F   ? between(kFull, kHalf, 1 - 2 * (p - 0.5F))
                               : p > 0.2F ? between(kHalf, kLow, 1 - 2 * p)
                                          : kLow);
    // Just short of full, as `progressTo` starts a full bar again from nothing.
    bar->setPercentage(bar->getPercentage() - 0.00001F);
}

void ZLineColorAction::update(float) {
    setColor(dynamic_cast<ProgressTimer*>(getTarget()));
}

} // namespace game
