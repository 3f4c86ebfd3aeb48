/*
 * Shows one guild technology beside three kinds of donation, sends the chosen donation and
 * animates what it gained. The window keeps the technology's id together with the experience and
 * level last shown. `resetUI` draws the current state and records those two values; after a
 * donation `showDonated` compares them with the renewed state, lets `countExp` run the label and
 * bar from old to new, and schedules a full redraw. The cells receive their donation by position
 * and report taps through a handler that leads back to the window.
 */
#include "game/guild/donate/ZFactionDonateWindow.h"

#include "game/foundation/config/GuildTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/tween/GaugeActions.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Pictures.h"
#include "game/guild/GuildActions.h"
#include "game/guild/model/ZFaction.h"
#include "game/guild/model/ZFactionHelper.h"
#include "game/guild/ui/FlyingIcon.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

const Registered<ZFactionDonateCell> kRegisteredCell;
const Registered<ZFactionDonateWindow> kRegistered;

/// The treasure bowl fills rather than rises in level.
constexpr int kBowlTech = 201;
constexpr Color kUnmetColor{234, 44, 0};
constexpr float kCount = 0.5F;
constexpr float kGlow = 0.4F;
constexpr float kFlight = 0.8F;
// A little longer than `kCount`, so the redraw comes once the count has ended and does not write
// to the label and bar while their actions still run. The flying icons take longer and go on past
// it.
constexpr float kRedrawDelay = 0.55F;
constexpr float kAlmostFull = 99.99F;

/// The format that counts up to `needed`: "%d/needed".
std::string countFormat(int needed) {
    // The "%d" is left in place for the counting action to fill in: a need of 200 gives "%d/200".
    return fmt::format("%d/{}", needed);
}

// Null when the table has no row for that level, for instance one beyond the last.
const ZFcTech* rowOf(int id, int level) {
    return ZFcTech::events.find(id, level);
}

} // namespace

ZFactionDonateCell::ZFactionDonateCell() {
    bind("m_pTitle", m_pTitle);
    bind("m_pRemain", m_pRemain);
    bind("m_pIcon", m_pIcon);
    bind("m_pPointIcon", m_pPointIcon);
    bind("m_pMatIcon", m_pMatIcon);
    bind("m_pContent", m_pContent);
    bindByTag("m_pFunc", m_pFunc);
    bindByTag("m_pDonateBtn", m_pDonateBtn);
    on("onBtnDonateClick", [this](int tag) {
        // A blank cell has no donation, so its buttons do nothing.
        if (m_donate && m_handler) {
            m_handler(*m_donate, tag);
        }
    });
    load("FactionDonateCell.ccbi", {"ui/faction960.plist"});
}

void ZFactionDonateCell::setDonateInfo(const std::optional<_tFcDonate>& donate) {
    // Stored before the early return, so that a cell refilled as blank also forgets the donation
    // it had and its buttons cannot send the old one.
    m_donate = donate;
    m_pContent->setVisible(donate.has_value());
    if (!donate) {
        return;
    }
    const _tFcKeyDonate& kind = ZFactionHelper::GetDonateByID(donate->did);
    m_pTitle->setString(text("ZDONATE_INFO", kind.mNum));
    showFrame(*m_pIcon, ZGameConfig::getItemIcon(kind.mType));
    m_pFunc[0]->setString(fmt::format("+{}", kind.point));
    m_pFunc[1]->setString(fmt::format("+{}", kind.material));
    m_pFunc[2]->setString(fmt::format("+{}", kind.exp));
    m_pRemain->setString(text("ZMP_DONATE_TODAY", donate->num, kind.maxNum));
}

ZFactionDonateWindow::ZFactionDonateWindow() {
    bind("m_pFcMemCount", m_pFcMemCount);
    bind("m_pFcMaterial", m_pFcMaterial);
    bind("m_pTechLevel", m_pTechLevel);
    bind("m_pTechExp", m_pTechExp);
    bind("m_pTechCurFunc", m_pTechCurFunc);
    bind("m_pTechNextFunc", m_pTechNextFunc);
    bind("m_pTechLvupNeed", m_pTechLvupNeed);
    bind("m_pCoin", m_pCoin);
    bind("m_pGold", m_pGold);
    bind("m_pMyPoint", m_pMyPoint);
    bind("m_pTitle", m_pTitle);
    bind("m_pTechCurText", m_pTechCurText);
    bind("m_pTechIcon", m_pTechIcon);
    bind("m_pMyPointIcon", m_pMyPointIcon);
    bind("m_pFcMatIcon", m_pFcMatIcon);
    bind("m_pTechExpLine", m_pTechExpLine);
    bind("m_pExpGlow", m_pExpGlow);
    bind("m_pHideNode", m_pHideNode);
    m_kinds.bindTo(*this, "m_pDonateTable");
    // The list holds the positions 0 to 2, not the donations. Each fill reads the donation afresh
    // from the player's record, so a reload is enough to show new counts; with only two entries,
    // position 2 becomes a blank cell.
    m_kinds.onFill([this](ZFactionDonateCell& cell, int index, int) {
        const auto& donates = ZFaction::getMyInfo()->donates;
        const auto place = static_cast<std::size_t>(index);
        cell.setDonateInfo(place < donates.size() ? std::optional(donates[place]) : std::nullopt);
        cell.setHandler([this](const _tFcDonate& donate, int button) { onBtnDonateClick(donate, button); });
    });
    load("FactionDonateWnd.ccbi", {"ui/faction960.plist"});
    onSuccess(GuildAction::Donate, &ZFactionDonateWindow::showDonated);
    onSuccess(GuildAction::Refresh, &ZFactionDonateWindow::resetUI);
}

Ref<ZFactionDonateWindow> ZFactionDonateWindow::create() {
    return build<ZFactionDonateWindow>();
}

void ZFactionDonateWindow::init() {
    ZWindow::init();
    ZTableView* table = m_kinds.getTable();
    table->setDirection(ScrollDirection::Horizontal);
    table->setTouchEnabled(false);
    showBalances();
}

void ZFactionDonateWindow::onPresented() {
    resetUI();
}

// Null when the guild has no technology with this id. Ask again after each reply and do not keep
// the pointer.
const _tFcTechInfo* ZFactionDonateWindow::getTechInfo() const {
    return ZFaction::getTechInfoByID(m_techId);
}

void ZFactionDonateWindow::showBalances() {
    showPurse(m_pCoin, m_pGold, nullptr);
    showNumber(*m_pMyPoint, ZFaction::getMyInfo()->point);
}

void ZFactionDonateWindow::resetUI() {
    const _tFcDetailInfo& box = *ZFaction::getBoxInfo();
    m_pFcMemCount->setString(fmt::format("{}/{}", box.curNum, box.maxNum));
    m_pFcMaterial->setString(fmt::format("{}/{}", box.material, box.maxMat));
    showBalances();
    m_kinds.show({0, 1, 2}, false);

    const _tFcTechInfo* tech = getTechInfo();
    const ZFcTech* row = tech ? rowOf(tech->id, tech->lv) : nullptr;
    if (!row) {
        // The guild lacks the technology, or the table a row for its level: nothing to describe.
        for (Label* label : {m_pTitle, m_pTechLevel, m_pTechExp, m_pTechCurFunc, m_pTechNextFunc, m_pTechLvupNeed}) {
            label->setString({});
        }
        m_pTechExpLine->setPercentage(0);
        return;
    }
    m_pTitle->setString(row->name);
    showFrame(*m_pTechIcon, row->icon);
    // The label that will take the requirement. The bowl hides the node of the next level and
    // shows its requirement in the label of the current effect instead.
    Label* needs = m_pTechLvupNeed;
    if (tech->id == kBowlTech) {
        m_pTechLevel->setString(text("ZMP_TECH_SPEED", row->name));
        m_pHideNode->setVisible(false);
        m_pTechCurText->setString(text("ZMP_TECH_OPEN_NEED"));
        needs = m_pTechCurFunc;
    } else {
        m_pTechLevel->setString(fmt::format("{} Lv{}", row->name, tech->lv));
    }
    m_pTechExp->setString(tech->getExpStr());
    m_pTechExpLine->setPercentage(tech->getExpPre());
    // Must stay ahead of the writes through `needs`: for the bowl both are the same label, and the
    // requirement has to replace the effect.
    m_pTechCurFunc->setString(row->effect);
    if (tech->lv < row->maxLevel) {
        // At level 4 this reads the row of level 5. A gap in the table leaves the next effect
        // empty, while the requirement comes from the current row.
        const ZFcTech* next = rowOf(tech->id, tech->lv + 1);
        m_pTechNextFunc->setString(next ? next->effect : std::string());
        needs->setString(ZFactionHelper::lvupstr(row->requirement));
    } else {
        m_pTechNextFunc->setString(text("ZMP_TECH_LVMAX"));
        needs->setString(text("ZHELL_NONE"));
    }
    needs->setColor(ZFactionHelper::CanTechLevelUp(row->requirement) ? colors::kWhite : kUnmetColor);
    // The starting point for the next `countExp`. The early return above leaves both values as
    // they were.
    m_prevExp = tech->exp;
    m_prevLevel = tech->lv;
}

void ZFactionDonateWindow::onBtnDonateClick(const _tFcDonate& donate, int button) {
    playButtonSound();
    // The checks run from the daily limit to the guild's requirement to the top level, and the
    // first to fail gives the only message. With a limit of 5, a count of 5 is already refused.
    if (donate.num >= ZFactionHelper::GetDonateByID(donate.did).maxNum) {
        ZMessageBox::show(text("ZMP_DONATE_FULL"));
        return;
    }
    const _tFcTechInfo* tech = getTechInfo();
    const ZFcTech* row = tech ? rowOf(tech->id, tech->lv) : nullptr;
    // Without the technology or its row there is nothing to check against, so the tap ends without
    // a message.
    if (!row) {
        return;
    }
    if (!ZFactionHelper::CanTechLevelUp(row->requirement)) {
        ZMessageBox::show(text("ZMP_TECH_LVUP_LESS"));
        return;
    }
    if (tech->lv == row->maxLevel) {
        ZMessageBox::show(text("ZMP_TECH_LVUP_MAX"));
        return;
    }
    // The server refuses a donor who cannot pay, with an error of its own.
    post(GuildAction::Donate, {{"TechID", tech->id}, {"DID", donate.did}, {"IsFast", button}});
}

void ZFactionDonateWindow::showDonated(ZDataRequest& request) {
    // A second donation may be answered while the first still counts. Stopping the old actions
    // keeps two of them from writing to the same label and bar.
    for (Node* node : {m_pExpGlow, static_cast<Node*>(m_pTechExpLine), static_cast<Node*>(m_pTechExp)}) {
        node->stopAllActions();
    }
    m_pExpGlow->runAction(act::sequence(act::fadeIn(kGlow), act::fadeOut(kGlow)));

    const _tFcTechInfo* tech = getTechInfo();
    const ZFcTech* row = tech ? rowOf(tech->id, tech->lv) : nullptr;
    if (row) {
        // The count reads the old experience and level, so they are renewed only after it. A
        // donation that follows before the redraw then counts on from the value this one was
        // heading for.
        countExp(*row, *tech);
        m_prevExp = tech->exp;
        m_prevLevel = tech->lv;
    }

    // Donation ids start at 1 and cells at 0, so id 3 flies its icons from cell 2. The range is
    // checked before the value is narrowed to `int`; an id outside it, or a cell not in view, only
    // drops the flight.
    const std::int64_t donated = request.getParam()["DID"].asInt64() - 1;
    const ZFactionDonateCell* cell =
        donated >= 0 && donated < kKinds ? m_kinds.getShownCell(static_cast<int>(donated)) : nullptr;
    if (cell) {
        Node& root = *getLayoutRoot();
        guild::flyIcon(root, *cell->getPointIcon(), *m_pMyPointIcon, {"icon_a_12.png", 0.3F, 0.3F, kFlight});
        guild::flyIcon(root, *cell->getMatIcon(), *m_pFcMatIcon, {"icon_a_08.png", 0.4F, 0.4F, kFlight});
    }
    // Comes after the icons have taken off from the cells' sprites. It shows the new count of the
    // day at once, while the other labels wait for the redraw.
    m_kinds.reload();
    scheduleOnce("redraw", kRedrawDelay, [this] { resetUI(); });
}

// Runs the label and the bar from the last shown experience to the new one, in one stage within a
// level and in two when a level was gained. `m_prevExp` and `m_prevLevel` must still hold the
// values from before the donation.
void ZFactionDonateWindow::countExp(const ZFcTech& row, const _tFcTechInfo& tech) {
    const int from = m_prevExp;
    const float reached = tech.getExpPre();
    // The bowl can fill up without a change of level, so its experience decides: from 80 to 95 it
    // is still the same filling, from 80 to 10 it was filled and began again.
    const bool sameLevel = tech.lv == m_prevLevel && (tech.id != kBowlTech || tech.exp > from);
    if (sameLevel) {
        m_pTechExp->runAction(make<ZLabelChangel>(kCount, from, tech.exp, countFormat(row.levelUpExp)));
        m_pTechExpLine->runAction(act::progressTo(kCount, reached));
        return;
    }
    // The need that was just met stands in the row of the level before, or for the bowl in the
    // same row. Without that row nothing is animated, and the scheduled redraw shows the result.
    const ZFcTech* previous = tech.id == kBowlTech ? &row : rowOf(tech.id, tech.lv - 1);
    if (!previous) {
        return;
    }
    // At the top level there is no second stage: from 180 with an old need of 200, the label
    // counts 180 to 200 and stops there.
    if (tech.lv == row.maxLevel) {
        m_pTechExp->runAction(
            make<ZLabelChangel>(kCount, from, previous->levelUpExp, countFormat(previous->levelUpExp)));
        m_pTechExpLine->runAction(act::progressTo(kCount, reached));
        return;
    }
    // A level was gained: the count runs to the old level's need, then on from 0 in the new one, in the time that each
    // share of the bar takes.
    // An experience beyond the old need leaves a share outside 0-100; the two stages still take the half second.
    const float rest = 100 - percentOf(from, previous->levelUpExp);
    // With 150 of 200 before and 15 percent reached now, 25 percent was left: the first stage
    // takes 0.5 * 25 / 40 = 0.3125 seconds and the second the other 0.1875. When both shares are 0
    // the division is skipped and the second stage gets all the time.
    const float first = rest + reached == 0 ? 0 : std::clamp(kCount * rest / (rest + reached), 0.0F, kCount);
    const float second = kCount - first;
    m_pTechExp->runAction(
        act::sequence(make<ZLabelChangel>(first, from, previous->levelUpExp, countFormat(previous->levelUpExp)),
                      make<ZLabelChangel>(second, 0, tech.exp, countFormat(row.levelUpExp))));
    ProgressTimer* bar = m_pTechExpLine;
    // The bar is emptied between the stages, or the second would start from a full bar. The last
    // stage stops at 99.99 at most; the scheduled redraw then sets the true share.
    m_pTechExpLine->runAction(act::sequence(act::progressTo(first, 100), act::call([bar] { bar->setPercentage(0); }),
                                            act::progressTo(second, std::min(reached, kAlmostFull))));
}

} // namespace game
