/*
 * Parses the server's ghosts and hunter standing for the list as well as for this window, supplies
 * the texts and colours of ghost types, and runs the meeting with a single ghost. Opening presents
 * the window and then hands it the message through initWithData, which parses and draws. The
 * buttons post a fight, a paid arrest or a question about the cooldown's price. The replies meet
 * in notifyArrsetMsg, which asks, redraws, plays the arrest or leaves for the battle.
 */
#include "game/modes/ghost/ZGhostMeetWindow.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/playback/ZBattleController.h"
#include "game/common/cooldown/CooldownArea.h"
#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/model/ZGameTime.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/DropContent.h"
#include "game/modes/ghost/GhostActions.h"
#include "game/modes/ghost/ZGhostCell.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/text/Label.h"

namespace game {
namespace ghost {
namespace {

constexpr std::array<std::string_view, 4> kTypeTexts{"", "ZGHO_SOLDIER", "ZGHO_VAN", "ZGHO_BOSS"};
// This table is longer than the one for texts: types 4 to 6 have a colour here but get an empty
// text from typeText.
constexpr std::array<Color, 7> kTypeColors{
    Color{255, 255, 255}, Color{255, 255, 255}, Color{16, 195, 239}, Color{254, 174, 2},
    Color{254, 174, 2},   Color{254, 174, 2},   Color{254, 174, 2},
};
// The index is a place in this table and not a number of stars: 3 selects "ZGHO_2_4_STAR".
constexpr std::array<std::string_view, 6> kStarTexts{
    "", "ZGHO_1_4_STAR", "ZGHO_1_5_STAR", "ZGHO_2_4_STAR", "ZGHO_2_5_STAR", "ZGHO_3_5_STAR",
};

// Negative numbers are ruled out before the cast, which would turn them into huge indexes. An
// empty key returns at once, without a lookup.
template <std::size_t N>
std::string keyText(const std::array<std::string_view, N>& keys, int index) {
    if (index < 0 || index >= static_cast<int>(N) || keys[static_cast<std::size_t>(index)].empty()) {
        return {};
    }
    return text(keys[static_cast<std::size_t>(index)]);
}

} // namespace

std::string typeText(int type) {
    return keyText(kTypeTexts, type);
}

Color typeColor(int type) {
    return type >= 0 && type < std::ssize(kTypeColors) ? kTypeColors[static_cast<std::size_t>(type)]
                                                       : Color{255, 255, 255};
}

std::string starText(int index) {
    return keyText(kStarTexts, index);
}

} // namespace ghost

namespace {

const Registered<ZGhostMeetWindow> kRegistered;
// The window has to be built before initWithData is called, because drawing needs the cell that
// init makes.
const screens::Provider kOpensMeeting(screens::openGhostMeet,
                                      [](Object* ghost) { present<ZGhostMeetWindow>()->initWithData(ghost); });

constexpr float kRewardShift = 18;
constexpr int kMeetGuide = 217;
constexpr float kDismissDelay = 0.3F;

// The prize lies between the two effects: 100 is behind it and 102 in front.
constexpr int kEffectBelowZ = 100;
constexpr int kPrizeZ = 101;
constexpr int kEffectAboveZ = 102;
constexpr Point kPrizePlace{310, 85};
constexpr float kPrizeSeconds = 1;
constexpr float kTouchesOffSeconds = 3;

} // namespace

// Every field is written, so a record can be parsed again in place and keeps nothing of its former
// ghost. The fighting values and the cards come from the nested "BattleInfo", the rest from the
// top level.
void ZGhostMeetWindow::ParseGhost(_tGhostInfo& ghost, DataView data) {
    ghost.thiefId = data["TID"].asInt();
    ghost.type = data["Type"].asInt();
    ghost.subType = data["SubType"].asInt();
    ghost.finderId = data["PubUID"].asInt();
    ghost.finderName = data["PubUser"].asString();
    ghost.status = data["Status"].asInt();
    ghost.runTime = data["RunTime"].asInt();
    ghost.catcherId = data["CatchUID"].asInt();
    ghost.catcherName = data["CatchUser"].asString();
    ghost.gold = data["CatchGold"].asInt();
    ghost.showStar = data["ShowStar"].asInt();
    const DataView battle = data["BattleInfo"];
    ghost.name = battle["Name"].asString();
    ghost.avatar = battle["Avatar"].asInt();
    ghost.level = battle["Level"].asInt();
    for (std::size_t card = 0; card < ghost.cards.size(); ++card) {
        ghost.cards[card] = battle["Card"].at(static_cast<std::ptrdiff_t>(card)).asInt();
    }
    ghost.hpInit = battle["HPInit"].asInt();
    ghost.hpRemain = battle["HPRemain"].asInt();
}

void ZGhostMeetWindow::ParseMyInfo(_tMyInfo& info, DataView data) {
    info.level = data["TFLv"].asInt();
    info.maxLevel = data["TFMaxLv"].asInt();
    info.resetLevel = data["TFResetLv"].asInt();
    info.battleTime = data["BattleTime"].asInt();
    info.resetGold = data["ResetLvGold"].asInt();
}

// The list and the meeting both pass the ghost's avatar as the item. The null check must stay
// ahead of the switch-off, or touches would go off with no timer to bring them back.
void ZGhostMeetWindow::PlayZhKArrestAnima(Node* node, int itemId) {
    if (!node) {
        return;
    }
    touches().setEnabled(false);
    // Either effect may be missing; the prize and the timer go on without it.
    if (ZtCharaInst* below = ZUIHelper::playUIEffect("ui_zhongkuizhuagui_a", node)) {
        below->setZOrder(kEffectBelowZ);
    }
    if (ZtCharaInst* above = ZUIHelper::playUIEffect("ui_zhongkuizhuagui_b", node)) {
        above->setZOrder(kEffectAboveZ);
    }
    const Ref<ZHandBookCell> prize = build<ZHandBookCell>();
    prize->setInfo(itemId, true, true);
    prize->resetUI(false);
    prize->setPosition(kPrizePlace);
    node->addChild(prize, kPrizeZ);
    // The prize leaves after one second, while touches come back only after three.
    prize->runAction(act::sequence(act::delay(kPrizeSeconds), act::removeSelf()));
    // Not on the node: a window that is covered or closed meanwhile would leave touches off for good.
    const Ref<Node> timer = make<Node>();
    ZUIHelper::addToTopMost(timer);
    // The timer removes itself after its work, so that spent nodes do not pile up on the topmost
    // layer.
    timer->runAction(
        act::sequence(act::after(kTouchesOffSeconds, [] { touches().setEnabled(true); }), act::removeSelf()));
}

ZGhostMeetWindow::ZGhostMeetWindow() {
    bind("m_pReward", m_pReward);
    bind("m_pRewardTxt", m_pRewardTxt);
    bind("m_pTimer", m_pTimer);
    bind("m_pClearCD", m_pClearCD);
    bind("m_pBtnArrest", m_pBtnArrest);
    bind("m_pBtnAddFriend", m_pBtnAddFriend);
    bind("m_pGhostNode", m_pGhostNode);
    on("onArrestClick", &ZGhostMeetWindow::onArrestClick);
    on("onProcessLater", &ZGhostMeetWindow::onProcessLater);
    // The button that would call this is never shown.
    on("onAddFriendClick", [] {});
    load("GhostMeet.ccbi", {ghost::kSheet, ghost::kLadderSheet});
    // The handler tells these four apart by the action's number.
    for (const GhostAction action :
         {GhostAction::Fight, GhostAction::Arrest, GhostAction::ClearCooldown, GhostAction::CooldownPrice}) {
        onSuccess(action, &ZGhostMeetWindow::notifyArrsetMsg);
    }
}

ZGhostMeetWindow::~ZGhostMeetWindow() {
    dropContent(*this);
}

void ZGhostMeetWindow::init() {
    ZLayerWithConfigButton::init();
    // The cell must exist before the first resetUI, which uses it without a check.
    m_cell = build<ZGhostMeetCell>();
    m_pGhostNode->addChild(m_cell);
    // The shift starts from the current position, so running this twice would move the text by 36
    // instead of 18.
    m_pReward->setPositionX(m_pReward->getPosition().x - kRewardShift);
    m_pBtnAddFriend->setVisible(false);
}

// Serves both the opening message and later replies. A part that is absent leaves its record
// alone: a reply with only "TFPlayerInfo" renews the cooldown and keeps the ghost. It draws in
// either case and returns true.
bool ZGhostMeetWindow::initWithData(DataView data) {
    if (const DataView ghost = data["ThiefInfo"]) {
        ParseGhost(m_ghost, ghost);
    }
    if (const DataView info = data["TFPlayerInfo"]) {
        ParseMyInfo(m_myInfo, info);
    }
    resetUI();
    return true;
}

void ZGhostMeetWindow::resetUI() {
    m_pReward->setString(ghost::starText(m_ghost.showStar));
    // The cell points at the window's own record, which is parsed in place, so new data reaches it
    // without a copy.
    m_cell->setGhost(&m_ghost);
    m_cell->resetUI();
    showCooldown(m_pTimer, m_pClearCD, m_pBtnArrest, m_myInfo.battleTime);
}

void ZGhostMeetWindow::onEnterTransitionDidFinish() {
    ZLayerWithConfigButton::onEnterTransitionDidFinish();
    startGuide(this, {kMeetGuide, 1, true, [this](GuideScript& s) { s.chat(1, 7).tip(5, m_pRewardTxt); }});
}

// The status is tested first, so a ghost already caught or gone gets neither a question nor a
// request. Tag 0 pays and ignores the cooldown; any other tag fights once battleTime is reached,
// and until then asks for the price of clearing it.
void ZGhostMeetWindow::onArrestClick(Node* sender) {
    playButtonSound();
    if (m_ghost.status != ghost::AtLarge) {
        return;
    }
    if (sender->getTag() == 0) {
        ZMessageBox::confirm(this, text("ZGHO_ZK_COST_GOLD", m_ghost.gold), text("ZGHO_ARREST"), [this] {
            // The id is read when the player answers. Unlike the list, this window has a single
            // record, so no sorting can put another ghost in its place.
            post(GhostAction::Arrest, {{"TID", m_ghost.thiefId}});
        });
    } else if (ZGameTime::hasReachTime(m_myInfo.battleTime)) {
        post(GhostAction::Fight, {{"TID", m_ghost.thiefId}});
    } else {
        post(GhostAction::CooldownPrice);
    }
}

void ZGhostMeetWindow::onProcessLater() {
    onBackClick();
}

void ZGhostMeetWindow::notifyArrsetMsg(const Reply& reply) {
    switch (static_cast<GhostAction>(reply.getCommondID().id())) {
    case GhostAction::CooldownPrice:
        ZMessageBox::confirm(this, text("ZGHO_CLR_CD_COST_TIP", reply["Gold"].asInt()), text("ZGHO_ARREST"),
                             [] { post(GhostAction::ClearCooldown); });
        break;
    case GhostAction::ClearCooldown:
        initWithData(reply.getResult());
        break;
    case GhostAction::Arrest:
        initWithData(reply.getResult());
        // Parsing comes first, so a new avatar in the reply is the one shown.
        PlayZhKArrestAnima(this, m_ghost.avatar);
        break;
    case GhostAction::Fight:
        // The window lives on for 0.3 seconds after this reply. Without this line, another fight
        // reply in that time would start a second battle from here.
        stopObserving(GhostAction::Fight);
        dismissLater(Fade::No, kDismissDelay);
        ZBattleController::getInstance()->startBattle(reply.getResult(), false);
        break;
    default:
        break;
    }
}

} // namespace game
