/*
 * Draws the rows of a ladder and answers their buttons. The caller sets position, win mark and
 * player, then calls `resetUI`, which draws from the row's own copy of the player. The challenge
 * button posts a request to the server for that player. The famous row reuses the drawing with
 * another layout and opens the player's deck instead.
 */
#include "game/common/ladder/ZLadderCell.h"

#include "game/battle/playback/ZBattleController.h"
#include "game/common/ladder/LadderActions.h"
#include "game/foundation/loading/ZLoadingWindow.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/text/LadderRank.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "platform/controls/Button.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZLadderCell> kRegistered;
const Registered<ZLadderFamousCell> kRegisteredFamous;

constexpr Color kStroke{65, 39, 15};
/// The battle type under which the server keeps the decks of ladder players.
constexpr int kLadderDecks = 5;

} // namespace

ZLadderCell::ZLadderCell(std::string_view layout) {
    bind("m_pTop", m_pTop);
    bind("m_pButtom", m_pButtom);
    bind("m_pLine", m_pLine);
    // Layouts may lack the optional members, so `resetUI` tests them for null before use.
    bindOptional("m_pWinIcon", m_pWinIcon);
    bind("m_pInfoNode", m_pInfoNode);
    bindOptional("m_pGap", m_pGap);
    bind("m_pRank", m_pRank);
    bind("m_pName", m_pName);
    bind("m_pPoint", m_pPoint);
    bind("m_pLevel", m_pLevel);
    bind("m_pIcon", m_pIcon);
    bindByTag("m_pCardIcon", m_pCardIcon);
    bind("m_pBtnChallenge", m_pBtnChallenge);
    on("onChallengeClick", [this] { onChallengeClick(); });
    load(layout);
}

// With three rows, indices 0, 1 and 2 give top, middle and bottom; a lone row gives `kSingle`,
// which is both top and bottom.
int ZLadderCell::posInList(int index, int count) {
    if (index == 0) {
        return count == 1 ? kSingle : kTop;
    }
    return index == count - 1 ? kBottom : kMiddle;
}

void ZLadderCell::init() {
    ZUIHelper::adjustScale(m_pIcon, 2);
    for (ZRichSprite* card : m_pCardIcon) {
        ZUIHelper::adjustScale(card, 2);
    }
    for (ZRichLabelTTF2* label : {m_pRank, m_pLevel, m_pPoint}) {
        if (label) {
            label->setStroke(kStroke, 1, 255);
        }
    }
}

// The position is kept, so a reused row needs its `setPos` before it is drawn again.
void ZLadderCell::clear() {
    ZTableViewCell::clear();
    for (ZRichSprite* sprite : {m_pIcon, m_pCardIcon[0], m_pCardIcon[1], m_pCardIcon[2]}) {
        if (sprite) {
            sprite->setTexture(nullptr);
        }
    }
    m_isWin = false;
    m_info.reset();
}

void ZLadderCell::setLadderInfo(const _tLadderInfo* info) {
    if (info) {
        m_info = *info;
    } else {
        m_info.reset();
    }
}

void ZLadderCell::resetUI() {
    m_pInfoNode->setVisible(!isGap());
    // The bits are tested one by one: `kSingle` is 1 | 4 = 5 and passes both tests, while
    // `kMiddle` is 2, passes neither and gets the line.
    m_pTop->setVisible((m_pos & kTop) != 0);
    m_pButtom->setVisible((m_pos & kBottom) != 0);
    m_pLine->setVisible((m_pos & kBottom) == 0);
    if (m_pWinIcon) {
        m_pWinIcon->setVisible(m_isWin);
    }
    if (m_pGap) {
        m_pGap->setVisible(isGap());
    }
    if (!m_info || isGap()) {
        return;
    }
    m_pName->setString(m_info->player.name);
    m_pLevel->setString(fmt::format("Lv{}", m_info->player.level));
    showHead(m_pIcon, m_info->player.iconId);
    m_pPoint->setString(fmt::format("+{}", m_info->points));
    // The rank counts within a layer, so its text needs the layer too; it is taken from the
    // current player's standing, not from the row.
    m_pRank->setString(ladderRank2str(m_info->rank, ladder::m_myLadderInfo.layer));
    showCards(m_info->cards);
}

// Cards beyond the three slots are ignored. A list of {7, 0} fills the first slot and hides the
// other two.
void ZLadderCell::showCards(const std::vector<int>& cards) {
    for (std::size_t slot = 0; slot < m_pCardIcon.size(); ++slot) {
        const bool shown = slot < cards.size() && cards[slot] > 0;
        if (shown) {
            m_pCardIcon[slot]->setTexture(ZUserCard::getIconSmall(cards[slot]), true);
        }
        m_pCardIcon[slot]->setVisible(shown);
    }
}

void ZLadderCell::onChallengeClick() {
    ZWindow::playButtonSound();
    // These cases end the tap without a message; an empty number of battles, tested next, tells
    // the player why nothing starts.
    if (ZBattleController::getInstance()->isInBattle() || isGap() || !m_info) {
        return;
    }
    if (ladder::m_myLadderInfo.battleNum == 0) {
        ZWindow::messageBox(text("ZLAD_CHLG_NUM_MAX"));
        return;
    }
    ZLoadingWindow::getInstance()->start();
    ZWindow::post(LadderAction::Challenge, {{"FriendID", m_info->player.userId}});
}

// The base gets an empty name so that the real layout is loaded after the binding below.
ZLadderFamousCell::ZLadderFamousCell(std::string_view layout) : ZLadderCell("") {
    // Bound again as optional, since the base binds the challenge button as a required member and
    // this layout has none.
    bindOptional("m_pBtnChallenge", m_pBtnChallenge);
    on("onCardGroupClick", &ZLadderFamousCell::onCardGroupClick);
    load(layout);
}

void ZLadderFamousCell::onCardGroupClick() {
    ZWindow::playButtonSound();
    if (const _tLadderInfo* info = getLadderInfo(); info && !isGap()) {
        ZUIHelper::showPlayerCardGroup(info->player.userId, kLadderDecks, 0);
    }
}

} // namespace game
