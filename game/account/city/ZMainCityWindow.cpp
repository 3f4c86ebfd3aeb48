/*
 * Sets up the city, joins its header, notice strip and small chat to one layout, and handles
 * entering, leaving and login. The constructor binds names and then loads the layout, which fills
 * the maps of buttons and animation holders by tag; the other methods find their nodes through
 * these maps. After init, update drives the chat and the notices each frame, while a timer looks
 * at the assistant. On entering, the city starts a lesson of the guide if one is due. Login sets
 * up the device's reminders and may bring up the check-in calendar.
 */
#include "game/account/city/ZMainCityWindow.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/account/AccountScreens.h"
#include "game/common/ZActiveData.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZChatMiniHelper.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZEffectHelper.h"
#include "game/foundation/widgets/ZRichButton.h"
#include "game/foundation/window/Build.h"
#include "platform/controls/ScrollView.h"

#include <cmath>

namespace game {
namespace {

const Registered<ZMainCityWindow> kRegistered;

// The screen is registered as a function that builds it, so the code that asks for the city needs
// no knowledge of this class.
const screens::Provider kCreatesMainCity(screens::createMainCity,
                                         []() -> Ref<ZWindow> { return build<ZMainCityWindow>(); });
const screens::Provider kKnowsChristmas(screens::isChristmasDay, &ZMainCityWindow::isChristmasDay);
const screens::Provider kKnowsNewYear(screens::isNewYearDay, &ZMainCityWindow::isNewYearDay);

// The three views of the scenery, as shares of the way from its left end to its right end.
constexpr float kLeft = 0;
constexpr float kCentre = 0.5F;
constexpr float kRight = 1;

constexpr int kSkyHolder = 0;
constexpr int kAboveScenery = ScrollView::kTouchPriority - 1;
constexpr float kAssistCheckSeconds = 3;
constexpr float kCheckInDelay = 0.4F;
constexpr int kFeastHours[] = {12, 18};

// Walks the whole tree below the node and outlines the title of each rich button that has a label;
// the other nodes are just passed through.
void strokeButtonTitles(Node* node) {
    if (const auto* button = dynamic_cast<ZRichButton*>(node); button && button->getRichLabel()) {
        button->getRichLabel()->setStroke(colors::kBlack, 1, 255);
    }
    for (Node* child : node->getChildren()) {
        strokeButtonTitles(child);
    }
}

template <class T>
T* findByTag(const std::map<int, T*>& nodes, int tag) {
    // A lookup with find leaves the map as it is, where the index operator would add a null entry
    // for an unknown tag.
    const auto found = nodes.find(tag);
    return found == nodes.end() ? nullptr : found->second;
}

} // namespace

ZMainCityWindow::ZMainCityWindow() {
    for (const char* name : {"m_pBtnBuilding", "m_pBtnMenu"}) {
        // Buildings and menu buttons share one map, so a tag must be unique across both names; a
        // second button with the same tag would replace the first.
        bindWith<Button>(name, [this](Button* button) { m_buttons[button->getTag()] = button; });
    }
    bindWith("m_pAnimaNode", [this](Node* holder) { m_animationHolders[holder->getTag()] = holder; });
    for (const char* name : {"m_pChristmas", "m_pNewYear"}) {
        bindWith(name, [this](Node* node) { m_festivalNodes.push_back(node); });
    }
    // The labels' tags start at the first building, so the label of tag 101 goes to index 0.
    bindByTag("m_pUnlockLabel", m_pUnlockLabel, city::kFirstBuilding);
    bindPicture(*this, "m_pCityIcon", m_pCityIcon);
    bind("m_pScrollView", m_pScrollView);
    bind("m_pHellName", m_pHellName);
    bind("m_pMenuButtom", m_pMenuButtom);
    bind("m_pMenuRight", m_pMenuRight);
    bind("m_pGiftTag", m_pGiftTag);
    bind("m_pAssiTag", m_pAssiTag);
    bind("m_pSnows", m_pSnows);
    m_header.bindTo(*this);
    m_ticker.bindTo(*this);
    m_miniChat.bindTo(*this);
    on("onBuildingClick", &ZMainCityWindow::onBuildingClick);
    on("onBtnPPClick", CrossDelegate::SNSShowMain);
    on("onBtnAssistClick", [] { screens::open(screens::Assistant); });
    load("MainCity.ccbi", {"ui/city960.plist"});

    // Possible only after load, which has filled m_buttons; before it the lookup would give null.
    m_pBtnCardGroup = button(city::kDeck);
    observe(kUserLoggedIn, &ZMainCityWindow::onNotifyUserLogin);
    observe(kMailChanged, &ZMainCityWindow::onNotifyMailChange);
    observe(kMiniChatChanged, [this] { m_miniChat.showLines(); });
}

ZMainCityWindow::~ZMainCityWindow() {
    // The children go first, while the members they were bound to still exist and before the bag's
    // textures are dropped.
    removeAllChildren();
    ZUserBag::removeAllTexture();
}

void ZMainCityWindow::init() {
    ZLayerWithConfigButton::init();
    strokeButtonTitles(this);
    for (Node* child : m_pMenuButtom->getChildren()) {
        if (auto* menuButton = dynamic_cast<Button*>(child)) {
            menuButton->setLabelAnchor({0.5F, 1.5F});
        }
    }
    m_header.applyStyle();
    for (ZRichLabelTTF* line : m_miniChat.getLabels()) {
        CityHeader::addShadow(line);
    }
    // Stays hidden until checkAssist finds a logged-in player with something to do.
    m_pAssiTag->setVisible(false);
    if (Button* festival = button(city::kChristmas)) {
        festival->setTouchPriority(kAboveScenery);
    }
    ZEffectHelper(kAnimationFile).playAnima("yun", animationHolder(kSkyHolder), {});
    scrollTo(kCentre);

    m_ticker.initNotifScrollView();
    scheduleUpdate();
    // Draws the first state from the current player. The empty view carries no counters, so the
    // glows that depend on them are left alone.
    notifyUserInfo({});
    schedule("checkAssist", kAssistCheckSeconds, [this] { checkAssist(); });
}

Button* ZMainCityWindow::button(int tag) const {
    return findByTag(m_buttons, tag);
}

Node* ZMainCityWindow::animationHolder(int tag) const {
    return findByTag(m_animationHolders, tag);
}

void ZMainCityWindow::scrollTo(float share) {
    // The least offset belongs to the right end. With -601, for example, a share of 0.5 gives
    // -300.5, which is rounded to the whole offset -301.
    m_pScrollView->setContentOffset({std::round(m_pScrollView->getMinOffset().x * share), 0});
}

void ZMainCityWindow::onEnter() {
    checkBuildingShining();
    ZLayerWithConfigButton::onEnter();
    // The glow of the news button is touched only if no lesson has started, so it does not compete
    // with the guide for attention.
    if (!startDueGuide()) {
        setGlow(button(city::kNews), CrossDelegate::HasUnreadNews(), glow::kRound, glow::kAttentionTag);
    }
    // Entering reports 0 root layers above the city and leaving reports 1; the two calls must stay
    // a pair.
    ZGameManager::getInstance()->onRootLayerCountChanged(0);
}

void ZMainCityWindow::onExit() {
    ZLayerWithConfigButton::onExit();
    ZGameManager::getInstance()->onRootLayerCountChanged(1);
}

// Offers the lessons that begin in the city and tells whether one started. A row holds the lesson,
// its first step here, the condition for it and the function that writes its script. The third
// row, for example, resumes the Heaven Tower lesson at step 3 once step 2 is passed. The scripts
// also scroll the scenery, so that the building to be clicked is in view: the centre for the
// campaign, the right end for the forge, the left end for the tower.
bool ZMainCityWindow::startDueGuide() {
    const ZPlayer* player = ZPlayer::currPlayer();
    // A player with any experience has already fought, so the lesson that leads to the first
    // battle is not offered again.
    const bool isNewcomer = player->getLevel() == 1 && player->getExp() == 0;
    const auto firstBattle = [this](GuideScript& script) {
        script.chat(1, 5).click(6, button(city::kCampaign)).remove();
        scrollTo(kCentre);
    };
    const auto forge = [this](GuideScript& script) {
        script.chat(1).reward(1).click(2, button(city::kForge)).remove();
        scrollTo(kRight);
    };
    const auto heavenTower = [this](GuideScript& script) {
        scrollTo(kLeft);
        script.click(3, button(city::kHeavenTower)).remove();
    };
    const auto assistant = [this](GuideScript& script) { script.chat(1, 3).tip(1, button(city::kAssistant)); };
    const auto deck = [this](GuideScript& script) { script.click(20, button(city::kDeck)).remove(); };
    const auto backToCampaign = [this](GuideScript& script) {
        script.chat(23).reward(23).click(24, button(city::kCampaign)).remove();
        scrollTo(kCentre);
    };
    return startFirstGuide(
        this, {
                  {lessons::kToFirstBattle, 1, isGuidePassed(lessons::kOpeningStory, 6) && isNewcomer, firstBattle},
                  {lessons::kStrengthening, 1, isGuidePassed(lessons::kToForge), forge},
                  {lessons::kHeavenTower, 3, isGuidePassed(lessons::kHeavenTower, 2), heavenTower},
                  {lessons::kAssistant, 1, isGuidePassed(lessons::kHeavenTower, 5), assistant},
                  {lessons::kStrengthening, 20, isGuidePassed(lessons::kStrengthening, 19), deck},
                  {lessons::kStrengthening, 23, isGuidePassed(lessons::kStrengthening, 22), backToCampaign},
              });
}

void ZMainCityWindow::update(float dt) {
    m_miniChat.fadeIfStale();
    m_ticker.update(dt);
}

void ZMainCityWindow::onNotifyUserLogin() {
    // Old reminders are cleared first; otherwise a second login would add the same two again.
    CrossDelegate::ClearLocalNotify();
    for (const int hour : kFeastHours) {
        // The feast hours are in China time, while the reminder takes the number of seconds from
        // now.
        const int seconds = ZGameTime::getTimeInterval(ZGameTime::getTodayChinaTime(hour, 0, 0));
        CrossDelegate::AddLocalNotify(seconds, "NOONEAT", text("ZPEACH_EAT_TIP"));
    }
    ZPlayer* player = ZPlayer::currPlayer();
    const bool isPastFirstLessons =
        isGuidePassed(lessons::kFirstDeck, 12) || ZUserMap::getInstance()->isChapterOpened(1);
    if (isPastFirstLessons && player->getHasDailyGet() > 0) {
        // Reset before the calendar is scheduled, so that another login does not show it twice.
        // For a player still in the first lessons the flag is left set, and a later login can use
        // it.
        player->setHasDailyGet(0);
        scheduleOnce("showCheckIn", kCheckInDelay, showCheckIn);
    }
}

void ZMainCityWindow::showCheckIn() {
    if (!ZCheckInConfig::checkinList.empty()) {
        // Turns a count of days from 1 into an index from 0: the fifth day gives 4. A count of 0
        // or less gives -1, for which the calendar dims all the icons and leaves the mark on the
        // first day.
        screens::showCheckIn(std::max(ZActiveData::getInstance()->getInfo().dailyNum, 0) - 1);
    }
}

} // namespace game
