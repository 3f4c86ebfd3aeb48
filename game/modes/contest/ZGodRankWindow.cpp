/*
 * Shows the contest's ranking as a list of rows, with the player's own place and rewards apart
 * from it. One Ranking reply feeds both: the list goes into m_rows, whose fill function hands each
 * row its item, and the player's entry goes into m_mine. Rows and window draw rewards through the
 * same ContestRewards, which must be attached to its nodes before it can show anything.
 */
#include "game/modes/contest/ZGodRankWindow.h"

#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/window/DropContent.h"
#include "game/modes/contest/ContestActions.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <limits>

namespace game {
namespace {

const Registered<ZGodRankCell> kRegisteredCell;
const Registered<ZGodRankWindow> kRegistered;

constexpr int kNoLimit = std::numeric_limits<int>::max();
// Cards and card fragments are drawn slightly smaller than other items.
constexpr float kCardScale = 0.9F;
/// In the window's nodes the picture comes after a backdrop; in a row's it comes first.
constexpr int kWindowPicture = 1;
constexpr int kRowPicture = 0;

} // namespace

// Serves both the entries of the list and the player's own entry, which have the same form.
// Rewards stay a flat list of numbers, read in pairs by ContestRewards::show.
ContestRankItem ContestRankItem::parse(DataView data) {
    const DataView player = data["YBInfo"];
    return {
        .place = data["Rank"].asInt(),
        .uid = data["UID"].asInt(),
        .name = player["Name"].asString(),
        .avatar = player["Avatar"].asInt(),
        .level = player["Level"].asInt(),
        .point = data["Point"].asInt(),
        .win = data["Win"].asInt(),
        .rewards = data["R"].asInts(),
    };
}

// Finds the parts of the four reward nodes and hides them until show is called. The picture is
// child number first and the count label comes right after it: children 1 and 2 in the window, 0
// and 1 in a row.
void ContestRewards::attach(const std::array<Node*, 4>& nodes, int first) {
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        Slot& slot = m_slots[index];
        slot.node = nodes[index];
        slot.node->setVisible(false);
        auto* picture = slot.node->childAt<Sprite>(first);
        slot.count = slot.node->childAt<Label>(first + 1);
        // Without a picture the slot gets no item cell; show then only switches the node on or
        // off.
        if (!picture) {
            continue;
        }
        showFrame(*picture, "normal_alpha_hd.png");
        slot.item = build<ZHandBookCell>();
        slot.item->setAnchor({0.5F, 0.5F});
        picture->addChild(slot.item);
    }
}

// Reads the rewards as id and count, pair by pair. Four numbers fill slots 0 and 1; slot 2 would
// need index 5 and is hidden. An id without a count is not shown, and pairs past the fourth are
// ignored.
void ContestRewards::show(const std::vector<int>& rewards) {
    for (std::size_t index = 0; index < m_slots.size(); ++index) {
        Slot& slot = m_slots[index];
        // A row drawn again for fewer rewards must not keep those of the row before.
        const bool shown = index * 2 + 1 < rewards.size();
        slot.node->setVisible(shown);
        if (!shown || !slot.item) {
            continue;
        }
        const int id = rewards[index * 2];
        const ItemType type = ZGameConfig::getItemType(id);
        const bool isCard = type == ItemType::CardFragment || type == ItemType::Card;
        // Scale and click are set both ways, because the slot may have held a card the last time
        // and another kind of item now.
        slot.item->setScale(isCard ? kCardScale : 1);
        slot.item->setEnableDefaultClick(isCard);
        slot.item->setInfo(id, false, false);
        slot.item->resetUI(true);
        if (slot.count) {
            slot.count->setString(fmt::format("x{}", rewards[index * 2 + 1]));
        }
    }
}

ZGodRankCell::ZGodRankCell() : ZLadderCell("") {
    // A place of the contest has no ladder rank, points, cards or challenge.
    bindOptional("m_pRank", m_pRank);
    bindOptional("m_pPoint", m_pPoint);
    bindByTag("m_pCardIcon", m_pCardIcon, 0, Presence::Optional);
    bindOptional("m_pBtnChallenge", m_pBtnChallenge);
    bind("m_pRankNo", m_pRankNo);
    bind("m_pRankNum", m_pRankNum);
    bindByTag("m_pReward", m_pReward);
    load("GodFightRankCell.ccbi");
}

Ref<ZGodRankCell> ZGodRankCell::create() {
    return build<ZGodRankCell>();
}

// The reward nodes are looked up once here, so that resetUI can refill them whenever the row is
// drawn again.
void ZGodRankCell::init() {
    ZLadderCell::init();
    m_rewards.attach(m_pReward, kRowPicture);
}

// The base class draws first and the contest's values are then written over its own. Without an
// item the row stops there, so setRankItem has to come before this call.
void ZGodRankCell::resetUI() {
    ZLadderCell::resetUI();
    if (!m_item) {
        return;
    }
    m_pRankNo->setString(ZUIHelper::rank2str(m_item->place, kNoLimit));
    showHead(m_pIcon, m_item->avatar);
    m_pName->setString(m_item->name);
    showNumber(*m_pRankNum, m_item->point);
    m_pLevel->setString(fmt::format("Lv{}", m_item->level));
    m_rewards.show(m_item->rewards);
}

ZGodRankWindow::ZGodRankWindow() {
    bind("m_pIcon", m_pIcon);
    bind("m_pPlayerName", m_pPlayerName);
    bind("m_pScore", m_pScore);
    bind("m_pRank", m_pRank);
    bindByTag("m_pReward", m_pReward);
    m_rows.bindTo(*this, "m_pTable");
    m_rows.onMake([] { return ZGodRankCell::create(); });
    // Runs when the list fills a row. The position depends on the number of items in the whole
    // list, and the item is passed by address, so it must stay in the list while the row uses it.
    m_rows.onFill([this](ZGodRankCell& cell, const RankItem& item, int index) {
        cell.setPos(ZLadderCell::posInList(index, static_cast<int>(m_rows.getItems().size())));
        cell.setRankItem(&item);
        cell.resetUI();
    });
    load("GodFightRank.ccbi", {"ui/ladder960.plist"});
    // Comes after load, since the icon is bound to the member only through the layout.
    ZUIHelper::adjustScale(m_pIcon);
    onSuccess(ContestAction::Ranking, &ZGodRankWindow::notifyActionMsg);
}

ZGodRankWindow::~ZGodRankWindow() {
    dropContent(*this);
}

// Clears the texts and attaches the reward nodes before onPresented asks for data, so resetUI
// finds the slots ready when the reply comes.
void ZGodRankWindow::init() {
    ZWindow::init();
    m_pPlayerName->setString("");
    m_pScore->setString("");
    m_pRank->setString("");
    m_rewards.attach(m_pReward, kWindowPicture);
}

void ZGodRankWindow::onPresented() {
    post(ContestAction::Ranking);
}

// A reply replaces the whole list and the player's own entry; m_mine must be set before resetUI,
// which draws from it alone.
void ZGodRankWindow::notifyActionMsg(const Reply& reply) {
    m_rows.show(parseEach<RankItem>(reply["RankList"]));
    m_mine = RankItem::parse(reply["MyRank"]);
    resetUI();
}

// Draws only the player's own part; the rows are drawn by the fill function. Name and avatar come
// from the ranking entry, not from the current player's data.
void ZGodRankWindow::resetUI() {
    m_pIcon->setTexture(ZUserBag::textureWithName(ZPlayer::getIcon(m_mine.avatar)));
    m_pPlayerName->setString(m_mine.name);
    showNumber(*m_pScore, m_mine.point);
    m_pRank->setString(ZUIHelper::rank2str(m_mine.place, kNoLimit));
    m_rewards.show(m_mine.rewards);
}

} // namespace game
