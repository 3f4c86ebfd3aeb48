/*
 * Holds what deck screens share: the leadership sum, the captions of locked slots and the row of
 * magic slots. `placeMagicSlot` has to be called for every slot before `showMagics`, which uses
 * the cells without a check. How many slots are open follows from the hero table at the player's
 * level.
 */
#include "game/battle/deck/DeckView.h"

#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "platform/render/Sprite.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr Point kMagicCellPlace{2, 2};
constexpr std::uint8_t kLockedOpacity = 128;

} // namespace

int leadershipOf(const ZUserBag& bag, const Uids& cards) {
    // The sum is kept in 64 bits and capped at the end: two cards of 2,000,000,000 give
    // 2,147,483,647 instead of overflowing. A uid that is not in the bag adds nothing.
    std::int64_t sum = 0;
    for (const int uid : cards) {
        const ZUserCard* card = bag.cardByUId(uid);
        sum += card ? card->getLeaded() : 0;
    }
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

// Finds the lowest level with exactly this many slots. If the table goes from three slots to five,
// asking for four gives an empty caption.
std::string unlockCaption(ZSelType type, int slotCount) {
    for (int level = 1; level <= ZHero::kMaxLevel; ++level) {
        const ZHero& hero = ZHero::forLevel(level);
        if ((type == ZSelType::Magics ? hero.magicSlots : hero.cardSlots) == slotCount) {
            return text("ZCFG_UNLOCK_LV", level);
        }
    }
    return {};
}

GuideHook nextGuideChat(int guide, int step) {
    return {guide, step, isGuidePassed(guide, step - 1), [step](GuideScript& script) { script.chat(step); }};
}

int DeckView::openedCardNum() const {
    return ZHero::forLevel(m_player->getLevel()).cardSlots;
}

int DeckView::openedMagicNum() const {
    return ZHero::forLevel(m_player->getLevel()).magicSlots;
}

std::string DeckView::lockCaption(ZSelType type, int slot) const {
    const int opened = type == ZSelType::Magics ? openedMagicNum() : openedCardNum();
    // With three slots open, slot 3 is the first closed one and gets the level that brings four
    // slots. The slots after it stay without a caption.
    return m_needLockInfo && slot == opened ? unlockCaption(type, slot + 1) : "";
}

void DeckView::MagicSlot::redraw() const {
    showFrame(*ground, cell->getKeyMagic() ? fmt::format("kppz_sutrabg{}.png", cell->key().race) : "kppz_sutrabg.png");
    cell->resetUI();
}

void DeckView::placeMagicSlot(int slot, Node& frame, Sprite& ground, ZMagicTouchedDelegate& delegate) {
    const Ref<ZMagicCell> cell = ZCellHelper::popCell<ZMagicCell>();
    cell->setTouchedDelegate(&delegate);
    cell->setPosition(kMagicCellPlace);
    ground.addChild(cell);
    // `at` throws for a slot outside the array.
    m_magicSlots.at(slot) = {&frame, &ground, cell};
}

void DeckView::showMagics() {
    const ZUserBag& bag = *m_player->getBag();
    const Uids magics = bag.getMagicsInCurrGroup();
    for (int index = 0; index < kDeckMagicSlots; ++index) {
        const MagicSlot& slot = m_magicSlots[index];
        const bool isFilled = index < std::ssize(magics);
        // A magic in the deck keeps its slot open whatever the level. With two slots open and
        // three magics, slot 2 is filled and unlocked, and slot 3 is locked.
        const bool isLocked = !isFilled && index >= openedMagicNum();
        slot.cell->setUserMagic(isFilled ? bag.magicByUId(magics[index]) : nullptr);
        slot.cell->setLock(isLocked);
        // The caption may also be set on a filled slot, but the cell shows it just while it is
        // locked.
        slot.cell->setLockInfo(lockCaption(ZSelType::Magics, index));
        // Comes after the setters, because it draws the frame and the cell from the values they
        // store.
        slot.redraw();
        for (const Ref<Node>& child : slot.frame->getChildren()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child.get())) {
                sprite->setOpacity(isLocked ? kLockedOpacity : 255);
            }
        }
    }
}

} // namespace game
