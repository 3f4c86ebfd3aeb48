/*
 * Draws a reward into a slot that may be used again and again, and asks for a price until it is
 * accepted once.
 */
#include "game/shop/events/EventParts.h"

#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/text/Label.h"

namespace game {
namespace {

constexpr float kIconSide = 40;
constexpr float kCellScale = 0.6F;

} // namespace

void showRewardSlot(ZRichSprite* slot, int itemId, bool isPlain) {
    if (!slot) {
        return;
    }
    slot->removeAllChildren();
    if (isPlain) {
        showItemIcon(slot, itemId, kIconSide);
        // Without a texture for the item, the slot falls back to the blank frame.
        if (!slot->getTexture()) {
            showFrame(*slot, "normal_alpha_hd.png");
        }
        return;
    }
    showFrame(*slot, "normal_alpha_hd.png");
    // The cell's scale multiplies with the slot's, so a slot left at 0.5 would shrink the cell to
    // 0.3.
    slot->setScale(1);
    auto* cell = ZHandBookCell::create();
    cell->setAnchor({0.5F, 0.5F});
    cell->setScale(kCellScale);
    cell->setEnableDefaultClick(true);
    cell->setInfo(itemId, true, true);
    cell->resetUI();
    cell->getNameLabel()->setVisible(false);
    slot->addChild(cell);
}

void AskOnce::ask(Trackable* asker, const std::string& question, const std::string& title,
                  std::function<void()> proceed) {
    if (m_accepted) {
        proceed();
        return;
    }
    // A refusal leaves the flag unset, so the next call asks again. The callback uses this object,
    // which must still exist when the answer comes.
    ZMessageBox::confirm(asker, question, title, [this, proceed = std::move(proceed)] {
        m_accepted = true;
        proceed();
    });
}

} // namespace game
