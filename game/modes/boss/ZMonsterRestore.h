/// Tells the player, back from an attack's battle, the damage dealt and the merit earned.
#pragma once

#include "game/foundation/window/ZRestoreCenter.h"

namespace game {

class ZMonsterMainWindow;

class ZMonsterRestore : public ZRestoreData {
public:
    /// The window is the restore parameter, which keeps it alive through the battle.
    static Ref<ZMonsterRestore> create(ZMonsterMainWindow* window);
    using ZRestoreData::ZRestoreData;

    void onRestore() override;
};

} // namespace game
