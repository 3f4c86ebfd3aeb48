/*
 * Builds a toast for one achievement, puts it above the other windows and lets a single action
 * sequence bring it in, hold it and remove it.
 */
#include "game/account/achievements/ZAchieveMain.h"
#include "game/foundation/Openers.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/actions/Actions.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZAchieveTip> kRegistered;
const screens::Provider kShowsTip(screens::showAchievementTip, &ZAchieveTip::show);

/// Where the toast waits above the screen, and how long it stays.
constexpr Point kAbove{0, 60};
constexpr float kDelay = 0.5F;
constexpr float kSlideIn = 0.5F;
constexpr float kElasticPeriod = 1.0F;
constexpr float kStay = 3;
constexpr float kSlideOut = 0.3F;

} // namespace

ZAchieveTip::ZAchieveTip() {
    bind("m_pAchieveName", m_pAchieveName);
    bind("m_pAchieveNew", m_pAchieveNew);
    load("AchieveTip.ccbi");
}

void ZAchieveTip::init() {
    ZWindow::init();
    // Touches go through to the windows below.
    setTouchEnabled(false);
}

void ZAchieveTip::show(int id) {
    const Ref<ZAchieveTip> tip = build<ZAchieveTip>();
    tip->initWithId(id);
    ZUIHelper::addToTopMost(tip);
}

void ZAchieveTip::initWithId(int id) {
    // An id that the table lacks leaves the label as the layout made it.
    if (const ZAchieve* achievement = ZAchieve::achieves.find(id)) {
        m_pAchieveName->setString(achievement->name);
    }
}

void ZAchieveTip::onEnter() {
    ZWindow::onEnter();
    // Entering the scene a second time must not move the toast back up and start a second
    // sequence.
    if (m_entered) {
        return;
    }
    m_entered = true;
    setPosition(kAbove);
    // Drops from (0, 60) to the origin, waits, then moves up by the same 60 and removes itself,
    // about 4.3 seconds in all.
    runAction(act::sequence(act::delay(kDelay), act::elasticOut(act::moveTo(kSlideIn, {}), kElasticPeriod),
                            act::delay(kStay), act::moveBy(kSlideOut, kAbove), act::removeSelf()));
}

} // namespace game
