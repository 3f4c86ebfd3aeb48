/// What the city's guild building opens: it asks whether the player is in a guild, and gives way to the hub or to
/// the window that joins or founds one.
#pragma once

#include "game/foundation/window/ZWindow.h"

namespace game {

class ZFactionStartWindow : public ZWindow {
public:
    explicit ZFactionStartWindow(std::string_view layout = "FactionStartWnd.ccbi");

    void onPresented() override;

private:
    void notifyFactionMsg(DataView reply);
};

} // namespace game
