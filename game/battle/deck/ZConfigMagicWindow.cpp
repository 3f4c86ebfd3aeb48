/*
 * Reuses the card editor with magics as the listed kind, and replaces its check before saving.
 */
#include "game/battle/deck/ZConfigMagicWindow.h"

#include "game/foundation/text/ZLocalString.h"

#include <set>

namespace game {
namespace {

const Registered<ZConfigMagicWindow> kRegistered;

} // namespace

Ref<ZConfigMagicWindow> ZConfigMagicWindow::create() {
    Ref<ZConfigMagicWindow> editor = build<ZConfigMagicWindow>();
    editor->resetUI(true);
    return editor;
}

void ZConfigMagicWindow::init() {
    ZConfigCardWindow::init();
    adjustSelectForMagic();
}

void ZConfigMagicWindow::onSaveClick() {
    playButtonSound();
    // Compares the ids of the magics, not their uids: two copies with uids 7 and 9 but the same id
    // are refused.
    std::set<int> magicIds;
    for (const int uid : getConfigingUIds()) {
        if (const ZUserObject* magic = findObject(uid); magic && !magicIds.insert(magic->key().id).second) {
            messageBox(text("ZCFG_NSAME_MAGIC_TIP"));
            return;
        }
    }
    save();
}

} // namespace game
