/*
 * Shows one cell for each ladder layer and lets the player start the promotion challenge from the
 * layer that is open. The window derives a cell's type from the shared standing each time the list
 * is filled, and the cell draws itself from that type and its layer. A tap goes by the type stored
 * at the last fill, so the list is reloaded whenever the ladder reports an update.
 */
#include "game/modes/ladder/ZUpgradeWindow.h"

#include "game/common/ladder/LadderInfo.h"
#include "game/foundation/config/CardTables.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/model/ZUserMagic.h"
#include "game/foundation/text/LadderRank.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/modes/ladder/ZChallengeWindow.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <numeric>

namespace game {
namespace {

const Registered<ZUpgradeWindow> kRegistered;
const Registered<ZUpgradeCell> kRegisteredCell;

using ladder::m_myLadderInfo;

constexpr Color kLockedName{64, 64, 64};
/// The emblem of layer L is the frame "<kEmblemBase + L>.png".
constexpr int kEmblemBase = 111013;
// Rewards with ids up to and including this one are cards, higher ones magics: 9000 is looked up
// as a card, 9001 as a magic.
constexpr int kLastCardId = 9000;
constexpr float kCellGap = 6;
constexpr int kCellZ = 10;

} // namespace

ZUpgradeCell::ZUpgradeCell() {
    bind("m_pIcon", m_pIcon);
    bind("m_pPassIcon", m_pPassIcon);
    bind("m_pPos", m_pPos);
    bind("m_pBtnChallenge", m_pBtnChallenge);
    bind("m_pBtnBar", m_pBtnBar);
    bind("m_pName", m_pName);
    bind("m_pSelfRank", m_pSelfRank);
    bind("m_pSelfPoint", m_pSelfPoint);
    bind("m_pNeedRank", m_pNeedRank);
    bind("m_pNeedRankType", m_pNeedRankType);
    bind("m_pNeedPoint", m_pNeedPoint);
    bind("m_pRewardName", m_pRewardName);
    bind("m_pSelfNode", m_pSelfNode);
    bind("m_pBarNode", m_pBarNode);
    bind("m_pSelfIcon", m_pSelfIcon);
    bind("m_pRewardIcon", m_pRewardIcon);
    bind("m_pRewardRace", m_pRewardRace);
    on("onChallengeClick", &ZUpgradeCell::onChallengeClick);
    if (Node* root = load("LadderUpCell.ccbi")) {
        root->setZOrder(kCellZ);
    }
}

void ZUpgradeCell::init() {
    ZUIHelper::adjustScale(m_pSelfIcon, 2);
    ZUIHelper::adjustScale(m_pRewardIcon, 2);
}

void ZUpgradeCell::onChallengeClick() {
    ZWindow::playButtonSound();
}

// The type and the layer must be set before this runs. Visibility, colour and darkening are set in
// both directions, since a cell may have served another layer before; the texts of a hidden part
// may stay stale.
void ZUpgradeCell::resetUI() {
    const ZUpgrade& grade = ZUpgrade::grades[m_layer];
    m_pPassIcon->setVisible(m_type == kPassed);
    m_pPos->setEnabled(m_type != kLocked);
    m_pName->setColor(m_type == kLocked ? kLockedName : ZUIHelper::colorLevel(m_layer));
    showFrame(*m_pIcon, std::to_string(kEmblemBase + m_layer) + ".png");
    m_pName->setString(grade.title);
    if (m_type == kCurrent) {
        m_pSelfRank->setString(ladderRank2str(m_myLadderInfo.rank, kTopLadderLayer));
        showNumber(*m_pSelfPoint, m_myLadderInfo.totalPoint);
        showHead(m_pSelfIcon, ZPlayer::currPlayer()->getIconID());
    }
    const bool isAhead = m_type == kOpen || m_type == kLocked;
    if (isAhead) {
        showNumber(*m_pNeedPoint, grade.pointsNeeded);
        showNumber(*m_pNeedRank, grade.rankBound);
        // The rank asked for is one in the layer below, where the player climbs from: the cell of
        // layer 3 names the title of layer 2. Cells ahead lie above the player's own layer, which
        // keeps the index one below them meaningful.
        m_pNeedRankType->setString(text("ZLAD_RANK", ZUpgrade::grades[m_layer - 1].title));
        m_pBtnBar->setEnabled(m_type == kOpen);
        m_pBtnChallenge->setVisible(m_type == kOpen);
        showReward(grade.reward);
    }
    m_pSelfNode->setVisible(m_type == kCurrent);
    m_pBarNode->setVisible(isAhead);
    setBlack(m_type == kLocked);
}

void ZUpgradeCell::showReward(int itemId) {
    const bool isCard = itemId <= kLastCardId;
    // The cast to the common base gives both branches one type, so the name and the stars can be
    // read in the same way for a card and a magic. A magic is described by its first entry.
    const ZKey& key = isCard ? static_cast<const ZKey&>(ZCard::cards[itemId]) : ZMagic::magics[itemId][0];
    m_pRewardName->setString(text("ZLAD_REWARD", key.stars, key.name));
    m_pRewardIcon->setTexture(isCard ? ZUserCard::getIconSmall(itemId) : ZUserMagic::getIconSmall(itemId), true);
    showFrame(*m_pRewardRace, isCard ? ZUserCard::getRaceSmall(itemId) : ZUserMagic::getRaceSmall(itemId));
}

// With the player in layer 2, layer 1 is passed, 2 is current, 3 is open or locked by the
// standing, and 4 and 5 are locked whatever the points, since layers cannot be skipped.
int ZUpgradeWindow::typeOf(int layer) {
    const int own = m_myLadderInfo.layer;
    if (layer < own) {
        return ZUpgradeCell::kPassed;
    }
    if (layer == own) {
        return ZUpgradeCell::kCurrent;
    }
    if (layer == own + 1) {
        const ZUpgrade& next = ZUpgrade::grades[layer];
        const bool mayRise = m_myLadderInfo.totalPoint >= next.pointsNeeded && m_myLadderInfo.rank < next.rankBound;
        return mayRise ? ZUpgradeCell::kOpen : ZUpgradeCell::kLocked;
    }
    return ZUpgradeCell::kLocked;
}

ZUpgradeWindow::ZUpgradeWindow() {
    m_layers.bindTo(*this, "m_pGradeTable");
    m_layers.onMake([] { return ZCellHelper::popCell<ZUpgradeCell>(); });
    m_layers.onFill([](ZUpgradeCell& cell, int layer, int) {
        // Type and layer come before resetUI, which reads both.
        cell.setType(typeOf(layer));
        cell.setLadderLayer(layer);
        cell.resetUI();
    });
    m_layers.onTap([](ZUpgradeCell& cell, int, int) {
        // Passed, current and locked cells ignore the tap. The challenge window gets its layer
        // before it is presented.
        if (cell.getType() == ZUpgradeCell::kOpen) {
            ZChallengeWindow* challenge = autorelease(build<ZChallengeWindow>());
            challenge->initWithLayer(cell.getLadderLayer());
            challenge->presentRootLayer(Fade::Yes);
        }
    });
    load("LadderUpgrade.ccbi", {ladder::kSheet});
    // Types are worked out only during a fill. Without this reload, a layer that has just opened
    // would still look locked and ignore taps.
    observe(ladder::kUpdated, [this] { resetUI(); });
}

void ZUpgradeWindow::init() {
    ZWindow::init();
    Size cell = ZTableViewCell::GetCellSize("LadderUpCell.ccbi");
    // The slot is 6 narrower than the cell's layout, which draws neighbouring cells closer
    // together.
    cell.width -= kCellGap;
    m_layers.setCellSize(cell);
    m_layers.getTable()->setDirection(ScrollDirection::Horizontal);
    std::vector<int> layers(kLayers);
    // Layers count from 1, so the list holds 1 to 5 and each value serves directly as the key into
    // the grades.
    std::iota(layers.begin(), layers.end(), 1);
    m_layers.show(std::move(layers));
}

} // namespace game
