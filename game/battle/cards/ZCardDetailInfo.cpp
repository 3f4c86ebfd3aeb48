/*
 * Shows one card in a shared window that is itself a user card and the data source of its own
 * skill table. The static show functions load the card and delegate into the single instance,
 * refresh it and present it as a root layer. Refreshing builds the row list, from which the table
 * then asks for its cells. Touches, the back action and the buttons lead out again, mostly by way
 * of the base class's tag report.
 */
#include "game/battle/cards/ZCardDetailInfo.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/cards/ZCardSkillCell.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/window/TouchPriority.h"
#include "platform/controls/Button.h"
#include "platform/core/Singleton.h"

namespace game {
namespace {

const Registered<ZCardDetailInfo> kRegistered;

// Lets other screens open this panel by card id alone; the card is then shown at level 0.
const screens::Provider kShowsCardDetail(screens::showCardDetail, [](int cardId) { ZCardDetailInfo::show(cardId, 0); });

/// With this tag the awaken button leads to the awakening window; any other is reported.
constexpr int kAwakenTag = 8;
constexpr float kRaceIconGap = 12;
constexpr Size kPanelTipMargin{-4, -4};

} // namespace

ZCardDetailInfo::ZCardDetailInfo(std::string_view layout)
    : DetailPanel({"m_pBtnConfigCard", "ZCDI_ATTRIB", "ZCDI_CONFIG", LargeFace::kCardNameX,
                   [] { screens::replaceWithCardEditor(); }}) {
    m_numbers.bind(*this);
    bind("m_pSkillTable", m_pSkillTable);
    bind("m_pBtnAwake", m_pBtnAwake);
    bind("m_pCommonBg", m_pCommonBg);
    on("onAwakeClick", &ZCardDetailInfo::onAwakeClick);
    on("onCardClick", [this] { onBackClick(); });
    // The layout is read last, when the names above are already bound. With an empty name nothing
    // is read, and the subclass calls loadPanel itself after adding its own bindings.
    loadPanel(layout);
}

ZCardDetailInfo::~ZCardDetailInfo() {
    // The children go first, so that their sprites no longer use the textures when the bag removes
    // them.
    removeAllChildren();
    ZUserBag::removeAllTexture();
}

void ZCardDetailInfo::init() {
    DetailPanel::init();
    m_pSkillTable->setZDataSource(this);
    m_pSkillTable->setZDelegate(this);
    m_pBtnAwake->setTouchPriority(priority::kAboveList);
    m_pCommonBg->setVisible(true);
}

ZCardDetailInfo* ZCardDetailInfo::getInstance() {
    // Built at the first request and kept after dismissal, so whatever one showing changes must be
    // set anew by the next.
    auto& instance = immortal<Ref<ZCardDetailInfo>>();
    if (!instance) {
        instance = build<ZCardDetailInfo>();
    }
    return instance;
}

void ZCardDetailInfo::show(ZUserCard* card, ZCardTouchedDelegate* delegate, bool fullScreen, EDetailBtn button) {
    if (card && card->getKeyCard() && !getInstance()->getParent()) {
        getInstance()->initWithUserCard(card, delegate, fullScreen, button);
        getInstance()->presentRootLayer(Fade::Yes);
    }
}

void ZCardDetailInfo::show(int cardId, int level, ZCardTouchedDelegate* delegate, bool fullScreen, EDetailBtn button) {
    show(ZUserCardObject::create(cardId, level), delegate, fullScreen, button);
}

void ZCardDetailInfo::initWithUserCard(ZUserCard* card, ZCardTouchedDelegate* delegate, bool fullScreen,
                                       EDetailBtn button) {
    // The card has to be loaded before resetUI, which reads everything it shows from this object.
    setUserCard(card);
    setTouchedDelegate(delegate);
    m_oriCard = card;
    resetUI();
    // Hidden at each showing because the instance is shared; whoever wants the button must show it
    // after this call.
    m_pBtnAwake->setVisible(false);
    resetButton(button);
    setIsFullScreen(fullScreen);
}

void ZCardDetailInfo::resetUI(bool) {
    showSummary(*this);
    m_numbers.show(*this);
    // Needs the race text that showSummary has just set, since the icon follows its width: a text
    // at x 100 that is 40 wide puts the icon at 152.
    m_pInfoRaceIcon->setPositionX(m_pInfoRace->getPosition().x + m_pInfoRace->getContentSize().width + kRaceIconGap);
    // The table reads its row count and cells from m_rows, so the list must be renewed before the
    // reload.
    m_rows = skillRowsOf(*this);
    m_pSkillTable->reloadData(true);
}

float ZCardDetailInfo::cellHeightForTable(ZTableView*) {
    // Measured once from the skill cell's layout and used for each row, the spacer included.
    static const float height = ZTableViewCell::GetCellSize(ZCardSkillCell::kLayout).height;
    return height;
}

Ref<Node> ZCardDetailInfo::tableCellAtIndex(ZTableView* table, int index) {
    // The cast yields null both when there is no cell to reuse and when it is of another type;
    // either way a new one is built.
    Ref<ZCardSkillCell> cell = dynamic_cast<ZCardSkillCell*>(table->dequeueCell());
    if (!cell) {
        cell = build<ZCardSkillCell>();
    }
    cell->show(*this, m_rows[index]);
    return cell;
}

void ZCardDetailInfo::touchEnded(const Touch& touch) {
    // The test is against the scrolled content, not the table's frame, so a touch beside or below
    // a short list closes the panel. With touch disabled on the table, a touch anywhere does.
    if (!m_pSkillTable->isTouchEnabled() || !m_pSkillTable->getContainer()->containsWorldPoint(touch.location)) {
        onBackClick();
    }
}

void ZCardDetailInfo::onAwakeClick() {
    playButtonSound();
    if (m_pBtnAwake->getTag() == kAwakenTag) {
        // On the way to the awakening window the in and out animation is switched off before the
        // dismissal, and the delegate is not told.
        setEnableAnimaInOut(false);
        dismissRootLayer(Fade::Yes);
        screens::open(screens::Awakening);
    } else {
        closeAndReport(m_pBtnAwake->getTag());
    }
}

void ZCardDetailInfo::report(int tag) {
    if (ZCardTouchedDelegate* delegate = getTouchedDelegate()) {
        delegate->touchedEvent(this, tag);
    }
}

void ZCardDetailInfo::dropPictures() {
    DetailPanel::dropPictures();
    for (int row = 0; row < std::ssize(m_rows); ++row) {
        // A row without a skill cell on display gives null and is skipped.
        if (auto* cell = dynamic_cast<ZCardSkillCell*>(m_pSkillTable->getShownDataCell(row))) {
            cell->dropPicture();
        }
    }
}

void ZCardDetailInfo::didMoveToWindow(Node* window) {
    // Called with null as well, when the panel leaves its window; the guide starts only on entry.
    if (window) {
        startGuide();
    }
}

// Builds the guide scripts for this panel. Each entry names a lesson, a step, whether the step
// before it has been passed, and the script: step 15 of the first deck, for example, depends on
// step 14. By the time show presents the panel the table is filled, so the scripts can point at
// its rows by index.
void ZCardDetailInfo::startGuide() {
    const auto row = [this](int index) { return m_pSkillTable->getShownDataCell(index); };
    // Both skill scripts end alike: a tip around the whole panel, then its removal, then dismissal
    // without a report to the delegate.
    const auto frameAllAndClose = [this](GuideScript& script) {
        script.tip(16, this, kPanelTipMargin).remove().call([this] { dismissRootLayer(Fade::Yes); });
    };
    const auto firstSkill = [&](GuideScript& s) { frameAllAndClose(s.chat(15, 16).tip(15, row(0))); };
    const auto actionButton = [&](GuideScript& s) { s.click(6, m_pBtnConfig); };
    const auto laterSkills = [&](GuideScript& s) { frameAllAndClose(s.chat(14, 16).tip(14, row(1)).tip(15, row(2))); };
    startFirstGuide(this, {
                              {lessons::kFirstDeck, 15, isGuidePassed(lessons::kFirstDeck, 14), firstSkill},
                              {lessons::kReplacingACard, 6, isGuidePassed(lessons::kReplacingACard, 5), actionButton},
                              {lessons::kStrengthening, 14, isGuidePassed(lessons::kStrengthening, 13), laterSkills},
                          });
}

} // namespace game
