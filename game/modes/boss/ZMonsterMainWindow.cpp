/*
 * Runs the boss invasion screen: server replies fill the boss record, the player's record, the hit
 * feed and the ranking, and resetUI draws either the fight or the wait from them. Info is posted
 * when the window is presented, and a feed poll brings new hits and the boss's health. Clicks on
 * attack post actions whose replies come back through notifyMonsterMsg. Auto attack is a loop
 * through the same path: showAttackView posts an attack once the cooldown allows it, and the reply
 * leads to another redraw.
 */
#include "game/modes/boss/ZMonsterMainWindow.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/battle/cards/ZCardWaitCell.h"
#include "game/battle/cards/ZPlayerAvatar.h"
#include "game/battle/playback/ZBattleController.h"
#include "game/battle/playback/ZBattleNumber.h"
#include "game/common/boss/BossActions.h"
#include "game/common/boss/ZMonsterRewardWnd.h"
#include "game/common/cooldown/CooldownArea.h"
#include "game/common/feed/FeedPoll.h"
#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/manager/CrossDelegate.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/model/ZServerTimer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/tween/GaugeActions.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "game/foundation/window/DropContent.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/boss/ZMonsterRankWnd.h"
#include "game/modes/boss/ZMonsterRestore.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

#include <fmt/format.h>
#include <fmt/printf.h>

namespace game {
namespace {

const Registered<ZMonsterMainWindow> kRegistered;
const screens::Opens<ZMonsterMainWindow> kOpens(screens::BossInvasion);

constexpr std::string_view kSheet = "ui/monster960.plist";
// Marks the delayed redraw, so that a newer one or a direct resetUI can find and cancel it.
constexpr int kRedrawTag = 101;
constexpr float kRedrawDelay = 0.3F;
// The bar stops just short of 100: full health gives a share of 100, which moveHpBar cuts to
// 99.99.
constexpr float kFullBar = 99.99F;
constexpr float kBarSeconds = 0.2F;
constexpr float kFeedBarSeconds = 0.1F;
constexpr std::uint8_t kFaded = 128;

constexpr float kRankRowHeight = 12;
constexpr float kFeedRowHeight = 14;
constexpr std::string_view kRowFont = "Arial-BoldTM";
constexpr Size kRowSize{165, 12};
constexpr Size kSecondSize{160, 12};
constexpr float kSecondX = 75;
constexpr int kMainTag = 1;
constexpr int kSecondTag = 2;
constexpr Color kMyRowColor{255, 197, 37};
/// Rows 1 to 4 of the ranking take the colours of the qualities 5 down to 2.
constexpr int kTopQuality = 6;
constexpr int kFeedScrollsFrom = 6;

constexpr float kCardScale = 0.65F;
constexpr float kCardStep = 65;
constexpr float kCardY = 33;

constexpr float kFeedSecondsPerAttack = 1.5F;
constexpr int kAvatarZ = 1000;
constexpr int kCardDetailLevel = 10;

// The row owns the label; the returned pointer is borrowed and valid only while the row keeps it.
// The tag is how a reused row finds its label again.
ZRichLabelTTF2* addRowLabel(Node& row, int tag, Size size, float fontSize) {
    const auto label = make<ZRichLabelTTF2>("", kRowFont, fontSize);
    label->setDimensions(size);
    label->setHorizontalAlignment(HorizontalAlignment::Left);
    label->setAnchor({0, 0});
    label->setTag(tag);
    row.addChild(label);
    return label.get();
}

/// As wide as the table, so that its labels start at the left.
Ref<Node> makeRow(const ZTableView& table, float height) {
    Ref<Node> row = make<Node>();
    row->setContentSize({table.getViewSize().width, height});
    return row;
}

} // namespace

ZMonsterMainWindow::ZMonsterMainWindow() {
    for (const auto& [name, member] : std::initializer_list<std::pair<std::string_view, Label**>>{
             {"m_pCoin", &m_pCoin},
             {"m_pGold", &m_pGold},
             {"m_pContribution", &m_pContribution},
             {"m_pBossTxt", &m_pBossTxt},
             {"m_pBossTimer", &m_pBossTimer},
             {"m_pAtTimer", &m_pAtTimer},
             {"m_pClearCD", &m_pClearCD},
             {"m_pMaxContrib", &m_pMaxContrib},
             {"m_pMaxContribTxt", &m_pMaxContribTxt},
             {"m_pLastHit", &m_pLastHit},
             {"m_pLastHitTxt", &m_pLastHitTxt},
             {"m_pBossHp", &m_pBossHp},
             {"m_pBossName", &m_pBossName},
         }) {
        bind(name, *member);
    }
    bind("m_pBossIcon", m_pBossIcon);
    bind("m_pBossStatus", m_pBossStatus);
    bind("m_pBossHpLine", m_pBossHpLine);
    bind("m_pBossNode", m_pBossNode);
    bind("m_pKilledNode", m_pKilledNode);
    bind("m_pAttackNode", m_pAttackNode);
    bind("m_pCards", m_pCards);
    bind("m_pBossBody", m_pBossBody);
    bind("m_pBtnAttack", m_pBtnAttack);
    bind("m_pBtnAutoBattle", m_pBtnAutoBattle);
    for (const auto& [name, member] :
         {std::pair{"m_pAtTable", &m_pAtTable}, std::pair{"m_pRankTable", &m_pRankTable}}) {
        // Both tables use this window as source and delegate, so the callbacks tell them apart by
        // comparing with m_pRankTable. The member's address is copied into the lambda, because the
        // loop variable does not outlive its pass.
        bindWith<ZTableView>(name, [this, member = member](ZTableView* table) {
            *member = table;
            table->setZDataSource(this);
            table->setZDelegate(this);
        });
    }
    on("onRewardClick", &ZMonsterMainWindow::onRewardClick);
    on("onRankClick", &ZMonsterMainWindow::onRankClick);
    on("onAttackClick", &ZMonsterMainWindow::onAttackClick);
    on("onBossClick", &ZMonsterMainWindow::onBossClick);
    on("onAutoBattleClick", &ZMonsterMainWindow::onAutoBattleClick);
    load("MonsterMain.ccbi", {kSheet});
    for (const BossAction action : {BossAction::Info, BossAction::Attack, BossAction::ClearCooldown,
                                    BossAction::CooldownPrice, BossAction::Feed}) {
        // One handler serves all five actions and tells them apart by the command id of the reply.
        onSuccess(action, &ZMonsterMainWindow::notifyMonsterMsg);
    }
    m_pollSeconds = ZUserBag::getInstance()->getMonsterAtkListDelta();
}

ZMonsterMainWindow::~ZMonsterMainWindow() {
    // Auto attack switches the idle timer off. Closing the window while it still runs would leave
    // it off, so it is restored here whatever the mode.
    CrossDelegate::disableIdelTimer(false);
    dropContent(*this);
}

void ZMonsterMainWindow::init() {
    ZLayerWithConfigButton::init();
    ZUIHelper::adjustScale(m_pBossIcon);
    // All three nodes stay hidden until a reply has brought boss data; resetUI then shows those
    // that fit the state.
    m_pAttackNode->setVisible(false);
    m_pKilledNode->setVisible(false);
    m_pBossNode->setVisible(false);
    showPurse(m_pCoin, m_pGold, nullptr);
    m_pContribution->setString("0");
    m_pBossHpLine->setPercentage(kFullBar);
    m_pRankTable->setTouchEnabled(false);
    // The callback gives the id of the newest hit held, 0 for an empty feed, and no value while
    // the boss is not invading. With hits 41 and 42 held it gives 42, which relies on readFeed
    // appending in the order received.
    pollFeed(*this, BossAction::Feed, m_pollSeconds, [this]() -> std::optional<int> {
        if (m_boss.state != Invading) {
            return std::nullopt;
        }
        return m_feed.empty() ? 0 : m_feed.back().id;
    });
    // Zero in both keeps the reward lines of the waiting view blank until a reply fills them.
    m_boss.topReward = 0;
    m_boss.lastHitCoins = 0;
}

void ZMonsterMainWindow::onPresented() {
    post(BossAction::Info);
}

// Takes over only the records a reply carries, redraws if there was one, and then does what the
// action itself needs. A reply without DemonInfo or DemonUserInfo leaves the matching record as it
// was.
void ZMonsterMainWindow::notifyMonsterMsg(const Reply& reply) {
    const auto action = static_cast<BossAction>(reply.getCommondID().id());
    const DataView boss = reply["DemonInfo"];
    if (boss) {
        m_boss.id = boss["DID"].asInt();
        m_boss.state = boss["Status"].asInt();
        m_boss.runTime = boss["RunTime"].asInt();
        m_boss.nextTime = boss["NextTime"].asInt();
        m_boss.topId = boss["ImpUID"].asInt();
        m_boss.topName = boss["ImpUser"].asString();
        m_boss.topReward = boss["ImpPoint"].asInt();
        m_boss.lastHitId = boss["CthUID"].asInt();
        m_boss.lastHitName = boss["CthUser"].asString();
        m_boss.lastHitCoins = boss["CthCoin"].asInt();
        m_boss.extraCards = {};
        for (std::size_t slot = 0; slot < m_boss.extraCards.size(); ++slot) {
            const DataView card = boss["ExtInfo"].at(static_cast<std::ptrdiff_t>(slot));
            m_boss.extraCards[slot] = {card["CardID"].asInt(), card["ExtPoint"].asInt()};
        }
        const DataView battle = boss["BattleInfo"];
        m_boss.cardId = battle["CardID"].asInt();
        m_boss.name = battle["Name"].asString();
        m_boss.avatar = battle["Avatar"].asInt();
        m_boss.hpInit = battle["HPInit"].asInt();
        m_boss.hpRemain = battle["HPRemain"].asInt();
    }
    const DataView me = reply["DemonUserInfo"];
    if (me) {
        m_myInfo.parse(me);
    }
    if (boss || me) {
        // Info and ClearCooldown redraw at once. The other actions go through the short delay, so
        // replies in quick succession share one redraw.
        if (action == BossAction::Info || action == BossAction::ClearCooldown) {
            resetUI();
        } else {
            resetUIDelay();
        }
    }
    switch (action) {
    case BossAction::Attack:
        // Only an attack made by hand is played back, with the restorer pushed before the battle
        // starts. In auto mode the window stays up and just redraws, which keeps the attack loop
        // going.
        if (!m_autoAttack) {
            ZRestoreCenter::getInstance()->push(ZMonsterRestore::create(this));
            ZBattleController::getInstance()->startBattle(reply.getResult(), true);
        }
        break;
    case BossAction::CooldownPrice:
        // The price comes with this reply, so the question can be asked only now; nothing is
        // cleared until the player agrees and onClearCDOK posts the request.
        ZMessageBox::confirm(this, text("ZBOSS_CLR_ATK_CD_COST", reply["Gold"].asInt()), text("ZCOM_BOSS"),
                             [this] { onClearCDOK(); });
        break;
    case BossAction::Feed:
        readFeed(reply);
        break;
    default:
        break;
    }
}

// Appends the new hits to the feed but replaces the ranking as a whole, then reloads the tables
// from the changed lists.
void ZMonsterMainWindow::readFeed(const Reply& reply) {
    // The index of the first new hit, taken before appending, so that old hits are not animated
    // again. With 10 held and 3 arriving it is 10, and rows 10 to 12 are new.
    const int first = static_cast<int>(m_feed.size());
    for (const DataView entry : reply["ActList"]) {
        m_feed.push_back({
            .id = entry["ID"].asInt(),
            .desc = entry["Desc"].asString(),
            .playerId = entry["PlayerID"].asInt(),
            .avatar = entry["Avatar"].asInt(),
            .name = entry["Name"].asString(),
            .hurt = entry["Hurt"].asInt(),
        });
    }
    if (std::ssize(m_feed) > first) {
        resetAttackTable();
        playAttackAction(first);
    }
    // These two must be set before resetRankTable: its first row shows the player's damage, and it
    // also redraws the boss's health.
    m_myPoint = reply["MyPoint"].asInt();
    m_boss.hpRemain = reply["DemonHP"].asInt();
    m_ranking.clear();
    for (const DataView entry : reply["TRankList"]) {
        _tRankInfo& rank = m_ranking.emplace_back();
        rank.uid = entry["UID"].asInt();
        rank.name = entry["Name"].asString();
        rank.avatar = entry["Avatar"].asInt();
        rank.level = entry["Level"].asInt();
        for (std::size_t card = 0; card < rank.cards.size(); ++card) {
            rank.cards[card] = entry["Card"].at(static_cast<std::ptrdiff_t>(card)).asInt();
        }
        rank.rank = entry["Rank"].asInt();
        rank.point = entry["Point"].asInt();
    }
    resetRankTable();
}

// Each call cancels the waiting redraw and starts the delay anew. Calls at 0 and 0.2 seconds lead
// to a single redraw at 0.5.
void ZMonsterMainWindow::resetUIDelay() {
    stopActionByTag(kRedrawTag);
    runAction(act::after(kRedrawDelay, [this] { resetUI(); }))->setTag(kRedrawTag);
}

void ZMonsterMainWindow::resetUI() {
    // This redraw already shows the newest data, so a delayed one still waiting would only repeat
    // it.
    stopActionByTag(kRedrawTag);
    m_pBossNode->setVisible(true);
    if (m_boss.avatar > 0) {
        m_pBossIcon->setTexture(ZUserCard::getIconLarge(m_boss.avatar), true);
    }
    // The invasion's time can run out before the server reports it. Setting the state to Gone
    // first brings up the waiting view right away and keeps further redraws from posting Info
    // again until a reply sets the state anew.
    if (m_boss.state == Invading && ZGameTime::hasReachTime(m_boss.runTime)) {
        m_boss.state = Gone;
        post(BossAction::Info);
    }
    const bool isInvading = m_boss.state == Invading;
    m_pAttackNode->setVisible(isInvading);
    m_pKilledNode->setVisible(m_boss.state == Killed || m_boss.state == Gone);
    m_pBossIcon->setOpacity(isInvading ? 255 : kFaded);
    m_pBossName->setString(m_boss.name);
    showNumber(*m_pContribution, m_myInfo.point);
    showPurse(m_pCoin, m_pGold, nullptr);
    if (m_pAttackNode->isVisible()) {
        showAttackView();
    } else {
        showWaitingView();
    }
}

void ZMonsterMainWindow::showAttackView() {
    showFrame(*m_pBossStatus, "normal_alpha_hd.png");
    ZUIHelper::setButtonString(text(m_autoAttack ? "ZBAT_END" : "ZBAT_AUTO"), m_pBtnAutoBattle);
    // showCooldown must stand first in the condition: with m_autoAttack in front, the short
    // circuit would skip drawing the cooldown in manual mode. In auto mode a true result sends the
    // next attack with Hot at 0, and the callback returns here through resetUI for the one after.
    if (showCooldown(m_pAtTimer, m_pClearCD, m_pBtnAttack, m_myInfo.btTime, [this] { resetUI(); }) && m_autoAttack) {
        onAttackOK(false, false);
    }
    m_pBossTxt->setString(text("ZBOSS_INVADE_TO_KILL_REMAIN"));
    // When the timer ends, resetUI runs its time check, which turns the state to Gone.
    m_pBossTimer->runAction(ZServerTimer::create(m_boss.runTime, "%s", ZTimerType::Clock, [this] { resetUI(); }));
    m_pBossHp->setString(fmt::format("{}/{}", m_boss.hpRemain, m_boss.hpInit));
    moveHpBar(kBarSeconds);
    showExtraCards();
}

void ZMonsterMainWindow::showExtraCards() {
    // The old cells are recycled while they are still children; once removeAllChildren has run,
    // the node would have none left to hand over.
    ZCellHelper::recycle(m_pCards);
    m_pCards->removeAllChildren();
    for (std::size_t slot = 0; slot < m_boss.extraCards.size(); ++slot) {
        const Ref<ZCardWaitCell> cell = ZCellHelper::popCell<ZCardWaitCell>();
        cell->setScale(kCardScale);
        cell->setUserCard(ZUserCardObject::create(m_boss.extraCards[slot].first, 0));
        cell->resetUI(false);
        // The step shrinks with the cards: 65 * 0.65 puts slot 1 at x 42.25.
        cell->setPosition({kCardStep * static_cast<float>(slot) * kCardScale, kCardY});
        m_pCards->addChild(cell);
    }
}

void ZMonsterMainWindow::showWaitingView() {
    m_pBossTxt->setString(text("ZBOSS_NEXT_TO_WAIT"));
    m_pBossTimer->runAction(ZServerTimer::create(m_boss.nextTime, "%s", ZTimerType::Clock));
    showFrame(*m_pBossStatus, m_boss.state == Killed ? "base_text7.png" : "base_text4.png");
    // A reward below 1 means there is no top player to name, so both the caption and the text go
    // blank.
    const bool hasTop = m_boss.topReward >= 1;
    m_pMaxContribTxt->setVisible(hasTop);
    m_pMaxContrib->setString(hasTop ? text("ZBOSS_HIGHT_DMG_REWARD", m_boss.topName, m_boss.topReward) : "");
    // Only a killed boss has a last hit to reward; one that is merely gone shows none, even if
    // coins are set.
    const bool hasLastHit = m_boss.state == Killed && m_boss.lastHitCoins > 0;
    m_pLastHitTxt->setVisible(hasLastHit);
    m_pLastHit->setString(hasLastHit ? text("ZBOSS_LAST_HIT_REWARD", m_boss.lastHitName, m_boss.lastHitCoins) : "");
}

// Gives percent, not a fraction: 250 of 2000 is 12.5. The cast comes before the multiplication, so
// damage * 100 cannot overflow an int, and a boss without initial health, as before the first
// reply, gives 0 instead of a division by zero.
double ZMonsterMainWindow::shareOfBoss(int damage) const {
    return m_boss.hpInit > 0 ? static_cast<double>(damage) * 100 / m_boss.hpInit : 0;
}

// Starts from the percentage now on the bar rather than from the last target, so a new value
// arriving in mid-move causes no jump. Going from 80 to 60, the bar stands at 70 when progress is
// 0.5.
void ZMonsterMainWindow::moveHpBar(float seconds) {
    const float percent = std::min(static_cast<float>(shareOfBoss(m_boss.hpRemain)), kFullBar);
    m_pBossHpLine->runAction(act::parallel(
        act::animate(seconds, [bar = m_pBossHpLine, from = m_pBossHpLine->getPercentage(),
                               percent](float progress) { bar->setPercentage(from + (percent - from) * progress); }),
        make<ZLineColorAction>(seconds)));
}

void ZMonsterMainWindow::resetAttackTable() {
    m_pAtTable->reloadData(false);
    // From six rows on, the table is moved to its maximum offset after the reload; a shorter feed
    // stays where the reload put it.
    if (std::ssize(m_feed) >= kFeedScrollsFrom) {
        m_pAtTable->setContentOffset(m_pAtTable->getMaxOffset());
    }
}

// Draws the health along with the ranking, because a feed reply renews both.
void ZMonsterMainWindow::resetRankTable() {
    m_pRankTable->reloadData(false);
    m_pBossHp->setString(fmt::format("{}/{}", m_boss.hpRemain, m_boss.hpInit));
    moveHpBar(kFeedBarSeconds);
}

void ZMonsterMainWindow::playAttackAction(int first) {
    const int count = static_cast<int>(m_feed.size());
    // About one animated attack for each 1.5 seconds between polls, rounded.
    const int animated = toInt(m_pollSeconds / kFeedSecondsPerAttack + 0.5F);
    // Takes the newest hits up to the limit, but none from before this reply. A poll of 6 seconds
    // allows 4: with 20 hits held, first at 12 animates rows 16 to 19, and first at 18 only rows
    // 18 and 19.
    for (int index = std::max(count - animated, first); index < count; ++index) {
        const _tAtkInfo& attack = m_feed[static_cast<std::size_t>(index)];
        const Ref<ZPlayerAvatar> avatar = build<ZPlayerAvatar>();
        avatar->setPlayerInfo(attack.avatar, attack.name, false);
        avatar->setAnchor({0.5F, 0.5F});
        avatar->setScale(0.7F);
        // Four of the eight outcomes start the avatar at the right and four at the left; its
        // height is spread from 0 to 579.
        const float x = Random::below(8) > 3 ? 580 : -100;
        const float y = static_cast<float>(Random::below(5) * 120 + Random::below(100));
        avatar->setPosition({x, y});
        // The depth grows with the index, so a later hit lies over an earlier one.
        m_pBossBody->addChild(avatar, kAvatarZ + index);
        const Point target{static_cast<float>(220 + Random::below(40)), static_cast<float>(120 + Random::below(80))};
        // Copied for the lambda, because the feed can grow before the avatar lands, and a
        // reallocation would leave the reference dangling.
        const int damage = attack.hurt;
        // Subtracting the loop's start makes the delays 0, 1, 2 and so on, one avatar a second.
        // The avatar runs this chain itself and is removed only at its end, so the raw node
        // pointer is still good when the hit effect is called.
        avatar->runAction(
            act::sequence(act::delay(static_cast<float>(index - std::max(count - animated, first))),
                          act::easeIn(act::moveTo(0.8F, target), 0.6F),
                          act::call([this, node = avatar.get(), damage] { onAttackEffect(node, damage); }),
                          act::fadeOut(0.6F), act::removeSelf()));
    }
}

void ZMonsterMainWindow::onAttackEffect(Node* avatar, int damage) {
    // The effect is optional: without it, the shake and the number still play.
    if (ZtCharaInst* effect = ZUIHelper::playUIEffect("ui_bolishuilie_a", m_pBossBody)) {
        effect->setPosition(avatar->getPosition());
        effect->setZOrder(avatar->getZOrder());
    }
    // The moves add up to zero, so the body ends where it began. One round takes 0.08 seconds, and
    // five take 0.4.
    m_pBossBody->runAction(act::repeat(
        act::sequence(act::moveBy(0.02F, {-2, 0}), act::moveBy(0.04F, {2, 0}), act::moveBy(0.02F, {0, 0})), 5));
    // The boss loses what was dealt; an amount below 0 shows as a gain, as its negation would.
    const auto number =
        make<ZBattleNumber>(damage, damage < 0 ? ZBattleNumber::BatNumbType::Heal : ZBattleNumber::BatNumbType::Loss);
    // Number and avatar are both children of m_pBossBody, so the position carries over without
    // conversion.
    number->setPosition(avatar->getPosition());
    m_pBossBody->addChild(number, avatar->getZOrder());
    number->runAction(act::sequence(act::moveBy(0.6F, {0, 5}), act::removeSelf()));
}

float ZMonsterMainWindow::cellHeightForTable(ZTableView* table) {
    return table == m_pRankTable ? kRankRowHeight : kFeedRowHeight;
}

int ZMonsterMainWindow::numberOfCellsInTableView(ZTableView* table) {
    // The ranking has one row more than its list: row 0 is the player's own damage, present even
    // when nobody is ranked. Ranked entries are therefore found at index - 1.
    return table == m_pRankTable ? 1 + static_cast<int>(m_ranking.size()) : static_cast<int>(m_feed.size());
}

Ref<Node> ZMonsterMainWindow::tableCellAtIndex(ZTableView* table, int index) {
    if (table == m_pRankTable) {
        return rankRow(index);
    }
    // A reused row already has its label, so only a new one gets built; the text is set below in
    // either case.
    Ref<Node> row = table->dequeueCell();
    if (!row) {
        row = makeRow(*table, kFeedRowHeight);
        addRowLabel(*row, kMainTag, kRowSize, 10);
    }
    if (auto* label = row->childByTag<Label>(kMainTag); label && index >= 0 && index < std::ssize(m_feed)) {
        label->setString(m_feed[static_cast<std::size_t>(index)].desc);
    }
    return row;
}

Ref<Node> ZMonsterMainWindow::rankRow(int index) {
    Ref<Node> row = m_pRankTable->dequeueCell();
    if (!row) {
        // Every row has both labels, so that any row can be reused for any other.
        row = makeRow(*m_pRankTable, kRankRowHeight);
        addRowLabel(*row, kMainTag, kRowSize, 9);
        addRowLabel(*row, kSecondTag, kSecondSize, 9)->setPositionX(kSecondX);
    }
    auto* main = row->childByTag<Label>(kMainTag);
    auto* second = row->childByTag<Label>(kSecondTag);
    if (!main || !second) {
        return row;
    }
    if (index == 0) {
        main->setString(text("ZBOSS_DMG_SELF", m_myPoint, shareOfBoss(m_myPoint)));
        main->setColor(kMyRowColor);
        // A reused row may still hold another player's damage here, so the second label has to be
        // emptied.
        second->setString("");
    } else if (index - 1 < std::ssize(m_ranking)) {
        const _tRankInfo& rank = m_ranking[static_cast<std::size_t>(index - 1)];
        const Color color = ZUIHelper::colorLevel(kTopQuality - index);
        // The rank counts from 0 and is shown from 1. It is widened before the addition, so that
        // the largest int cannot overflow, and fmt::sprintf goes by the argument's real type, so
        // %d suits the wider value.
        main->setString(fmt::sprintf("%d.%-18s", std::int64_t{rank.rank} + 1, rank.name));
        main->setColor(color);
        second->setString(text("ZBOSS_DMG_INFO", rank.point, shareOfBoss(rank.point)));
        second->setColor(color);
    }
    return row;
}

void ZMonsterMainWindow::onAttackClick(Node* sender) {
    playButtonSound();
    if (m_boss.state != Invading) {
        return;
    }
    // Any attack click during an invasion ends auto attack, even if the player then declines the
    // question that follows.
    m_autoAttack = false;
    // The sender's tag picks the kind of attack. A nonzero tag means the plain one, sent when the
    // cooldown is over and otherwise answered with the price of clearing it. Tag 0 means the one
    // paid in gold, which asks first unless the player has already agreed.
    if (sender->getTag() != 0) {
        if (ZGameTime::hasReachTime(m_myInfo.btTime)) {
            onAttackOK(false, false);
        } else {
            post(BossAction::CooldownPrice);
        }
    } else if (m_goldConfirmed) {
        onAttackOK(true, false);
    } else {
        ZMessageBox::confirm(this, text("ZBOSS_HOT_ATTACK_COST", m_myInfo.atkGold), text("ZCOM_BOSS"),
                             [this] { onAttackOK(true, true); });
    }
}

// remember is true only when called from the gold question; the consent then holds for as long as
// this window lives.
void ZMonsterMainWindow::onAttackOK(bool gold, bool remember) {
    if (remember) {
        m_goldConfirmed = true;
    }
    post(BossAction::Attack, {{"Hot", gold ? 1 : 0}});
}

void ZMonsterMainWindow::onClearCDOK() {
    // With auto attack left on, the redraw that follows the reply could post an attack by itself.
    m_autoAttack = false;
    post(BossAction::ClearCooldown);
}

void ZMonsterMainWindow::onAutoBattleClick() {
    playButtonSound();
    if (m_boss.state != Invading) {
        return;
    }
    m_autoAttack = !m_autoAttack;
    // Renews the button's caption and, when auto attack was just switched on and the cooldown is
    // over, posts the first attack at once.
    resetUI();
    CrossDelegate::disableIdelTimer(m_autoAttack);
}

void ZMonsterMainWindow::onBossClick() {
    playButtonSound();
    // The card id is 0 until boss data has arrived, and then there is nothing to show.
    if (m_boss.cardId > 0) {
        ZCardDetailInfo::show(m_boss.cardId, kCardDetailLevel, nullptr, true, EDetailBtn::None);
    }
}

void ZMonsterMainWindow::onRankClick() {
    playButtonSound();
    const Ref<ZMonsterRankWnd> ranking = build<ZMonsterRankWnd>();
    // Hands over the address of this window's own record, not a copy, so the record must outlive
    // its use there. The same holds for the reward window below.
    ranking->setMyInfo(&m_myInfo);
    ranking->presentRootLayer(Fade::Yes);
}

void ZMonsterMainWindow::onRewardClick() {
    playButtonSound();
    const Ref<ZMonsterRewardWnd> rewards = build<ZMonsterRewardWnd>("MonsterReward.ccbi");
    rewards->setMyInfo(&m_myInfo);
    rewards->presentRootLayer(Fade::Yes);
}

} // namespace game
