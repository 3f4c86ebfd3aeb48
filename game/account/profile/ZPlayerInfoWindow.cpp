/*
 * Shows the current player's figures over a grid of cards, and redraws both from the player and
 * the bag whenever the user information changes. Data flows one way: resetUI fills the labels,
 * then chooses the card ids to show, and the table callbacks read those ids back. The buttons
 * change little themselves; renaming and the choice of a head go through the shared profile
 * functions, and the head on show changes only when a later resetUI reads a new icon id.
 */
#include "game/account/profile/ZPlayerInfoWindow.h"

#include "game/account/AccountScreens.h"
#include "game/battle/cards/SelectSlot.h"
#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/text/LadderRank.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <limits>

namespace game {
namespace {

// These two objects do their work by being constructed. No code here uses them by name, yet they
// must stay.
const Registered<ZPlayerInfoWindow> kRegistered;
const screens::Opens<ZPlayerInfoWindow> kOpens(screens::PlayerInfo);

// Must agree with the level that profile::rename tests, or the button would glow for a player
// whose tap is refused.
constexpr int kRenameLevel = 5;
constexpr float kCellGap = 5;

} // namespace

// The widget pointers are null until load has run, so the constructor only registers names and
// handlers before it and leaves the first drawing to init.
ZPlayerInfoWindow::ZPlayerInfoWindow() {
    bindPicture(*this, "m_pIcon", m_pIcon);
    bind("m_pRace", m_pRace);
    bind("m_pCheckExt", m_pCheckExt);
    bind("m_pName", m_pName);
    bind("m_pLv", m_pLv);
    bind("m_pExp", m_pExp);
    bind("m_pVip", m_pVip);
    bind("m_pLdRank", m_pLdRank);
    bind("m_pLdLayer", m_pLdLayer);
    bind("m_pCardNum", m_pCardNum);
    bind("m_pServer", m_pServer);
    bind("m_pLadder", m_pLadder);
    bind("m_pBtnRename", m_pBtnRename);
    on("onRename", [this] {
        playButtonSound();
        profile::rename(m_pBtnRename);
    });
    on("onCheckExtClick", [this] {
        playButtonSound();
        // The visibility of the check mark is itself the filter's state, which updateShowingByType
        // reads. It is therefore flipped before the redraw.
        m_pCheckExt->setVisible(!m_pCheckExt->isVisible());
        resetUI(true);
    });
    on("onChangeIconClick", [this] {
        playButtonSound();
        ZSelectIcon::open(this);
    });
    load("PlayerInfo.ccbi", {"ui/ladder960.plist"});
}

void ZPlayerInfoWindow::init() {
    ZSelectCommon::init();
    // Hidden before the first resetUI, which would otherwise take the mark's state in the layout
    // as the filter. The window thus starts with the whole collection.
    m_pCheckExt->setVisible(false);
    setCellType(ZSelType::Cards);
    // Changes from the server redraw without a rewind, unlike a switch of the filter, which
    // replaces the list.
    observe(kUserInfoChanged, [this] { resetUI(false); });
    resetUI(false);
}

void ZPlayerInfoWindow::onPresented() {
    ZCommonErrorProcess::getInstance()->updateCard();
}

void ZPlayerInfoWindow::resetUI(bool rewind) {
    const ZPlayer* player = ZPlayer::currPlayer();
    showHead(m_pIcon, player->getIconID());
    m_pName->setString(player->getName());
    showNumber(*m_pLv, player->getLevel());
    // The energy, as the label has always shown.
    m_pExp->setString(fmt::format("{}/{}", m_bag->getActive(), m_bag->getMaxActive()));
    showNumber(*m_pVip, player->getVIP());

    const int layer = player->getLDLayer();
    if (layer < 0) {
        m_pLdLayer->setString("--");
        m_pLdRank->setString("--");
    } else {
        // The server's layer counts from 0, the table's from 1; a layer from outside may be at the end of the range.
        const ZUpgrade* grade = layer < std::numeric_limits<int>::max() ? ZUpgrade::grades.find(layer + 1) : nullptr;
        // A layer without a table row leaves the title empty but still shows the rank. The rank
        // text is given the layer as the server counts it, without the 1 added for the lookup.
        m_pLdLayer->setString(grade ? grade->title : std::string());
        m_pLdRank->setString(ladderRank2str(player->getLdRank(), layer));
    }

    const bool hasRenamed = !profile::mayRename();
    // The glow needs both level 5 and an unused rename, while the button itself shows below that
    // level too: a level 3 player sees it without a glow, and a tap explains the wait.
    setGlow(m_pBtnRename, player->getLevel() >= kRenameLevel && !hasRenamed, glow::kButton, glow::kNewTag);
    m_pBtnRename->setVisible(!hasRenamed);
    if (!hasRenamed) {
        ZUIHelper::setButtonString(text("ZCOM_CHANGE_NAME"), m_pBtnRename);
    }

    m_pServer->setString(player->getServerName());
    m_pCardNum->setString(fmt::format("{}/{}", m_bag->getAllCardList().size(), player->getMaxCard()));
    ZSelectCommon::resetUI(rewind);
    updateShowingByType(rewind);
}

void ZPlayerInfoWindow::updateShowingByType(bool rewind) {
    // The ids must be in place before reloadData, because the cell count and the touch handling
    // both read them.
    setShownFrom(m_pCheckExt->isVisible() ? m_bag->getCardsInGroup() : uidsOf(m_bag->getAllCardList()));
    m_pCellTable->reloadData(rewind);
}

void ZPlayerInfoWindow::onIconSelected(int iconId) {
    profile::changeAvatar(iconId);
}

Size ZPlayerInfoWindow::cellSizeForTable(ZTableView* table) {
    return {selectCellSize().width + kCellGap, cellHeightForTable(table)};
}

int ZPlayerInfoWindow::numberOfCellsInTableView(ZTableView*) {
    // Pads a short list to one full row: 2 cards give 4 cells, 6 cards give 6. An index can
    // therefore lie beyond the last card, and the methods below must allow for it.
    return std::max(static_cast<int>(getShownUIds().size()), kColumns);
}

Ref<Node> ZPlayerInfoWindow::tableCellAtIndex(ZTableView* table, int index) {
    const ListCell cell = takeCell(*table, index);
    // Only a visible cell is dressed. Opacity and selection are set each time, so nothing is
    // carried over from an earlier use of the cell.
    if (cell.node->isVisible()) {
        cell.node->setOpacity(255);
        cell.slot->setSelected(false);
        cell.object->resetUI(true);
    }
    return cell.node;
}

void ZPlayerInfoWindow::tableCellTouched(ZTableView* table, Node* cell) {
    const int index = table->indexOfCell(cell);
    // Rejects unknown cells and the padding of a short row, and makes the cast to an unsigned
    // index below valid. A card that has left the bag since the last reload gives null and is
    // ignored.
    if (index < 0 || index >= static_cast<int>(getShownUIds().size())) {
        return;
    }
    if (ZUserCard* card = m_bag->cardByUId(getShownUIds()[static_cast<std::size_t>(index)])) {
        ZCardDetailInfo::show(card);
    }
}

} // namespace game
