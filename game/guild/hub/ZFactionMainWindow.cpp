/*
 * Runs the guild's main screen: it requests the guild's data, keeps the shared status up to date
 * and leads to the buildings and the other guild windows. init shows an empty state, onPresented
 * posts the request, and the observed replies pass through notifyActionMsg into ZFaction, from
 * which resetUI redraws. The windows opened from here read that same status, so this screen's
 * handlers must stay registered ahead of theirs. A building's lock and its tap are decided by the
 * same test on the guild's technologies.
 */
#include "game/guild/hub/ZFactionMainWindow.h"

#include "game/foundation/config/GuildTables.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/ZEffectHelper.h"
#include "game/guild/GuildActions.h"
#include "game/guild/GuildScreens.h"
#include "game/guild/fortune/ZFactionFortuneWindow.h"
#include "game/guild/hub/ZFactionHeadWindow.h"
#include "game/guild/log/ZFactionEventWindow.h"
#include "game/guild/members/ZFactionMemWindow.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "game/guild/office/ZFactionGranWindow.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollView.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

const Registered<ZFactionMainWindow> kRegistered;

constexpr std::string_view kHubAnimation = "game/ui_mp.chr";
constexpr std::string_view kLockAnimation = "game/effect_zhucheng.chr";
constexpr float kLockScale = 0.65F;
// The technology whose level and experience this screen shows as the guild's own.
constexpr int kHallTech = 101;
constexpr float kMarqueeSpeed = 30;
constexpr float kMarqueeGap = 50;
constexpr float kBarStart = 80;

/// Every reply that may carry the guild's blocks, its own and those of the screens above it.
constexpr std::array kObserved{
    GuildAction::Info,         GuildAction::ListMembers, GuildAction::ChangeSettings, GuildAction::Kick,
    GuildAction::Reject,       GuildAction::Accept,      GuildAction::Appoint,        GuildAction::ClearAppointCooldown,
    GuildAction::GuardianInfo, GuildAction::OfficeInfo,  GuildAction::Donate,         GuildAction::ShopList,
    GuildAction::ShopExchange, GuildAction::FortuneList, GuildAction::FortuneCollect, GuildAction::Refresh,
    GuildAction::BowlDraw,
};

// Wraps present in a plain void() function, the type that onBuilding takes, so that a window can
// be named as a building's target.
template <class Window>
void open() {
    present<Window>();
}

} // namespace

ZFactionMainWindow::ZFactionMainWindow() {
    bind("m_pFcName", m_pFcName);
    bind("m_pFcLevel", m_pFcLevel);
    bind("m_pFcExp", m_pFcExp);
    bind("m_pFcExpLine", m_pFcExpLine);
    bind("m_pFcMemCount", m_pFcMemCount);
    bind("m_pFcMaterial", m_pFcMaterial);
    bind("m_pFcNotice", m_pFcNotice);
    bind("m_pMyPoint", m_pMyPoint);
    bind("m_pBtnHead", m_pBtnHead);
    bind("m_pAskMark", m_pAskMark);
    bindByTag("m_pBtnBuilding", m_pBtnBuilding, building::kHall);
    bindByTag("m_pUnlockLabel", m_pUnlockLabel, building::kHall, Presence::Optional);
    bind("m_pNotifScroll", m_pNotifScroll);
    bind("m_pNotifLabel", m_pNotifLabel);
    bind("m_pAnimaNode", m_pAnimaNode);
    bind("m_pBarNode", m_pBarNode);

    on("onFcEventBookClick", [] {
        playButtonSound();
        present<ZFactionEventWindow>();
    });
    on("onFcMemberInfoClick", [] {
        playButtonSound();
        present<ZFactionMemWindow>();
    });
    on("onFcHeadClick", [] {
        playButtonSound();
        present<ZFactionHeadWindow>();
    });
    on("onFcActityClick", [] {
        playButtonSound();
        screens::open(screens::GuildLeague);
    });
    on("onFcRankListClick", [] {
        playButtonSound();
        screens::open(screens::GuildRankings);
    });
    // onBuilding takes a bare function pointer, so the lambdas passed to it here and below must
    // not capture anything.
    on("onFcJunJiChuClick", [this] { onBuilding(building::kOffice, &open<ZFactionGranWindow>); });
    on("onFcDaDianClick", [this] { onBuilding(building::kHall, [] { screens::open(screens::GuildHall); }); });
    on("onFcTongKouClick", [this] { onBuilding(building::kGuardians, [] { screens::open(screens::Guardians); }); });
    on("onLongXueClick", [this] { onBuilding(building::kCaves, [] { screens::open(screens::Caves); }); });
    on("onShangDianClick", [this] { onBuilding(building::kShop, [] { screens::open(screens::GuildShop); }); });
    on("onFuYuanGeClick", [this] { onBuilding(building::kFortune, &open<ZFactionFortuneWindow>); });
    on("onFcLingtaClick",
       [this] { onBuilding(building::kTower, [] { ZMessageBox::show(text("ZMP_LT_NOPEN"), text("ZCOM_MENPAI")); }); });
    on("onFcNoticeClick", [] {});
    load("FactionMainWindow.ccbi", {"ui/cardstrong960.plist", "ui/faction960.plist"});

    // Registered before any screen above, so that each of them finds the status read when it hears the same reply.
    for (const GuildAction action : kObserved) {
        onSuccess(action, &ZFactionMainWindow::notifyActionMsg);
    }
    observe(kUserInfoChanged, [this](Object* userInfo) { notifyUserInfo(DataView(userInfo)); });
}

// Releases the animation that init played under this name.
ZFactionMainWindow::~ZFactionMainWindow() {
    ZEffectHelper::destroyEffect(kHubAnimation);
}

void ZFactionMainWindow::init() {
    ZWindow::init();
    // The guild's figures are unknown until a reply has been read, so the labels are emptied and
    // the notice, the emblem button and the request mark stay hidden. resetUI brings them back.
    for (Label* label : {m_pFcLevel, m_pFcMemCount, m_pFcMaterial, m_pFcExp, m_pMyPoint}) {
        label->setString({});
    }
    m_pFcNotice->getParent()->setVisible(false);
    m_pBtnHead->setVisible(false);
    m_pAskMark->getParent()->setVisible(false);

    // The strip shows the notice that the status holds now: on the first visit after the start, none yet.
    Ref<Label> strip = m_pNotifLabel;
    strip->removeFromParent();
    m_pNotifScroll->setContainer(make<Node>());
    m_pNotifScroll->setTouchEnabled(false);
    // Starts at the right edge of the view, so that the text enters from there while the offset
    // falls from 0.
    strip->setPosition({m_pNotifScroll->getViewSize().width, strip->getPosition().y});
    m_pNotifScroll->getContainer()->addChild(strip);
    strip->setString(ZFactionHelper::replaceln(ZFaction::getFcInfo()->notice));

    ZEffectHelper(kHubAnimation).playAnima("mp_all", m_pAnimaNode, {});
    // The bar starts 80 units up, waits 0.2 seconds and takes another 0.2 to reach its place.
    m_pBarNode->setPosition({0, kBarStart});
    m_pBarNode->runAction(act::sequence(act::delay(0.2F), act::easeIn(act::moveTo(0.2F, {0, 0}), 0.5F)));
    // Starts the calls to update, without which the strip would stand still.
    scheduleUpdate();
}

void ZFactionMainWindow::onPresented() {
    post(GuildAction::Info);
}

// Moves the strip left by 30 units a second, whatever the frame rate. Once it has covered the
// text's width, the view's width and the gap, it starts over: a text of 200 in a view of 300 wraps
// after 550 units, a little over 18 seconds. The width is read on each call, so a new text needs
// no further setup.
void ZFactionMainWindow::update(float dt) {
    Point offset = m_pNotifScroll->getContentOffset();
    offset.x -= kMarqueeSpeed * dt;
    if (std::abs(offset.x) >
        m_pNotifLabel->getContentSize().width + m_pNotifScroll->getViewSize().width + kMarqueeGap) {
        offset.x = 0;
    }
    m_pNotifScroll->setContentOffset(offset);
}

// Redraws only when readReply returns true; otherwise the screen keeps what it shows.
void ZFactionMainWindow::notifyActionMsg(DataView reply) {
    if (ZFaction::readReply(reply)) {
        resetUI();
    }
}

// A nonzero CLC makes the screen ask for fresh guild data. The new values arrive with the reply to
// Refresh, which is among the observed actions, so nothing is redrawn here.
void ZFactionMainWindow::notifyUserInfo(DataView userInfo) {
    if (userInfo["CLC"].asInt() != 0) {
        post(GuildAction::Refresh);
    }
}

// Redraws from the status alone and may run any number of times. The three records are
// dereferenced without a test, so the status must be able to supply them whenever this runs.
void ZFactionMainWindow::resetUI() {
    const _tFcItemInfo& clan = *ZFaction::getFcInfo();
    const _tFcDetailInfo& box = *ZFaction::getBoxInfo();
    const _tFcMemInfo& mine = *ZFaction::getMyInfo();

    m_pFcNotice->getParent()->setVisible(true);
    // The mark disappears with the last open request instead of showing a 0.
    m_pAskMark->getParent()->setVisible(box.askNum > 0);
    showNumber(*m_pAskMark, box.askNum);
    m_pFcName->setString(clan.name);
    m_pFcMemCount->setString(fmt::format("{}/{}", box.curNum, box.maxNum));
    showNumber(*m_pFcMaterial, box.material);
    m_pFcNotice->setString(ZFactionHelper::replaceln(clan.notice));
    showNumber(*m_pMyPoint, mine.point);

    // Without the hall the guild has no level to show.
    const _tFcTechInfo* hall = ZFaction::getTechInfoByID(kHallTech);
    m_pFcLevel->setString(hall ? fmt::format("Lv{}", hall->lv) : std::string());
    m_pFcExp->setString(hall ? hall->getExpStr() : std::string());
    m_pFcExpLine->setPercentage(hall ? hall->getExpPre() : 0);

    // Only the guild's head gets the button to the settings, and it goes again if a later reply
    // gives the player another job.
    m_pBtnHead->setVisible(mine.job == job::kHead);
    for (int tag = building::kHall; tag <= building::kCount; ++tag) {
        showBuilding(tag, ZFactionHelper::isBuildingOpen(tag, *ZFaction::getTechInfo()));
    }
}

// Shows one building as open or locked. The lock is a child of the button under a fixed tag, and
// that child is the only record of the state: a second redraw of a closed building finds it and
// adds no other, and opening the building removes it.
void ZFactionMainWindow::showBuilding(int tag, bool isOpen) {
    Button* button = m_pBtnBuilding[static_cast<std::size_t>(tag - building::kHall)];
    Label* lockText = m_pUnlockLabel[static_cast<std::size_t>(tag - building::kHall)];
    const ZFcBuilding& row = ZFcBuilding::buildings[tag];
    if (isOpen) {
        button->removeChildByTag(glow::kLockTag);
    } else if (!button->childByTag(glow::kLockTag)) {
        // The animation may yield no node, in which case the button goes without a lock and the
        // next redraw tries again.
        if (Node* lock =
                ZEffectHelper(kLockAnimation)
                    .playAnimaByTag(row.lockAnimation, button, button->getContentSize().center(), glow::kLockTag)) {
            lock->setScale(kLockScale);
        }
    }
    // These labels are bound as optional, so a building may have none.
    if (lockText) {
        lockText->setString(isOpen ? std::string() : row.lockText);
    }
}

void ZFactionMainWindow::onBuilding(int tag, void (*openBuilding)()) {
    playButtonSound();
    // Tested at the tap against the current status, not against the lock on the button. For a
    // closed building the tap plays its sound and does nothing more.
    if (ZFactionHelper::isBuildingOpen(tag, *ZFaction::getTechInfo())) {
        openBuilding();
    }
}

} // namespace game
