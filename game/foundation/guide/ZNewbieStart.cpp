/*
 * Plays a fixed sequence in which the end of each part starts the next, without the step queue of
 * ZNewbieGuide. A successful avatar choice leads to beginStory(), the end of the story scene to
 * the battle scene, and the end of that to the closing caption, finish() and onFadedOut().
 * coverThen() hides the changes of scene behind the mask. The reply with a stage replay opens
 * another way to the same caption, through leaveReplay().
 */
#include "game/foundation/guide/ZNewbieStart.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/app/GameServices.h"
#include "Classes/resources/ZMusicManager.h"
#include "game/foundation/Hooks.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/Items.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/loading/ZLoadingWindow.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/resources/Sounds.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZEffectHelper.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/render/ColorLayer.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZNewbieStart> kRegistered;

constexpr std::string_view kStory = "story";
constexpr std::string_view kBattleScene = "zzz_luxiang";
/// The events that bring the first four steps of the story's guide.
constexpr std::array<std::string_view, 4> kCaptionEvents{"story_word1", "story_word2", "story_word3", "story_word4"};
constexpr std::string_view kMusicEvent = "105";
constexpr int kReplayStep = 5;
constexpr int kClosingStep = 6;

const std::string& captionOf(std::ptrdiff_t step) {
    return ZNewbie::newbies[ZNewbieStart::kStoryGuide][step - 1].chat;
}

} // namespace

ZNewbieStart::ZNewbieStart() : ZNewbieGuide("") {
    bind("m_pMaskLayer", m_pMaskLayer);
    bindByTag("m_pIcon", m_pIcons);
    bindByTag("m_pSelectBtn", m_pSelectBtns);
    bind("m_pLightBg", m_pLightBg);
    bind("m_pSelectIconNode", m_pSelectIconNode);
    bind("m_pGuideNode", m_pGuideNode);
    bindPicture(*this, "m_pGuideBg", m_pGuideBg);
    bind("m_pLastTipInfo", m_pLastTipInfo);
    on("onSelectIconClick", &ZNewbieStart::selectIcon);
    on("onOKClick", [this] { post(ActionId::ChooseFirstHero, {{"Guide", items::kFirstAvatar + m_selectedIcon}}); });
    load("NewbieStart.ccbi");
    onSuccess(ActionId::ChooseFirstHero, &ZNewbieStart::beginStory);
    onReply(ActionId::WatchStageReplay, &ZNewbieStart::playReplay);
}

ZNewbieStart::~ZNewbieStart() = default;

void ZNewbieStart::init() {
    // ZNewbieGuide::init() would also use m_pBtnSkip and the arrow, which this class does not
    // bind.
    ZWindow::init(); // NOLINT(bugprone-parent-virtual-call): this window does not dim the screen.
    m_pGuideNode->setVisible(false);
    m_pMaskLayer->setVisible(false);
    m_pLastTipInfo->setVisible(false);
    m_pSelectIconNode->setVisible(true);
    int avatar = items::kFirstAvatar;
    for (ZRichSprite* icon : m_pIcons) {
        // Icon 0 shows kFirstAvatar and icon 1 the next id; onOKClick posts kFirstAvatar +
        // m_selectedIcon, so the order of the icons and that of the ids must agree.
        showHead(icon, avatar++, false);
        ZUIHelper::adjustScale(icon);
    }
    log(kAvatarGuide);
    setTag(kAvatarGuide);
    setTouchPriority(kTouchPriority);
    for (Button* button : m_pSelectBtns) {
        button->setTouchPriority(kTouchPriority - 1);
    }
}

void ZNewbieStart::showIfDue() {
    const ZPlayer* player = ZPlayer::currPlayer();
    if (player->getUserID() >= 1 && player->getLevel() == 1 && player->getExp() == 0 && !isPass(kAvatarGuide)) {
        // The window is built apart from the shared overlay, so isRuning() does not count it.
        build<ZNewbieStart>()->showIn(nullptr);
    }
}

void ZNewbieStart::selectIcon(int index) {
    m_selectedIcon = index;
    // Index 0 puts the light at 152, index 1 at 242. Without a tap m_selectedIcon stays 0, and OK
    // sends the first avatar.
    m_pLightBg->setPositionX(152 + 90 * static_cast<float>(index));
}

// `next` runs once the mask has reached full opacity, so that the player does not see the change.
// Without `afterwards` the mask stays opaque until `next` hides it, as showClosingCaption() does.
void ZNewbieStart::coverThen(float seconds, void (ZNewbieStart::*next)(), Ref<Action> afterwards) {
    m_pMaskLayer->setOpacity(0);
    m_pMaskLayer->setVisible(true);
    // The reference is weak because leaveReplay() moves the mask to another layer, where its
    // actions can outlive this window.
    const auto goOn = act::call([self = Weak(this), next] {
        if (self) {
            (self.get()->*next)();
        }
    });
    m_pMaskLayer->runAction(act::sequence(act::fadeIn(seconds), goOn, std::move(afterwards)));
}

void ZNewbieStart::beginStory() {
    // leaveReplay() reads the tag to log its step, so it must name the story from here on.
    setTag(kStoryGuide);
    log(kStoryGuide);
    coverThen(0.3F, &ZNewbieStart::playStory, act::fadeOut(0.2F));
    for (Button* button : m_pSelectBtns) {
        button->setTouchPriority(0);
    }
    hooks::trackEvent(TrackEvent::FirstStartBegun);
}

void ZNewbieStart::playStory() {
    m_pSelectIconNode->removeFromParent();
    m_pGuideNode->setVisible(true);
    m_pGuideBg->setVisible(false);
    setChatText("");
    playScene("game/story.chr", kStory, -1);
}

void ZNewbieStart::playBattleScene() {
    playScene("game/effects_luxiang4.chr", kBattleScene, ZtCharaInst::kWorldZOrder);
    GameServices::playMusic(sounds::kBossMusic, true);
}

void ZNewbieStart::playScene(std::string_view file, std::string_view animation, int z) {
    const Point centre = getLayoutRoot()->getContentSize().center();
    ZtCharaInst* scene = ZEffectHelper(file).playEffect(animation, m_pGuideNode, centre);
    if (scene) {
        scene->setZOrder(z);
        scene->setDelegate(this);
    }
    // Nothing but its end moves the sequence on, so a scene that cannot be played is skipped.
    if (!scene || !scene->getAnimationByName(animation)) {
        // The view is read half a second later, so `animation` must refer to lasting text, as
        // kStory and kBattleScene do.
        scheduleOnce(animation, 0.5F, [this, animation] { onSceneEnd(animation); });
    }
}

void ZNewbieStart::actionOnCustomEvent(std::string_view event, ZtCharaInst*) {
    // Any event brings up the dialog, the music one included. showChatDlg() only switches
    // visibility in this class, so the position is set by hand.
    showChatDlg(true);
    m_pChatDlg->setPosition({0, 0});
    m_pChatText->setOpacity(0);
    m_pChatText->runAction(act::fadeIn(0.2F));
    if (const auto caption = std::ranges::find(kCaptionEvents, event); caption != kCaptionEvents.end()) {
        // The place in kCaptionEvents counts from 0 and steps from 1: story_word3 is found at 2,
        // becomes step 3, and captionOf() reads chat entry 2.
        setChatText(captionOf(caption - kCaptionEvents.begin() + 1));
    } else if (event == kMusicEvent) {
        GameServices::playMusic(sounds::kFirstStartMusic, true);
    } else {
        ZUIHelper::actionOnCustomEvent(event);
    }
}

void ZNewbieStart::actionOnAnimationEnd(zolta_animation::ZtAnimation*, ZtCharaInst* instance) {
    onSceneEnd(instance->getCurrentAnimationName().value_or(""));
}

void ZNewbieStart::onSceneEnd(std::string_view animation) {
    if (animation == kStory) {
        setChatText("");
        coverThen(0, &ZNewbieStart::playBattleScene, act::fadeOut(0));
    } else if (animation == kBattleScene) {
        coverThen(0.2F, &ZNewbieStart::showClosingCaption);
    }
}

void ZNewbieStart::showClosingCaption() {
    screens::dismissBattleWindow();
    // Both ways here come through coverThen() without a follow-up, so the mask is still opaque and
    // has to go before the caption can be seen.
    m_pMaskLayer->setVisible(false);
    m_pLastTipInfo->setString(captionOf(kClosingStep));
    m_pLastTipInfo->setVisible(true);
    m_pLastTipInfo->setOpacity(50);
    m_pLastTipInfo->setScale(0.2F);
    m_pLastTipInfo->runAction(
        act::sequence(act::easeOut(act::parallel(act::scaleTo(0.3F, 1), act::fadeTo(0.3F, 255)), 0.3F),
                      act::after(2, [this] { finish(); })));
    ZMusicManager::getInstance()->stopBackgroundMusic(false);
}

void ZNewbieStart::finish() {
    if (!isAnimaing()) {
        // log() reports step 1 alone to the server, so this step stays in memory.
        log(kStoryGuide, kClosingStep);
        fadeAway(0.5);
    }
}

void ZNewbieStart::onFadedOut() {
    hooks::trackEvent(TrackEvent::FirstStartEnded);
    // showIn(nullptr) made this a root layer, so it is dismissed as one instead of being removed
    // from a parent.
    dismissRootLayer(game::Fade::Yes);
    GameServices::playMusic(hooks::cityMusic(), true);
}

void ZNewbieStart::playReplay(ZDataRequest& request) {
    if (request.isNotifyError()) {
        ZLoadingWindow::getInstance()->end();
        return hidden();
    }
    screens::startBossBattle(request.getResult());
    // The battle is left after 20 seconds, whether or not it has ended.
    m_pGuideBg->runAction(act::after(20, [this] { leaveReplay(); }));
}

void ZNewbieStart::leaveReplay() {
    log(getTag(), kReplayStep);
    screens::exitBattleWindow();
    const auto curtain = build<ZRootLayer>();
    ZUIHelper::addChild(curtain, m_pMaskLayer);
    curtain->setDisableAnimInOut(true);
    curtain->setIsFullScreen(false);
    curtain->presentRootLayer(true, true);
    coverThen(2, &ZNewbieStart::showClosingCaption);
}

} // namespace game
