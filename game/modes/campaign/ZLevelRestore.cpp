/*
 * Decides what the player sees after a campaign battle. The stage window, kept as the restore
 * parameter, is either closed because its chapter is finished or redrawn for the stage just
 * fought. A defeat then adds a piece of advice, chosen by chapter and given once, whose button
 * leads to the screen that can help.
 */
#include "game/modes/campaign/ZLevelRestore.h"

#include "game/battle/BattleScreens.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZUserMap.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/tween/CallFunc.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/modes/campaign/ZLevelSelectWindow.h"

namespace game {

ZLevelRestore::ZLevelRestore(ZLevelSelectWindow* window, int mapId) : ZRestoreData(window), m_mapId(mapId) {}

void ZLevelRestore::onRestore() {
    auto* window = getRestoreParam<ZLevelSelectWindow>();
    if (!window) {
        return;
    }
    const int chapter = ZUserMap::mapIdToChapterIndex(m_mapId);
    const int level = ZUserMap::mapIdToLevelIndex(m_mapId);
    const bool isFirstDifficulty = ZUserMap::mapIdToDiffIndex(m_mapId) == 0;
    // Hidden stages do not count towards the end. With 8 stages, 1 of them hidden, the chapter
    // ends at level index 6, since 8 - 1 == 6 + 1.
    const bool endsChapter = ZUserMap::levelCount(chapter) - ZUserMap::hideLevelCount(chapter) == level + 1;

    // An earlier pass counts too, so replaying the last stage closes the window whatever the
    // result.
    if (isFirstDifficulty && endsChapter && ZUserMap::getInstance()->isMapIdPassed(m_mapId)) {
        window->dismissRootLayer(Fade::Yes);
    } else {
        // At a higher difficulty the level is handed over as well; at the first one the window
        // gets the chapter alone.
        window->setChapterIndex(chapter, isFirstDifficulty ? std::nullopt : std::optional(level));
        window->resetUI();
    }
    if (ZUIHelper::lastResult().isLost()) {
        adviseOnDefeat(chapter);
    }
}

void ZLevelRestore::adviseOnDefeat(int chapter) {
    // Sorted by lastChapter, because the search takes the first row that reaches the chapter.
    // Chapter 7 skips the row ending at 4 and takes the one ending at 9; from chapter 15 on there
    // is no row.
    static constexpr struct {
        int lastChapter;
        int setting;
        std::string_view text;
        std::string_view caption;
        void (ZLevelRestore::*follow)();
    } kAdvice[] = {
        {4, 46705, "ZLV_BAT_FAILD_TO_STRONG", "ZLV_TO_STRONG", &ZLevelRestore::onStrongOK},
        {9, 46710, "ZLV_BAT_FAILD_TO_SHOP", "ZLV_TO_SHOP", &ZLevelRestore::onShopOK},
        {14, 46715, "ZLV_BAT_FAILD_TO_REPLAY", "ZLV_TO_REPLAY", &ZLevelRestore::onReplayOK},
    };
    const auto* advice =
        std::ranges::find_if(kAdvice, [chapter](const auto& row) { return chapter <= row.lastChapter; });
    if (advice == std::end(kAdvice)) {
        return;
    }
    // The setting counts how often the advice was given, so a second defeat in the same range of
    // chapters stays silent.
    if (const int timesGiven = ZGameConfig::getIntValue(advice->setting); timesGiven < 1) {
        // Recorded before the box opens, so the advice counts as given even if the player declines
        // it.
        ZGameConfig::setConfig(advice->setting, timesGiven + 1);
        ZMessageBox::show(text(advice->text), {}, ZMessageBox::Buttons::Both, ZCallFuncT::create(this, advice->follow))
            ->setOkButonTitle(text(advice->caption));
    }
}

void ZLevelRestore::onStrongOK() {
    screens::open(screens::Strengthening);
}

void ZLevelRestore::onShopOK() {
    screens::openShop();
}

void ZLevelRestore::onReplayOK() {
    getRestoreParam<ZLevelSelectWindow>()->onLevelHelperClick();
}

} // namespace game
