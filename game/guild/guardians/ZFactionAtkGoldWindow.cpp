/*
 * Lets the player attack the gold beast and follows the guild's attacks as a list of lines. The
 * beast's record is shared and read-only here: setGoldInfo hands it over before the window is
 * presented, and resetUI reads it afresh each time. onPresented asks for the feed at once and then
 * starts the polling; showFeed takes in the answers and reloads the table, for which this window
 * is both data source and delegate. A successful attack request starts a battle, which reports
 * back through onBattleEnded.
 */
#include "game/guild/guardians/ZFactionAtkGoldWindow.h"

#include "game/common/feed/FeedPoll.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/guild/GuildActions.h"
#include "game/guild/model/ZFactionHelper.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZFactionAtkGoldWindow> kRegistered;

constexpr float kLineHeight = 20;
constexpr float kLineHeightOfText = 12;
constexpr float kLineMargin = 8;
constexpr float kLineFontSize = 11;
constexpr std::string_view kLineFont = "Arial-BoldMT";
constexpr std::string_view kButtonAnimation = "ui_gk_button2_a";

} // namespace

ZFactionAtkGoldWindow::ZFactionAtkGoldWindow() {
    bind("m_pTodayHurt", m_pTodayHurt);
    bind("m_pGoldName", m_pGoldName);
    bind("m_pGoldLevel", m_pGoldLevel);
    bind("m_pCurNum", m_pCurNum);
    bind("m_pHurtTable", m_pHurtTable);
    bind("m_pBattleBtn", m_pBattleBtn);
    bindByTag("m_pGoldIcon", m_pGoldIcon, 0);
    on("onAtkGoldClick", [this] { onAtkGoldClick(); });
    load("FactionAtkGoldWnd.ccbi");
    // The table can be used only after load; the window then serves it as source of its cells and
    // as delegate.
    m_pHurtTable->setZDataSource(this);
    m_pHurtTable->setZDelegate(this);
    onSuccess(GuildAction::BeastAttack, [this](ZDataRequest& request) {
        // The reply is the battle itself. Passing this window as delegate is what brings the
        // result to onBattleEnded.
        ZBattleController::getInstance()->startBattleWithDelegate(request.getResult(), false, this);
        resetUI();
    });
    onSuccess(GuildAction::BeastFeed, &ZFactionAtkGoldWindow::showFeed);
}

void ZFactionAtkGoldWindow::init() {
    ZLayerWithConfigButton::init();
    for (ZRichSprite* icon : m_pGoldIcon) {
        ZUIHelper::adjustScale(icon, 2);
    }
    ZUIHelper::playUIAnima(kButtonAnimation, m_pBattleBtn);
}

void ZFactionAtkGoldWindow::setGoldInfo(std::shared_ptr<const _tFcGoldUser> gold, int feedSeconds) {
    // A null record is ignored and the default one stays, so m_gold always points to a record;
    // resetUI, getGoldInfo and the attack button read it without a check.
    if (gold) {
        m_gold = std::move(gold);
    }
    m_feedSeconds = feedSeconds;
}

void ZFactionAtkGoldWindow::onPresented() {
    resetUI();
    // The first request goes out at once, so the feed needn't wait for the first interval.
    onTickGetAtkList();
    // The interval is at least one second: a value of 0 or less would become 1. The function is
    // asked for the id anew, so it follows the feed as it grows.
    pollFeed(*this, GuildAction::BeastFeed, static_cast<float>(std::max(m_feedSeconds, 1)),
             [this]() -> std::optional<int> { return m_feed.empty() ? 0 : m_feed.back().id; });
}

void ZFactionAtkGoldWindow::onBackClick() {
    ZLayerWithConfigButton::onBackClick();
    // The guardian hall listens for this reply and renews the beast's record and its ranking after
    // the player's attacks.
    post(GuildAction::GuardianInfo);
}

void ZFactionAtkGoldWindow::onTickGetAtkList() {
    // Sends the id of the last line held, or 0 while the feed is empty; the polling above works
    // out the same value.
    post(ZDataRequest::create(GuildAction::BeastFeed, {{"Ver", m_feed.empty() ? 0 : m_feed.back().id}}, false, false));
}

void ZFactionAtkGoldWindow::showFeed(DataView reply) {
    const DataView lines = reply["ActList"];
    // Without a list, the feed, the table and its scroll position stay as they are.
    if (!lines) {
        return;
    }
    ZFactionHelper::ParseFcGoldAckInfo(m_feed, lines);
    // The table is reloaded before it is scrolled, so that the offset is worked out from the new
    // number of lines.
    m_pHurtTable->reloadData(false);
    if (std::ssize(m_feed) >= kLinesInView) {
        m_pHurtTable->setContentOffset(m_pHurtTable->getMaxOffset());
    }
    resetUI();
}

void ZFactionAtkGoldWindow::resetUI() {
    const _tFcGoldUser& gold = *m_gold;
    m_pTodayHurt->setString(text("ZMP_GOLD_HURT", gold.hurt));
    // Attacks left out of the day's total: with 5 allowed and 2 made it reads 3/5. The subtraction
    // is done in 64 bits, so extreme values can't overflow an int.
    m_pCurNum->setString(fmt::format("{}/{}", std::int64_t{gold.maxNum} - gold.battleNum, gold.maxNum));
    m_pGoldIcon[0]->setTexture(ZPlayer::getIcon(gold.monster.avatar), true);
    // A beast with fewer cards leaves the rest of the icons empty.
    for (std::size_t i = 1; i < m_pGoldIcon.size(); ++i) {
        const bool hasCard = i - 1 < gold.monster.cards.size();
        m_pGoldIcon[i]->setVisible(hasCard);
        if (hasCard) {
            m_pGoldIcon[i]->setTexture(ZPlayer::getIcon(gold.monster.cards[i - 1]), true);
        }
    }
    m_pGoldName->setString(gold.monster.name);
    m_pGoldLevel->setString(fmt::format("Lv{}", gold.monster.level));
}

void ZFactionAtkGoldWindow::onAtkGoldClick() {
    playButtonSound();
    // Once the attacks are used up, a message takes the place of the request.
    if (m_gold->battleNum < m_gold->maxNum) {
        post(GuildAction::BeastAttack);
    } else {
        ZMessageBox::show(text("ZMP_GOLD_NUM_MAX"));
    }
}

void ZFactionAtkGoldWindow::onBattleEnded(int, DataView, DataView extra) {
    // A battle that ends without extra data has no damage or points to report, so no message
    // appears.
    if (extra) {
        ZMessageBox::show(text("ZMP_GOLD_CUR_HURT", extra["Hurt"].asInt(), extra["CPoint"].asInt()));
    }
}

float ZFactionAtkGoldWindow::cellHeightForTable(ZTableView*) {
    return kLineHeight;
}

Ref<Node> ZFactionAtkGoldWindow::tableCellAtIndex(ZTableView* table, int index) {
    // The cast gives null both when there is no cell to reuse and when the cell isn't a label;
    // either way a new line is made. Font, size and alignment are set only then, the text each
    // time.
    Ref<Label> line = dynamic_cast<Label*>(table->dequeueCell());
    if (!line) {
        line = make<ZRichLabelTTF2>("", kLineFont, kLineFontSize);
        // As wide as the table, so that every line starts at its left edge.
        line->setDimensions({table->getViewSize().width - kLineMargin, kLineHeightOfText});
        line->setHorizontalAlignment(HorizontalAlignment::Left);
        line->setAnchor({0, 0});
    }
    // An index outside the feed gives an empty line and not a read past the end of the vector.
    line->setString(index >= 0 && index < std::ssize(m_feed) ? m_feed[static_cast<std::size_t>(index)].desc
                                                             : std::string());
    return line;
}

int ZFactionAtkGoldWindow::numberOfCellsInTableView(ZTableView*) {
    // Follows m_feed directly, so the table has to be reloaded whenever the feed changes.
    return static_cast<int>(m_feed.size());
}

int ZFactionAtkGoldWindow::numberOfCellsInRow(ZTableView*) {
    return 1;
}

void ZFactionAtkGoldWindow::tableCellTouched(ZTableView*, Node*) {}

} // namespace game
