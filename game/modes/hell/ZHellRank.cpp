/*
 * Lists the climbers of one level band beside the player's own tower record. onPresented fills in
 * the player and posts the first request, a tap on a band posts another, and notifyRankMsg parses
 * a successful reply into records for m_ranks, whose fill callback draws the cells. The own record
 * is read through a borrowed pointer, so setHellInfo has to come before the window is presented.
 * m_group ties the list to the band buttons through their tags.
 */
#include "game/modes/hell/ZHellRank.h"

#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "game/foundation/window/TouchPriority.h"
#include "game/modes/hell/HellActions.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZHellRank> kRegistered;
const Registered<ZHellRank::ZHellRankCell> kRegisteredCell;

constexpr float kRowHeight = 70;
constexpr float kGroupFontSize = 13;
constexpr float kRecordShift = 10;

/// The first level of each band, and its name.
struct Band {
    int from;
    std::string_view name;
};
// Highest band first, since levelToRankStr takes the first one whose start the level reaches; in
// another order level 42 could come out as Lv10-19.
constexpr Band kBands[] = {{40, "Lv40+"}, {35, "Lv35-39"}, {30, "Lv30-34"}, {20, "Lv20-29"}, {10, "Lv10-19"}};

} // namespace

ZHellRank::_tHellRankInfo ZHellRank::_tHellRankInfo::parse(DataView entry) {
    _tHellRankInfo info;
    info.player = PlayerRecord::parse(entry);
    info.rank = entry["Rank"].asInt();
    info.points = entry["Reward"].asInt();
    info.maxNum = entry["MaxNum"].asInt();
    info.famous = entry["Famous"].asInt();
    for (const DataView card : entry["Card"]) {
        info.cards.push_back(card.asInt());
    }
    return info;
}

ZHellRank::ZHellRankCell::ZHellRankCell() : ZLadderFamousCell("") {
    bind("m_pCurLayer", m_pCurLayer);
    load("HellRankCell.ccbi");
}

void ZHellRank::ZHellRankCell::clear() {
    ZLadderFamousCell::clear();
    // With the record gone, resetUI blanks the layer text until setRankInfo gives a new one, so a
    // reused cell shows no old climber.
    m_rankInfo.reset();
}

void ZHellRank::ZHellRankCell::setRankInfo(const _tHellRankInfo& info) {
    m_rankInfo = info;
    setLadderInfo(&info);
}

void ZHellRank::ZHellRankCell::resetUI() {
    ZLadderFamousCell::resetUI();
    // A cell at kGap gets an empty text even when it holds a record. famous counts from 0 and is
    // shown from 1; the sum is done in 64 bits so that the largest int does not overflow.
    if (m_rankInfo && getPos() != kGap) {
        m_pCurLayer->setString(
            text("ZHELL_RANK_INFO", m_rankInfo->maxNum, engine::toInt(std::int64_t{m_rankInfo->famous} + 1)));
    } else {
        m_pCurLayer->setString("");
    }
}

ZHellRank::ZHellRank() {
    bind("m_pName", m_pName);
    bind("m_pLevel", m_pLevel);
    bind("m_pRankType", m_pRankType);
    bind("m_pRemainTimes", m_pRemainTimes);
    bind("m_pPreRank", m_pPreRank);
    bind("m_pHisLayerMax", m_pHisLayerMax);
    bind("m_pCurLayerMax", m_pCurLayerMax);
    bind("m_pIcon", m_pIcon);
    bind("m_pGroudNode", m_pGroudNode);
    m_ranks.bindTo(*this, "m_pRankTable");
    m_ranks.onMake([] { return ZCellHelper::popCell<ZHellRankCell>(); });
    m_ranks.onFill([this](ZHellRankCell& cell, const _tHellRankInfo& info, int row) {
        // The position comes before resetUI, which compares it with kGap.
        cell.setPos(ZLadderCell::posInList(row, static_cast<int>(m_ranks.getItems().size())));
        cell.setRankInfo(info);
        cell.resetUI();
    });
    on("onRankSelectClick", &ZHellRank::onRankSelectClick);
    load("HellRank.ccbi");
    ZUIHelper::adjustScale(m_pIcon, 2);
    if (ZTableView* table = m_ranks.getTable()) {
        m_ranks.setCellSize({table->getViewSize().width, kRowHeight});
    }
    onSuccess(HellAction::Ranking, &ZHellRank::notifyRankMsg);
}

ZHellRank::~ZHellRank() {
    ZCellHelper::recycle(this);
}

std::string ZHellRank::levelToRankStr(int level) {
    // Level 37 fails 40 and passes 35, giving Lv35-39; level 9 passes none and gets the text after
    // the loop.
    for (const Band& band : kBands) {
        if (level >= band.from) {
            return std::string(band.name);
        }
    }
    return text("ZHELL_NONE");
}

void ZHellRank::onPresented() {
    const ZPlayer* player = ZPlayer::currPlayer();
    m_pName->setString(player->getName());
    m_pLevel->setString(fmt::format("Lv{}", player->getLevel()));
    showHead(m_pIcon, player->getIconID());
    m_pRankType->setString(levelToRankStr(player->getLevel()));
    resetUI();
    for (const Ref<Node>& child : m_pGroudNode->getChildren()) {
        if (auto* button = dynamic_cast<Button*>(child.get())) {
            button->setTouchPriority(priority::kAboveList);
            for (const ControlState state : {ControlState::Normal, ControlState::Disabled}) {
                if (auto* title = dynamic_cast<Label*>(button->getTitleLabelForState(state))) {
                    title->setFontSize(kGroupFontSize);
                }
            }
        }
    }
    // The shift is added to where each label stands, so running this twice on one window would
    // move them by 20.
    for (Label* record : {m_pRemainTimes, m_pPreRank, m_pHisLayerMax, m_pCurLayerMax}) {
        record->setPositionX(record->getPosition().x + kRecordShift);
    }
    // Without a tower record the request asks for index 0.
    post(HellAction::Ranking, {{"Index", m_hellInfo ? m_hellInfo->layerId : 0}});
}

void ZHellRank::onRankSelectClick(int group) {
    playButtonSound();
    // The buttons keep showing the old band until the reply comes, because resetUI runs there.
    m_group = group;
    post(HellAction::Ranking, {{"Index", group}});
}

void ZHellRank::notifyRankMsg(const Reply& reply) {
    // The band named in the reply replaces the tapped one, so the disabled button matches the list
    // on show.
    m_group = reply["Index"].asInt();
    std::vector<_tHellRankInfo> ranks;
    for (const DataView entry : reply["RankList"]) {
        ranks.push_back(_tHellRankInfo::parse(entry));
    }
    m_ranks.show(std::move(ranks));
    resetUI();
}

void ZHellRank::resetUI() {
    for (const Ref<Node>& child : m_pGroudNode->getChildren()) {
        if (auto* button = dynamic_cast<Button*>(child.get())) {
            // The button of the current band is disabled, which keeps it from being asked for
            // again.
            button->setEnabled(button->getTag() != m_group);
        }
    }
    if (m_hellInfo) {
        showNumber(*m_pRemainTimes, m_hellInfo->livesLeft());
        m_pPreRank->setString(ZUIHelper::rank2str(m_hellInfo->predict, m_hellInfo->showNum));
        showNumber(*m_pHisLayerMax, m_hellInfo->calcNum);
        showNumber(*m_pCurLayerMax, m_hellInfo->curMax);
    }
    m_ranks.reload();
}

} // namespace game
