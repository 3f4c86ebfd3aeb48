/*
 * Keeps a small table of screen shapes sorted by ratio and picks the one closest to the window's.
 * The choice is remembered as a pointer to a slot of the table, and adding a record can shift the
 * others, so all records belong in before the first call of `currentScreenData`.
 */
#include "Classes/app/ScreenData.h"

#include "Classes/app/ZApplication.h"
#include "platform/core/Singleton.h"
#include "platform/scene/Director.h"

#include <algorithm>
#include <array>

namespace zolta {
namespace {

constexpr int kTabletWidth = 1024;

struct ScreenTable {
    std::array<ZSCREENDATA, 8> records; ///< The first `count`, by rising ratio.
    std::size_t count = 0;
    ZSCREENDATA* current = nullptr;
    bool noHDResource = false;

    // Neighbours are divided at the middle of their ratios, from the tallest down. With 1.3, 1.5
    // and 1.8 the limits are 1.65 and 1.4, so 1.6 gives the record of 1.5. An empty table gives
    // its blank first record.
    ZSCREENDATA* nearestTo(float ratio) {
        for (std::size_t end = count; end > 1; --end) {
            if (ratio > (records[end - 1].ratio + records[end - 2].ratio) / 2) {
                return &records[end - 1];
            }
        }
        return records.data();
    }
};

ScreenTable& table() {
    return engine::immortal<ScreenTable>();
}

float ratioOf(engine::Size size) {
    return size.width != 0 ? size.height / size.width : 0;
}

} // namespace

void addSupportedScreenData(int width, int height, std::string_view name, float scale) {
    auto& records = table().records;
    if (table().count == records.size()) {
        return;
    }
    ZSCREENDATA record;
    record.width = static_cast<std::int16_t>(width);
    record.height = static_cast<std::int16_t>(height);
    record.ratio = ratioOf(record.size());
    record.name = name;
    record.scale = scale;

    const auto end = records.begin() + table().count++;
    // Finds the first greater ratio, so equal ones keep the order in which they were added.
    const auto place =
        std::find_if(records.begin(), end, [&](const ZSCREENDATA& other) { return other.ratio > record.ratio; });
    std::move_backward(place, end, end + 1);
    *place = std::move(record);
}

ZSCREENDATA* currentScreenData(bool reset) {
    ScreenTable& screens = table();
    if (reset || !screens.current) {
        screens.current = screens.nearestTo(ratioOf(engine::director().getWindowSize()));
        const ZApplication* application = ZApplication::getInstance();
        // The width is that of the chosen record, not of the window. The flag is only ever raised:
        // a later reset does not clear it.
        if (application && application->getRetinaScreen() && screens.current->width >= kTabletWidth) {
            screens.noHDResource = true;
        }
    }
    return screens.current;
}

bool noHDResource() {
    return table().noHDResource;
}

std::string getUILayout(std::string_view name, ZSCREENDATA** record) {
    if (record) {
        *record = currentScreenData();
    }
    return std::string(name);
}

} // namespace zolta
