/*
 * Runs the tower screen from one record, m_info, which is refreshed whenever the player data
 * carries "BloodInfo"; resetUI then redraws everything from it. The go button slides the overview
 * up and the guardian's cell in, and that cell posts the challenge itself. The reply arrives here,
 * where a restore record is pushed and the battle starts. After the battle the restore record
 * shows the prize and, on a defeat, calls onHellFinished, which slides the overview back once the
 * lives are used up. m_guardianShown has to follow those slides, as they are relative moves.
 */
#include "game/modes/hell/ZHellWindow.h"

#include "game/battle/playback/ZBattleController.h"
#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/ZHeavenBox.h"
#include "game/foundation/dialogs/ZHelpWindow.h"
#include "game/foundation/manager/Sounds.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/hell/HellActions.h"
#include "game/modes/hell/ZHellRank.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <cstdint>
#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZHellWindow> kRegistered;
const screens::Opens<ZHellWindow> kOpens(screens::HellTower);

constexpr float kSlide = 320;
constexpr float kSlideSeconds = 0.15F;
constexpr float kRowHeight = 104;
/// The go button's tag; the fast pass has another.
constexpr int kGoTag = 0;
/// Every fifth layer has a prize, which its button shows.
constexpr int kPrizeEvery = 5;
constexpr Color kNextLayerTitle{0, 0, 0};
constexpr Color kLayerTitle{0xFF, 0xFF, 0xFF};

SpriteFrame* frameNamed(std::string_view name) {
    return ZPlistManager::getInstance()->spriteFrameWithName(name);
}

} // namespace

// Overwrites the whole record from one block of player data. The guardian object is made once and
// then updated in place, and the card list is refilled rather than replaced, so the cell's
// references to both stay valid between reads.
void ZHellWindow::_tHellInfo::read(DataView blood) {
    calcNum = blood["CalcNum"].asInt();
    directNum = blood["DirectNum"].asInt();
    directGold = blood["DirectGold"].asInt();
    curMax = blood["CurMax"].asInt();
    curNum = blood["CurNum"].asInt();
    predict = blood["Predict"].asInt();
    showNum = blood["ShowNum"].asInt();
    layerId = blood["LayerID"].asInt();
    life = blood["Life"].asInt();
    maxLife = blood["MaxLife"].asInt();
    rewardMapNum = blood["RwdMapNum"].asInt();
    firstUid = blood["R1UID"].asInt();
    firstName = blood["R1Name"].asString();
    // A missing key becomes -1 and not 0, so that resetUI can tell an empty first place from a
    // leader whose best is 0.
    firstCurMax = blood.has("R1CurMax") ? blood["R1CurMax"].asInt() : -1;
    firstGold = blood["R1Gold"].asInt();
    if (!guardian) {
        guardian = ZPlayer::createWithBag();
    }
    guardian->setName(blood["Name"].asString());
    guardian->setIconID(blood["Avatar"].asInt());
    guardian->setLevel(blood["Level"].asInt());
    cards.clear();
    for (const DataView card : blood["Card"]) {
        cards.push_back(card.asInt());
    }
}

ZHellWindow::ZHellWindow(std::string_view layout) {
    bind("m_pMaxLayer", m_pMaxLayer);
    bind("m_pCurrLayer", m_pCurrLayer);
    bind("m_pFastLayer", m_pFastLayer);
    bind("m_pWorldTopInfo", m_pWorldTopInfo);
    bind("m_pMyTopInfo", m_pMyTopInfo);
    bind("m_pBtnGo", m_pBtnGo);
    bind("m_pMainNode", m_pMainNode);
    bind("m_pHellNode", m_pHellNode);
    bind("m_pFastNode", m_pFastNode);
    bindByTag("m_pBtnSpeed", m_pBtnSpeed);
    bindByTag("m_pLife", m_pLife);
    m_guardian.bindTo(*this, "m_pHellTable");
    // The cell gets a pointer to the card list inside m_info, so it sees the new cards after a
    // read. resetUI comes last because it draws from the four values set before it.
    m_guardian.onFill([this](ZHellCell& cell, int layer, int) {
        cell.setPass(false);
        cell.setGuardian(m_info.guardian);
        cell.setCards(&m_info.cards);
        cell.setLayer(layer);
        cell.resetUI();
    });
    on("onRankClick", &ZHellWindow::onRankClick);
    on("onGoChallengeClick", &ZHellWindow::onGoChallengeClick);
    on("onHellHelpClick", &ZHellWindow::onHellHelpClick);
    load(layout);

    // One handler serves all four actions, but it acts only on Challenge and FastPass. The tower's
    // numbers come in through notifyUserInfo instead.
    for (const ActionCode action : {ActionCode(HellAction::Info), ActionCode(HellAction::Ranking),
                                    ActionCode(HellAction::Challenge), ActionCode(HellAction::FastPass)}) {
        onSuccess(action, &ZHellWindow::notifyHellMsg);
    }
}

void ZHellWindow::init() {
    ZLayerWithConfigButton::init();
    m_pMaxLayer->setString("");
    m_pCurrLayer->setString("");
    // The button stays off until notifyUserInfo has read the first record, since
    // onGoChallengeClick decides by its lives.
    m_pBtnGo->setEnabled(false);
    m_pFastNode->setVisible(false);
    post(HellAction::Info);
    m_pMainNode->setVisible(true);
    // The guardian's view waits 320 below its place, so one slide of kSlide brings it to 0 while
    // the overview moves out by the same distance.
    m_pHellNode->setPositionY(-kSlide);
    m_pHellNode->setVisible(false);
    if (ZTableView* table = m_guardian.getTable()) {
        table->setDirection(ScrollDirection::None);
    }
    m_guardian.setCellSize({m_guardian.getTable() ? m_guardian.getTable()->getViewSize().width : 0, kRowHeight});
    for (Sprite* life : m_pLife) {
        showFrame(*life, "normal_alpha_hd.png");
    }
}

void ZHellWindow::onEnter() {
    ZLayerWithConfigButton::onEnter();
    ZGameManager::playMusic(sounds::kHellTowerMusic, true);
}

void ZHellWindow::onBackClick() {
    ZGameManager::playMusic(ZGameManager::getInstance()->getBackGroundMusicID(), true);
    ZLayerWithConfigButton::onBackClick();
}

void ZHellWindow::notifyUserInfo(DataView userInfo) {
    ZLayerWithConfigButton::notifyUserInfo(userInfo);
    // Player data without this block leaves the record and the screen as they are.
    if (const DataView blood = userInfo["BloodInfo"]) {
        m_info.read(blood);
        resetUI();
    }
}

void ZHellWindow::resetUI() {
    showNumber(*m_pMaxLayer, m_info.curMax);
    // While the guardian is in view, another go would slide both views out of the window.
    m_pBtnGo->setEnabled(!m_guardianShown);
    // life counts the lives used, so the climb goes on while it is below maxLife. At layer 0 the
    // line is hidden, as there is no layer to name yet.
    if (m_info.life < m_info.maxLife) {
        m_pCurrLayer->setVisible(m_info.curNum > 0);
        m_pCurrLayer->setString(text("ZHELL_CUR_LAYER", m_info.curNum));
    } else {
        m_pCurrLayer->setVisible(true);
        m_pCurrLayer->setString(text("ZHELL_TIP_OVER"));
    }
    m_pFastNode->setVisible(m_info.directNum >= 1);
    if (m_info.directNum >= 1) {
        m_pFastLayer->setString(text("ZHELL_DIRECT_LAYER", m_info.directNum));
    }
    // The list holds a single item, the number of layers done. With curNum 7 the cell gets 7 and
    // shows 8, the layer to fight next.
    m_guardian.show({m_info.curNum});
    if (ZTableView* table = m_guardian.getTable()) {
        table->setContentOffset({0, 0});
    }
    m_pWorldTopInfo->setString(m_info.firstCurMax < 0
                                   ? std::string()
                                   : text("ZHELL_NO1_INFO", m_info.firstName, m_info.firstCurMax, m_info.firstGold));
    m_pMyTopInfo->setString(text("ZHELL_MY_INFO", m_info.calcNum));
    for (int index = 0; index < kDrawnLives; ++index) {
        // With maxLife 3 and life 1, two are left: icons 0 and 1 are lit and icon 2 is not.
        showFrame(*m_pLife[index], index < m_info.livesLeft() ? "ly_life_a.png" : "ly_life_b.png");
    }
    for (int index = 0; index < kLayerButtons; ++index) {
        showLayerButton(index);
    }
}

void ZHellWindow::showLayerButton(int index) {
    Button* button = m_pBtnSpeed[index];
    // The five buttons run from the layer before curNum to three past it. With curNum 7 they read
    // 6 to 10, where 8 is the next layer and 10 has the prize. With curNum 0 they would read -1 to
    // 3, so the first two are hidden.
    const std::int64_t wholeLayer = std::int64_t{m_info.curNum} - 1 + index;
    const int layer = toInt(wholeLayer);
    button->setTitleForState(fmt::format("{}", layer), ControlState::Disabled);
    // Put back on each redraw, because the button may have been the next layer before and still
    // have the black title.
    button->setTitleColorForState(kLayerTitle, ControlState::Disabled);
    button->setVisible(layer >= 1);
    if (layer < 1) {
        return;
    }
    // The prize is tested first, so a next layer that is also a fifth one, such as 5 with curNum
    // 4, gets the prize look.
    if (layer % kPrizeEvery == 0) {
        button->setBackgroundSpriteFrameForState(frameNamed("ly_point_c.png"), ControlState::Disabled);
        if (auto* title = dynamic_cast<Label*>(button->getTitleLabelForState(ControlState::Disabled))) {
            // Shown until the title changes, so a button that moves on to a plain layer shows its number again.
            showFrame(*title, "ly_icon.png");
        }
    } else if (wholeLayer == std::int64_t{m_info.curNum} + 1) {
        button->setBackgroundSpriteFrameForState(frameNamed("ly_point_b.png"), ControlState::Disabled);
        button->setTitleColorForState(kNextLayerTitle, ControlState::Disabled);
    } else {
        button->setBackgroundSpriteFrameForState(frameNamed("ly_point_a.png"), ControlState::Disabled);
    }
}

void ZHellWindow::notifyHellMsg(const Reply& reply) {
    if (reply.getCommondID() == HellAction::Challenge) {
        // The layer is kept from before the battle, because later player data can change curNum
        // and the closing message names this one.
        m_layerAtChallenge = m_info.curNum;
        // Pushed before the battle starts, so that the record is in place when the battle ends.
        ZRestoreCenter::getInstance()->push(ZHellRestore::create(this));
        ZBattleController::getInstance()->startBattle(reply.getResult(), false);
    } else if (reply.getCommondID() == HellAction::FastPass) {
        ZUIHelper::showReward(reply["Reward"]);
    }
}

// Moves both views by the same amount, up for a positive value, so they keep their distance of
// 320.
void ZHellWindow::slideGuardian(float by) {
    m_pMainNode->runAction(act::moveBy(kSlideSeconds, {0, by}));
    m_pHellNode->runAction(act::moveBy(kSlideSeconds, {0, by}));
}

void ZHellWindow::onGoChallengeClick(Node* sender) {
    // The fast pass shares this handler and is told apart by its tag. It costs gold, so the
    // request is posted only from the confirmation's callback.
    if (sender && sender->getTag() != kGoTag) {
        ZMessageBox::confirm(this, text("ZHELL_DIRECT_WAY_COST", m_info.directGold), text("ZHELL_TITLE2"),
                             [] { post(HellAction::FastPass); });
        return;
    }
    playButtonSound();
    if (m_info.life >= m_info.maxLife) {
        ZMessageBox::show(text("ZHELL_FINISHED"));
        return;
    }
    slideGuardian(kSlide);
    m_pHellNode->setVisible(true);
    // Set along with the slide, so that a resetUI during the guardian's view does not turn the go
    // button on again.
    m_guardianShown = true;
    m_pBtnGo->setEnabled(false);
}

void ZHellWindow::onRankClick() {
    playButtonSound();
    // The record is handed over before the window asks for its band.
    const auto rank = build<ZHellRank>();
    rank->setHellInfo(&m_info);
    autorelease(rank)->presentRootLayer(Fade::Yes);
}

void ZHellWindow::onHellHelpClick() {
    playButtonSound();
    ZHelpWindow::show("lianyu_help.txt", text("ZHELL_RULE_2"), text("ZCOM_HELP"));
}

// Reads the lives from m_info, so the player data of the lost battle has to be in before this
// runs. With maxLife 3 and life 1 it reports two left and keeps the guardian in view for another
// try; with life 3 it closes the climb.
void ZHellWindow::onHellFinished() {
    if (m_info.life < m_info.maxLife) {
        if (m_info.life >= 1) {
            ZMessageBox::show(text("ZHELL_FAILD", m_info.livesLeft()), text("ZHELL_TITLE1"));
        }
        return;
    }
    ZMessageBox::show(
        text("ZHELL_CUR_CHALLENGE_INFO", m_layerAtChallenge, ZUIHelper::rank2str(m_info.predict, m_info.showNum)),
        text("ZHELL_OVER"));
    m_pMainNode->runAction(act::moveBy(kSlideSeconds, {0, -kSlide}));
    // Hidden only after the move has ended, so the view can be seen sliding out.
    m_pHellNode->runAction(act::sequence(act::moveBy(kSlideSeconds, {0, -kSlide}), act::hide()));
    m_guardianShown = false;
    m_pBtnGo->setEnabled(true);
}

Ref<ZHellRestore> ZHellRestore::create(ZHellWindow* window) {
    Ref<ZHellRestore> record = make<ZHellRestore>();
    record->setRestoreParam(window);
    return record;
}

void ZHellRestore::onRestore() {
    auto* window = getRestoreParam<ZHellWindow>();
    if (!window) {
        return;
    }
    const LastResult& result = ZUIHelper::lastResult();
    // The prize does not depend on the outcome, so a lost battle can show it and then go on to the
    // report of the defeat.
    if (result.extra) {
        ZHeavenBox::showDungeonPass(result.extra.get(), text("ZHELL_CONGRAT"));
    }
    if (result.isLost()) {
        window->onHellFinished();
    }
}

} // namespace game
