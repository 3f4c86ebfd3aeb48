/*
 * Builds the calendar by copying a few template nodes of the layout, one set per day, and moves a
 * mark to the current day. The constructor loads the layout and adds an empty batch node, show
 * fills both through initWithCurrIndex, and the mark starts to move when the dialog enters a
 * window. Days count from 0 throughout and gain 1 only in the printed date. The day must be set
 * before the dialog is presented, since didMoveToWindow reads m_today.
 */
#include "game/account/checkin/ZCheckinWindow.h"

#include "Classes/resources/ZSourceCache.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/config/Table.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZCheckinWindow> kRegistered;
const screens::Provider kShowsCheckIn(screens::showCheckIn, &ZCheckinWindow::show);

/// A day's place is its template's, moved by these for each column and row.
constexpr float kColumnStep = 45;
constexpr float kRowStep = -30;
constexpr Point kFirstMark{105, 206};
constexpr float kDimmed = 70;
constexpr float kMarkSlide = 0.3F;
constexpr std::string_view kNoIcon = "base_reward.png";

// Day 9, for example, lies in row 9 / 7 = 1 and column 9 % 7 = 2, which gives the offset {90,
// -30}. Rows go down, hence the negative step.
Point offsetOf(int day) {
    const int row = day / ZCheckinWindow::kColumns;
    const int column = day % ZCheckinWindow::kColumns;
    return {kColumnStep * static_cast<float>(column), kRowStep * static_cast<float>(row)};
}

/// Only a prop's icon is a frame of the sheets; cards, magics and fragments name picture files and show the common one,
/// as does a prop whose frame no sheet holds.
SpriteFrame* iconOf(int itemId) {
    if (ZGameConfig::getItemType(itemId) == ItemType::Prop) {
        if (const std::string icon = ZGameConfig::getItemIcon(itemId); !isNone(icon)) {
            // A frame that is not found falls through to the common icon below, as does a prop
            // without an icon name.
            if (SpriteFrame* frame = ZSourceCache::getInstance()->findSpriteFrame(icon)) {
                return frame;
            }
        }
    }
    return ZPlistManager::getInstance()->spriteFrameWithName(kNoIcon);
}

// Takes over the template's scale, anchor and place, but not its opacity or visibility, so a copy
// starts with a new sprite's defaults for these.
Ref<Sprite> copyOf(const Sprite& look, SpriteFrame* frame, Point offset) {
    auto sprite = make<Sprite>();
    sprite->setFrame(frame);
    sprite->setScale(look.getScaleX(), look.getScaleY());
    sprite->setAnchor(look.getAnchor());
    sprite->setPosition(look.getPosition() + offset);
    return sprite;
}

} // namespace

ZCheckinWindow::ZCheckinWindow() {
    // The names are bound before load, which fills the members from the layout; the lines after it
    // already dereference them.
    bind("m_pParent", m_pParent);
    bind("m_pReward", m_pReward);
    bind("m_pDate", m_pDate);
    bind("m_pline", m_pline);
    bind("m_pBtnOk", m_pBtnOk);
    bind("m_pMark", m_pMark);
    on("onOkClick", [this] {
        playButtonSound();
        dismissRootLayer(Fade::Yes);
    });
    load("CheckIn.ccbi");
    m_pBtnOk->setTouchPriority(priority::kBoxButton);
    setTouchPriority(priority::kBox);
    auto batch = make<Node>();
    // The plain pointer is taken before the move hands the node over to m_pParent, which keeps it
    // alive from then on.
    m_pBatch = batch.get();
    m_pParent->addChild(std::move(batch));
}

void ZCheckinWindow::show(int today) {
    const Ref<ZCheckinWindow> window = build<ZCheckinWindow>();
    window->initWithCurrIndex(today);
    window->presentRootLayer(Fade::Yes);
}

Point ZCheckinWindow::markPlace(int day) {
    // A day below 0 counts as the first one, so -1 puts the mark at {105, 206}; day 9 puts it at
    // {195, 176}. There is no upper limit here.
    return kFirstMark + offsetOf(std::max(day, 0));
}

void ZCheckinWindow::initWithCurrIndex(int today) {
    m_today = today;
    for (int day = 0; day < kDays; ++day) {
        const Point offset = offsetOf(day);
        // A day without a record gets neither icon nor date, but its separator is still drawn, so
        // the grid keeps its shape.
        if (const ZCheckInConfig* record = ZCheckInConfig::checkinList.find(day)) {
            Ref<Sprite> icon = copyOf(*m_pReward, iconOf(record->item), offset);
            // Today and the days before it keep full opacity. With today at -1 all the icons are
            // dimmed.
            if (day > today) {
                icon->setOpacity(kDimmed);
            }
            m_pBatch->addChild(std::move(icon));
            auto date = make<Label>(fmt::format("{}", day + 1), m_pDate->getFontName(), m_pDate->getFontSize());
            date->setColor(m_pDate->getColor());
            date->setAnchor(m_pDate->getAnchor());
            date->setPosition(m_pDate->getPosition() + offset);
            m_pParent->addChild(std::move(date));
        }
        // A separator stands to the right of its day, so the last column, days 6, 13, 20 and 27,
        // has none.
        if (day % kColumns != kColumns - 1) {
            m_pBatch->addChild(
                copyOf(*m_pline, ZPlistManager::getInstance()->spriteFrameWithName("base_line2.png"), offset));
        }
    }
}

void ZCheckinWindow::didMoveToWindow(Node* window) {
    ZDialog::didMoveToWindow(window);
    // The call also comes with null, when the dialog leaves its window; there is nothing to
    // animate then.
    if (!window) {
        return;
    }
    m_pMark->setVisible(true);
    // Both actions take the same 0.3 seconds, so the mark reaches its normal size just as it
    // arrives at the day.
    m_pMark->runAction(act::parallel(act::scaleTo(kMarkSlide, 1), act::moveTo(kMarkSlide, markPlace(m_today))));
}

} // namespace game
