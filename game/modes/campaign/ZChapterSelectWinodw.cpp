/*
 * Shows the campaign map and leads from it to the stages, the dungeons and the salary. The
 * constructor binds the layout and collects the chapter markers; entering, moving to a window and
 * new user info each redraw everything through refreshUI(). The first redraw with an open chapter
 * also scrolls the map to the player's progress. Collecting the salary runs from the button
 * through a request and an effect to a message box. The glow and that effect share
 * m_salaryHighlight, which keeps them from showing together.
 */
#include "game/modes/campaign/ZChapterSelectWinodw.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/loading/LoadingActions.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/window/DropContent.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/campaign/Campaign.h"
#include "game/modes/campaign/ZLevelSelectWindow.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZChapterSelectWinodw> kRegistered;

// Lets other screens open the map by its id, without knowing this class.
const screens::Opener kOpener(screens::ChapterMap, [](screens::Opening) { ZChapterSelectWinodw::startWithLoading(); });

constexpr int kDungeonFunction = 109;
/// Below the z-orders of its own background and title.
constexpr int kBehindButton = -3;
constexpr std::string_view kSalaryEffect = "ui_money";
/// The painted area of each of the map's two textures, in pixels.
constexpr std::array<Size, 2> kMapParts{{{2048, 560}, {850, 560}}};

} // namespace

ZChapterSelectWinodw::ZChapterSelectWinodw() {
    bindByTag("m_pMap", m_pMap);
    // A layout may have fewer than kMaxChapters markers; the missing ones stay null and end the
    // loop below.
    bindByTag("m_pChapterNode", m_pChapterNode, 0, Presence::Optional);
    bind("m_pSalary", m_pSalary);
    bind("m_pProgress", m_pProgress);
    bind("m_pActive", m_pActive);
    bind("m_pMapScrollView", m_pMapScrollView);
    bind("m_pGetSalary", m_pGetSalary);
    bind("m_pBtnShop", m_pBtnShop);
    bind("m_pBtnDungeon", m_pBtnDungeon);
    bind("m_pAnimNode", m_pAnimNode);
    on("onChapterClick", &ZChapterSelectWinodw::onChapterClick);
    on("onGetSalaryClick", &ZChapterSelectWinodw::onGetSalaryClick);
    on("onDungeonClick", [] {
        playButtonSound();
        screens::open(screens::Dungeons);
    });
    load("ChapterSelect.ccbi", {campaign::kSheet});
    onSuccess(ZLevelRequest::kSalaryCollected, &ZChapterSelectWinodw::playSalaryEffect);

    for (ZRichSprite* part : m_pMap) {
        ZUIHelper::adjustScale(part, 2);
    }
    for (int index = 0; index < kMaxChapters && m_pChapterNode[index]; ++index) {
        const ZChapter chapter(*m_pChapterNode[index], index);
        // Stopping instead of skipping keeps the list free of gaps, so a position in m_chapters is
        // also the chapter's index.
        if (!chapter.isComplete()) {
            reportContentMistake("The marker of chapter {} lacks a part", index + 1);
            break;
        }
        m_chapters.push_back(chapter);
    }
}

ZChapterSelectWinodw::~ZChapterSelectWinodw() {
    dropContent(*this);
}

void ZChapterSelectWinodw::init() {
    ZLayerWithConfigButton::init();
    const float scale = director().getContentScale();
    for (int part = 0; part < std::ssize(m_pMap); ++part) {
        m_pMap[part]->setTexture(ZUserBag::textureWithName(ZUserMap::getMapFile(part)));
        // The rectangle is given in scaled units, so the pixel sizes are divided: at a content
        // scale of 2, 2048 by 560 becomes 1024 by 280.
        m_pMap[part]->setTextureRect({{}, {kMapParts[part].width / scale, kMapParts[part].height / scale}});
    }
}

void ZChapterSelectWinodw::startWithLoading() {
    const auto loading = build<ZLoadingWindow>();
    // Queued ahead of the window, whose layout uses this sheet.
    loading->pushAction(make<PlistLoadingAction>(campaign::kSheet));
    loading->pushAction(make<WindowLoadingAction<ZChapterSelectWinodw>>(loading));
    loading->start();
}

void ZChapterSelectWinodw::onEnter() {
    ZLayerWithConfigButton::onEnter();
    refreshUI();
}

void ZChapterSelectWinodw::didMoveToWindow(Node* window) {
    // Null means that the layer is leaving its window, when there is nothing to redraw or teach.
    if (window) {
        refreshUI();
        startDueGuide();
    }
}

void ZChapterSelectWinodw::notifyUserInfo(DataView userInfo) {
    ZLayerWithConfigButton::notifyUserInfo(userInfo);
    refreshUI();
}

void ZChapterSelectWinodw::refreshUI() {
    refreshChapters();
    showNumber(*m_pProgress, ZUserMap::getInstance()->getMapLevel().size());
    showNumber(*m_pSalary, campaign::getSalary());
    m_pActive->setString(energyText());
    refreshSalaryButton();
    m_pBtnDungeon->setVisible(ZPlayer::currPlayer()->isFunctionOpen(kDungeonFunction));
}

void ZChapterSelectWinodw::refreshChapters() {
    for (ZChapter& chapter : m_chapters) {
        chapter.refresh();
    }
    const int count = static_cast<int>(m_chapters.size());
    int firstClosed = 0;
    // Counts the open chapters from the start and stops at the first closed one, or at the end of
    // the list.
    while (firstClosed < count && ZUserMap::getInstance()->isChapterOpened(firstClosed)) {
        ++firstClosed;
    }
    // Without an open chapter there is no marker to highlight, and the index below would be -1. An
    // empty list ends here as well.
    if (firstClosed == 0) {
        return;
    }
    // Has to follow the refresh of all markers, which resets their frames.
    m_chapters[firstClosed - 1].markAsCurrent();
    // Scrolls once per window, so later redraws leave the map where the player has moved it.
    if (!std::exchange(m_hasScrolled, true)) {
        // Aims at the chapter after the current one, to show what comes next. With 24 markers all
        // open, firstClosed is 24 and the target is held at 23.
        scrollToChapter(std::min(firstClosed, count - 1));
    }
}

void ZChapterSelectWinodw::scrollToChapter(int index) {
    // The map has four resting places, given as shares of the first part's width. Index 10 takes
    // 0.33, so a part 1000 wide on screen gives an offset of -330; negative because the content
    // moves left.
    const float share = index < 8 ? 0 : index < 14 ? 0.33F : index < 21 ? 0.55F : 0.88F;
    const float width = m_pMap[0]->getContentSize().width * m_pMap[0]->getScaleX();
    m_pMapScrollView->setContentOffset({-width * share, 0});
}

void ZChapterSelectWinodw::refreshSalaryButton() {
    // Two conditions: the passed stages pay something, and the server's clock has reached the next
    // time for collecting.
    const bool isDue =
        campaign::getSalary() >= 1 && ZGameTime::getServerTime() >= ZUserBag::getInstance()->getNextGainTime();
    m_pGetSalary->setEnabled(isDue);
    m_pGetSalary->setVisible(isDue);
    // The reference is weak and turns null once its node is gone. While the glow or the collecting
    // effect is alive, no second glow is added.
    if (isDue && !m_salaryHighlight) {
        m_salaryHighlight = ZUIHelper::playUIAnima(glow::kHalo, m_pGetSalary);
        if (m_salaryHighlight) {
            m_salaryHighlight->setZOrder(kBehindButton);
        }
    }
}

void ZChapterSelectWinodw::startDueGuide() {
    using campaign::isBetween;
    const auto pointAt = [](int step, Node* button) {
        // Captures by value, so the script holds its own step and button and not this function's
        // locals.
        return [=](GuideScript& s) { s.chat(step).click(step + 1, button).remove(); };
    };
    // Null when no marker was usable, because front() must not be called on an empty list.
    Node* firstChapter = m_chapters.empty() ? nullptr : m_chapters.front().getButton();
    // Each hook names a lesson, the step it starts from, its condition and its script. The shop
    // lesson appears twice: it starts at step 1 between stages 2041 and 3011, and goes on at step
    // 10 here once step 9 is passed.
    const std::initializer_list<GuideHook> hooks = {
        {lessons::kFirstChapter, 1, isGuidePassed(lessons::kToFirstBattle, 4),
         [=](GuideScript& s) { s.chat(1, 6).click(7, firstChapter).remove(); }},
        {lessons::kHeavenTower, 1, isBetween(4051, 5011), pointAt(1, getBackButton())},
        {lessons::kShop, 1, isBetween(2041, 3011), pointAt(1, m_pBtnShop)},
        {lessons::kShop, 10, isGuidePassed(lessons::kShop, 9), pointAt(10, m_pBtnCardGroup)},
        {lessons::kReplacingACard, 1, isBetween(1031, 2011), pointAt(1, m_pBtnCardGroup)},
        {lessons::kFirstMagic, 1, isBetween(3041, 4011), pointAt(1, m_pBtnCardGroup)},
    };
    startFirstGuide(this, hooks);
}

void ZChapterSelectWinodw::onChapterClick(int index) {
    playButtonSound();
    // A closed chapter gives the click sound and nothing else.
    if (ZUserMap::getInstance()->isChapterOpened(index)) {
        const auto stages = build<ZLevelSelectWindow>();
        stages->setChapterIndex(index);
        // Draws the stages of the chapter just set, so it comes after setChapterIndex() and before
        // the window is shown.
        stages->resetUI();
        stages->presentRootLayer(Fade::Yes);
    }
}

void ZChapterSelectWinodw::onGetSalaryClick() {
    playButtonSound();
    // refreshSalaryButton() shows the button exactly while a salary is due, so its visibility
    // stands for that condition.
    if (m_pGetSalary->isVisible()) {
        post(ZLevelRequest::create(ZLevelType::Salary));
    }
}

void ZChapterSelectWinodw::playSalaryEffect() {
    if (m_salaryHighlight) {
        // The glow goes first, to make room for the effect in the same member.
        m_salaryHighlight->removeFromParent();
    }
    ZtCharaInst* effect = ZUIHelper::playUIEffect(kSalaryEffect, m_pAnimNode);
    if (effect) {
        // Makes actionOnAnimationEnd() run when the effect is over.
        effect->setDelegate(this);
    }
    // Stored before the redraw, so that refreshSalaryButton() finds the place taken and adds no
    // glow over a running effect.
    m_salaryHighlight = effect;
    refreshUI();
}

void ZChapterSelectWinodw::actionOnAnimationEnd(zolta_animation::ZtAnimation*, ZtCharaInst* instance) {
    // The message waits for the end of this effect; the end of an animation with another name is
    // ignored.
    if (instance->getCurrentAnimationName() == kSalaryEffect) {
        // Frees the place, so that the next redraw with a salary due can add the glow again.
        m_salaryHighlight = nullptr;
        messageBox(text("ZLV_GOT_INCOME", toInt(campaign::getSalary())));
    }
}

} // namespace game
