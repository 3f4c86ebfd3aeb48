/*
 * Reads the damage and merit from the extra data of the last battle result and puts them in a
 * message box.
 */
#include "game/modes/boss/ZMonsterRestore.h"

#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/modes/boss/ZMonsterMainWindow.h"

namespace game {

Ref<ZMonsterRestore> ZMonsterRestore::create(ZMonsterMainWindow* window) {
    // The raw pointer is wrapped in a counted reference, the form in which the restore parameter
    // is passed on.
    return make<ZMonsterRestore>(Ref<Object>(window));
}

void ZMonsterRestore::onRestore() {
    const DataView extra = ZUIHelper::lastResult().extra;
    ZMessageBox::show(text("ZBOSS_DMG_REWARD_SELF", extra["Hurt"].asInt(), extra["GongXun"].asInt()),
                      text("ZCOM_BOSS"));
}

} // namespace game
