/*
 * Leads a level-up box through its title, the stat gains, the new slots and a newly opened
 * building. The title gives way to the stats by itself; after that the box waits for taps, and a
 * stage with nothing to tell is passed over within the same tap. The gains are differences between
 * neighbouring rows of the hero table.
 */
#include "game/foundation/dialogs/ZPlayerLevelUp.h"

#include "game/foundation/Hooks.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/actions/Actions.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const hooks::Answer kShowing(hooks::showLevelUp, [](int level) { ZPlayerLevelUp::show(level); });

const Registered<ZPlayerLevelUp> kRegistered(2);

struct SlotKind {
    int ZHero::*column;
    std::string_view textKey;
    int mark;
};

constexpr std::array<SlotKind, 3> kSlotKinds{{
    {&ZHero::cardSlots, "ZPLAYER_LVUP_ADDED_3", settings::kNewCardSlot},
    {&ZHero::magicSlots, "ZPLAYER_LVUP_ADDED_4", settings::kNewMagicSlot},
    {&ZHero::decks, "ZPLAYER_LVUP_ADDED_5", settings::kNewDeck},
}};

// One operand is widened to 64 bits, so the subtraction itself can't overflow. With 20 in the
// column at level 9 and 23 at level 10, level 10 gives 3.
int increaseAt(int level, int ZHero::*column) {
    return engine::toInt(std::int64_t{ZHero::forLevel(level).*column} - ZHero::forLevel(level - 1).*column);
}

} // namespace

ZPlayerLevelUp::ZPlayerLevelUp(int level) : ZMessageBox(""), m_level(level) {
    bind("m_pTitle", m_pTitle);
    bind("m_pLabel", m_pLabel);
    bind("m_pActive", m_pActive);
    load("PlayerLevelUp.ccbi");
    m_mode = Mode::WhenFree;
    m_waitsForFree = true;
    setTouchPriority(priority::kBox);

    m_pLabel->setString("");
    m_pActive->setString("");
    m_pTitle->setString(text("ZPLAYER_LVUP", level));
    m_pTitle->setScale(5);
    m_pTitle->runAction(act::sequence(act::scaleTo(0.2F, 1), act::after(0.1F, [this] { showStats(); })));
}

ZPlayerLevelUp* ZPlayerLevelUp::show(int level) {
    const auto box = build<ZPlayerLevelUp>(level);
    box->present();
    return box;
}

bool ZPlayerLevelUp::touchBegan(const Touch&) {
    if (m_stage == Stage::Title) {
        // `showSlots` and `showBuilding` leave the stage alone when they return false, so one tap
        // may try both. From Stats without new slots it goes straight to the building; without a
        // building either, the box slides away.
        showStats();
    } else if (!(m_stage < Stage::Slots && showSlots()) && !(m_stage < Stage::Building && showBuilding())) {
        hide();
    }
    return true;
}

void ZPlayerLevelUp::showStats() {
    m_pActive->setString(text("ZPLAYER_LVUP_ADDED_2", ZHero::forLevel(m_level).allowance));
    showStage(Stage::Stats,
              text("ZPLAYER_LVUP_ADDED_1", increaseAt(m_level, &ZHero::leadership), increaseAt(m_level, &ZHero::hp)));
}

bool ZPlayerLevelUp::showSlots() {
    // Hidden before the gains are known, so the allowance line is also gone when the building
    // stage follows directly.
    m_pActive->setVisible(false);
    std::string lines;
    for (const SlotKind& kind : kSlotKinds) {
        if (const int gained = increaseAt(m_level, kind.column); gained > 0) {
            lines += text(kind.textKey, gained);
            ZGameConfig::setConfig(kind.mark, 1);
        }
    }
    if (lines.empty()) {
        return false;
    }
    ZGameConfig::setConfig(settings::kDeckButtonMark, 1);
    lines.pop_back(); // Each of the texts ends with its separator.
    showStage(Stage::Slots, lines);
    return true;
}

bool ZPlayerLevelUp::showBuilding() {
    const int id = ZHero::forLevel(m_level).unlockedFunction;
    if (id < 1) {
        return false;
    }
    // The mark is set even if the building table lacks this id; the message then falls back to one
    // without a name.
    ZGameConfig::setConfig(engine::toInt(std::int64_t{settings::kNewMarkBase} + id), 1);
    const ZBuilding* building = ZBuilding::buildings.find(id);
    showStage(Stage::Building, building ? text("ZPLAYER_LVUP_ADDED_6", building->name) : text("ZPLAYER_LVUP_ADDED_7"));
    return true;
}

void ZPlayerLevelUp::showStage(Stage stage, std::string_view message) {
    m_stage = stage;
    ZUIHelper::playUIEffect("ui_yxsj", getLayoutRoot());
    m_pLabel->setString(message);
    // A tap can come while the last text is still sliding in. Without the stop, that older move
    // would pull against the new one.
    m_pLabel->stopAllActions();
    m_pLabel->setPositionX(300);
    m_pLabel->runAction(act::moveTo(0.2F, {0, 0}));
}

} // namespace game
