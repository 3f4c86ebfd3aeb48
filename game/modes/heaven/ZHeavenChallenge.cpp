/*
 * Runs the climb of one tower as a chain of steps. A tap posts a try, and the reply is stored as a
 * pending gift or battle while the ground starts to move; the frame update walks until the near
 * ground wraps, then shows the keeper or brings the enemy up and starts the battle. A ghost takes
 * a path of its own through a notification. m_busy spans the step from the tap until a box closes,
 * a battle is restored, the ghost sequence ends or the reply fails, and it blocks further taps. A
 * changed floor plays a separate sequence of phases when the window is shown.
 */
#include "game/modes/heaven/ZHeavenChallenge.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/layers/ZMaskLayer.h"
#include "game/battle/playback/ZBattleController.h"
#include "game/foundation/Screens.h"
#include "game/foundation/config/CardTables.h"
#include "game/foundation/dialogs/ZHeavenBox.h"
#include "game/foundation/dialogs/ZSinaShareBox.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/model/ZUserMap.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Funds.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/modes/heaven/Heaven.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollView.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

namespace game {
namespace {

const Registered<ZHeavenChallenge> kRegistered;

/// Points a second.
constexpr float kPace = 300;
// Both drifts are shares of kPace for the far ground: 300 * 0.05 = 15 points a second while idle,
// 300 * 0.2 = 60 while walking.
constexpr float kIdleDrift = 0.05F;
constexpr float kFarDrift = 0.2F;
// Also sets the length of a walk, which ends when the near ground wraps. From 0 that takes about
// 372 / 300 = 1.24 seconds, and less if an earlier approach has already moved the ground.
constexpr float kNearWrap = -372;
constexpr float kFarWrap = -478;
constexpr float kApproachPace = 600;
constexpr float kEnemyStart = 490;

constexpr float kNpcSeconds = 1.5F;
constexpr float kSkySeconds = 1.0F;
constexpr float kGhostSeconds = 1.5F;

/// What each of the three keepers gives, and who he is.
struct Keeper {
    std::string_view effect;
    int card;
};
// Indexed by the reply's Type, so the order matters: 0 to 2 are the keepers, and the next value,
// 3, is kBattleType.
constexpr std::array<Keeper, 3> kKeepers{{{"ui_fls_lu", 3045}, {"ui_fls_shou", 3044}, {"ui_fls_fu", 3043}}};
constexpr int kBattleType = 3;

// May return null, so the callers test the result before they read it.
const ZUserMap::ZTower* towerOf(int number) {
    return ZUserMap::getInstance()->getTowerByLayer(number);
}

/// The node has no colour of its own: its pictures take the opacity.
void setOpacityOfChildren(Node* node, std::uint8_t opacity) {
    // Reaches the direct children alone, and passes over those that have no colour.
    for (const Ref<Node>& child : node->getChildren()) {
        if (auto* colored = dynamic_cast<Colorable*>(child.get())) {
            colored->setOpacity(opacity);
        }
    }
}

/// Plays the animation once over the node, and takes it away when it ends.
void playOnce(std::string_view name, Node* node) {
    ZUIHelper::playUIEffect(name, node, true);
}

} // namespace

ZHeavenChallenge::ZHeavenChallenge() {
    bind("m_pTitle", m_pTitle);
    bind("m_pSubTitle", m_pSubTitle);
    bind("m_pCoin", m_pCoin);
    bind("m_pGold", m_pGold);
    bind("m_pActive", m_pActive);
    bind("m_pCurSpeed", m_pCurSpeed);
    bind("m_pMoveBar1", m_pMoveBar1);
    bind("m_pMoveBar2", m_pMoveBar2);
    bind("m_pHero", m_pHero);
    bind("m_pHeroRace", m_pHeroRace);
    bind("m_pEnemy", m_pEnemy);
    bind("m_pEnemyRace", m_pEnemyRace);
    bind("m_pLadder", m_pLadder);
    bind("m_pHeroNode", m_pHeroNode);
    bind("m_pEnemyNode", m_pEnemyNode);
    bind("m_pBtnGoNext", m_pBtnGoNext);
    bind("m_pBtnAdd", m_pBtnAdd);
    bind("m_pRootNode", m_pRootNode);
    bind("m_pRootScroll", m_pRootScroll);
    m_log.bindTo(*this, "m_pMsgScroll");
    on("onNextSpeedClick", &ZHeavenChallenge::onNextSpeedClick);
    load("HeavenChallenge.ccbi", {heaven::kSheet});
    scheduleUpdate();
    ZUIHelper::adjustScale(m_pHero, 2);
    ZUIHelper::adjustScale(m_pEnemy, 2);
    // The handler receives failed replies as well and tests for them itself, because a failed try
    // must also end the step.
    onReply(ZHeavenRequest::kTried, &ZHeavenChallenge::notifyHeavenNextSpeed);
    observe("GhostMeet", &ZHeavenChallenge::notifyGhostMeet);
    Random::seed(Clock::nowSeconds());
}

ZHeavenChallenge::~ZHeavenChallenge() {
    unscheduleUpdate();
    ZUserBag::removeAllTexture();
}

void ZHeavenChallenge::init() {
    ZLayerWithConfigButton::init();
    ZUIHelper::playUIAnima("ui_tg_button1_a", m_pBtnGoNext);
    // The ground and the figures stand inside the scroll view, which clips them and takes no touches.
    const Ref<Node> root = m_pRootNode;
    root->removeFromParent();
    root->setPosition({0, 0});
    m_pRootScroll->setContainer(root);
    m_pRootScroll->setTouchEnabled(false);
}

// Remembers the floor as it stands now. willMoveToWindow later compares it with the current one,
// so this must be called before the window is shown. Zero means that no floor is known, and then
// no change of floor is played.
void ZHeavenChallenge::setTowerIndex(int tower) {
    m_tower = tower;
    const ZUserMap::ZTower* entry = towerOf(tower);
    m_displayedFloor = entry ? entry->curLayer : 0;
}

void ZHeavenChallenge::willMoveToWindow(Node* window) {
    ZLayerWithConfigButton::willMoveToWindow(window);
    if (!window) {
        return;
    }
    const ZUserMap::ZTower* tower = towerOf(m_tower);
    // If floor 3 was displayed and the record now says 4, the move up is played instead of a plain
    // refresh. While a step is busy neither happens, so its animation is left alone.
    if (tower && m_displayedFloor != tower->curLayer && m_displayedFloor != 0) {
        if (!m_busy) {
            // changeToNextLayer adds one before it looks at the phase, so -1 makes it begin at
            // case 0.
            m_phase = -1;
            changeToNextLayer();
        }
    } else {
        resetUI();
    }
    ZUIHelper::checkBuyActiveGuide(this, m_pBtnAdd);
}

void ZHeavenChallenge::onBackClick() {
    leave();
    // Going back takes this window off the stack, which may hold its last count.
    const Ref<Object> self = this;
    ZLayerWithConfigButton::onBackClick();
    ZRestoreCenter::getInstance()->pop();
}

void ZHeavenChallenge::onCloseClick() {
    leave();
    ZLayerWithConfigButton::onCloseClick();
}

void ZHeavenChallenge::leave() {
    unscheduleUpdate();
    // Neither a battle under the sky nor a keeper's box comes after the window has gone.
    stopAllActions();
    // A step that is left half done must not keep the boxes held.
    if (m_busy) {
        ZMessageBox::setFree(true);
    }
}

void ZHeavenChallenge::notifyUserInfo(DataView userInfo) {
    ZLayerWithConfigButton::notifyUserInfo(userInfo);
    showFunds();
}

void ZHeavenChallenge::showFunds() {
    showPurse(m_pCoin, m_pGold, m_pActive);
}

// Brings labels and figures to their resting state from the model. It also undoes what a step or a
// change of floor left behind: the enemy goes back to its start and is opaque again, and the
// ladder is hidden.
void ZHeavenChallenge::resetUI() {
    m_pTitle->setString(text("ZHVN_LAYER", m_tower));
    showFunds();
    const ZUserMap::ZTower* tower = towerOf(m_tower);
    m_pSubTitle->setString(text("ZHVN_LAYER_SUB_TITLE", m_tower, tower ? tower->curLayer : 0));
    m_pCurSpeed->setString(fmt::format("{}/{}", tower ? tower->speed : 0, tower ? tower->maxSpeed : 0));
    showHead(m_pHero, ZPlayer::currPlayer()->getIconID(), false);
    m_pLadder->setVisible(false);
    setOpacityOfChildren(m_pEnemyNode, 255);
    m_pEnemyNode->setPositionX(kEnemyStart);
}

void ZHeavenChallenge::pushMessage(std::string_view text, bool headline) {
    // The prefix is the title of the latest step, which stays set after the step has ended; before
    // the first step it is empty.
    m_log.push(fmt::format("{}{}", m_msgTitle, text), headline);
}

void ZHeavenChallenge::onNextSpeedClick() {
    playButtonSound();
    const ZUserMap::ZTower* tower = towerOf(m_tower);
    if (m_busy || !tower) {
        return;
    }
    // Set before the request goes out, so that a second tap during the wait is turned away above.
    m_busy = true;
    // The reply already says where the climb stands after the step: whether it is the floor's last is known now.
    m_isLastStep = std::int64_t{tower->speed} + 1 == tower->maxSpeed;
    ZMessageBox::setFree(false);
    setMsgTitle(text("ZHVN_CUR_SPEED_TIP", tower->curLayer, toInt(std::int64_t{tower->speed} + 1), tower->maxSpeed));
    post(ZHeavenRequest::create(ZHeavenType::Try, {{"HeavenID", tower->id}}));
}

void ZHeavenChallenge::endStep() {
    m_busy = false;
    ZMessageBox::setFree(true);
}

// Sorts the outcome of a try. Gifts and battles are not shown here: they are put in the pending
// fields, and m_walking lets update carry on from there. Errors and types outside 0 to 3 end the
// step at once, since nothing else would release the button.
void ZHeavenChallenge::notifyHeavenNextSpeed(const Reply& reply) {
    if (reply.isNotifyError()) {
        endStep();
        return;
    }
    if (reply["Thief"]) {
        // The ghost arrives by a message of its own, and its sequence ends the step.
        return;
    }
    const int type = reply["Type"].asInt();
    if (type < 0 || type > kBattleType) {
        endStep();
        return;
    }
    if (type < kBattleType) {
        // A gift without its contents is an empty one: its box still ends the step.
        m_pendingReward = reply["Reward"].asDictionary();
        if (!m_pendingReward) {
            m_pendingReward = make<Dictionary>();
        }
        m_npcType = type;
        m_walking = true;
        return;
    }
    // Stored before Seq is examined. If Seq has no first entry, the method returns without a walk,
    // and the next update finds a battle with no movement left and starts it at once.
    m_pendingBattle = reply.getResult().asDictionary();
    const DataView first = reply["Seq"].at(0);
    if (!first) {
        return;
    }
    const DataView hero = first["B"]["1"]["H"];
    // Kept for the enemy's name, which walk puts into the log title when the two meet.
    m_enemyHero = hero.asDictionary();
    const int card = hero["A"].asInt();
    // A head may also be one of the avatars, which is no card.
    showHead(m_pEnemy, card, false);
    showFrame(*m_pEnemyRace, ZUserCard::getRaceSmall(card));
    m_walking = true;
}

void ZHeavenChallenge::update(float dt) {
    if (m_walking || m_approaching) {
        walk(dt);
    } else {
        m_pMoveBar1->setPositionX(m_pMoveBar1->getPosition().x - kPace * kIdleDrift * dt);
        if (m_pMoveBar1->getPosition().x < kFarWrap) {
            m_pMoveBar1->setPositionX(0);
        }
    }
    // Tested after the walk, so the battle starts in the same frame in which the enemy arrives.
    if (!m_walking && !m_approaching && m_pendingBattle) {
        startPendingBattle();
    }
}

// Moves both grounds and serves two stages in turn: first the walk, which ends at a wrap of the
// near ground, then, for a battle alone, the enemy's approach.
void ZHeavenChallenge::walk(float dt) {
    m_pMoveBar1->setPositionX(m_pMoveBar1->getPosition().x - kPace * kFarDrift * dt);
    if (m_pMoveBar1->getPosition().x < kFarWrap) {
        m_pMoveBar1->setPositionX(0);
    }
    m_pMoveBar2->setPositionX(m_pMoveBar2->getPosition().x - kPace * dt);
    const bool wrapped = m_pMoveBar2->getPosition().x < kNearWrap;
    if (wrapped) {
        m_pMoveBar2->setPositionX(0);
    }
    if (m_approaching) {
        m_walkTime += dt;
        if (m_walkTime > 0) {
            const float hero = m_pHeroNode->getPosition().x;
            // The clamp keeps a long frame from carrying the enemy past the hero. With the enemy
            // at 200, the hero at 160 and dt 0.1, the step would lead to 140, but the result is
            // 160, which also ends the approach.
            const float x = std::max(m_pEnemyNode->getPosition().x - kApproachPace * dt, hero);
            m_pEnemyNode->setPositionX(x);
            if (x <= hero) {
                m_approaching = false;
            }
        }
        // A wrap of the ground during the approach must not count as the end of a walk.
        return;
    }
    if (!wrapped) {
        return;
    }
    m_walking = false;
    m_walkTime = 0;
    if (m_pendingBattle) {
        m_approaching = true;
        // The old title becomes part of the new one, so the battle's line in the log names both
        // the step and the enemy.
        setMsgTitle(text("ZHVN_MEET_MOSTER", m_msgTitle, DataView(m_enemyHero)["N"].asString()));
    } else if (m_pendingReward) {
        // The type was checked when the reply came; the clamp keeps the index inside the table in
        // any case. A negative number turns into a huge unsigned one and ends at the last keeper.
        const std::size_t keeper = std::min<std::size_t>(static_cast<std::size_t>(m_npcType), kKeepers.size() - 1);
        playOnce(kKeepers[keeper].effect, getLayoutRoot());
        Weak<ZHeavenChallenge> self = this;
        runAction(act::after(kNpcSeconds, [self] {
            if (self) {
                self->npcFadeInEnd();
            }
        }));
    }
}

void ZHeavenChallenge::startPendingBattle() {
    // Empties the field as it takes the battle; otherwise update would start it again on the next
    // frame, while the sky is still playing.
    const Ref<Dictionary> battle = std::exchange(m_pendingBattle, nullptr);
    if (m_isLastStep) {
        // The floor's last step: its boss, under the sky. The record goes on the stack with the battle, so that
        // the back button, which pops the stack, finds none while the sky is still shown.
        ZtCharaInst* sky = ZUIHelper::playUIEffect("ui_sky", getLayoutRoot(), false);
        const Ref<Node> effect = sky;
        // Weak, so that the waiting action does not keep the window alive; the effect and the
        // battle are held by counted references until it runs.
        Weak<ZHeavenChallenge> self = this;
        runAction(act::after(kSkySeconds, [self, effect, battle] {
            if (effect) {
                effect->removeFromParent();
            }
            if (self) {
                ZRestoreCenter::getInstance()->push(ZHeavenRestore2::create(self.get()));
                ZBattleController::getInstance()->startBattle(battle.get(), true);
            }
        }));
    } else {
        ZRestoreCenter::getInstance()->push(ZHeavenRestore2::create(this));
        ZBattleController::getInstance()->startBattle(battle.get(), false);
    }
}

void ZHeavenChallenge::npcFadeInEnd() {
    // Taken out of the field so that a later walk does not find an old gift. The step stays busy
    // until the box closes and calls onOK.
    const Ref<Dictionary> reward = std::exchange(m_pendingReward, nullptr);
    ZHeavenBox* box = ZHeavenBox::show(reward.get(), static_cast<ZHeavenBox::Gift>(m_npcType));
    if (box) {
        box->setDelegate(this);
    }
    ZSinaShareBox::onSendSinaShareCards(DataView(reward.get()), DataView());
}

// Serves the keeper's box and the pass box alike and tells them apart by the tower's state. Below
// 1, challenge means that the climb goes on, so the gift is logged; otherwise, or without a
// record, the window goes back.
void ZHeavenChallenge::onOK(ZMessageBox*) {
    const ZUserMap::ZTower* tower = towerOf(m_tower);
    if (tower && tower->challenge < 1) {
        m_busy = false;
        resetUI();
        const std::size_t keeper = std::min<std::size_t>(static_cast<std::size_t>(m_npcType), kKeepers.size() - 1);
        pushMessage(
            text("ZHVN_CUR_NPC_TIP", ZCard::cards[kKeepers[keeper].card].name, ZUIHelper::lastResult().rewardSentence),
            false);
    } else {
        onBackClick();
    }
    // A static call that uses no member, so it may follow onBackClick, which can release the
    // window. Held boxes are let through after the gift has been logged.
    ZMessageBox::setFree(true);
}

void ZHeavenChallenge::notifyGhostMeet(Object* ghost) {
    // Keeps the ghost alive for the 1.5 seconds until its screen opens.
    Ref<Object> held = ghost;
    ZtCharaInst* effect = ZUIHelper::playUIEffect("ui_zaoyuguiguai_a", getLayoutRoot(), false);
    const Ref<Node> shown = effect;
    Weak<ZHeavenChallenge> self = this;
    runAction(act::after(kGhostSeconds, [self, shown, held] {
        if (shown) {
            shown->removeFromParent();
        }
        if (self) {
            // The step ends before the ghost's screen opens, so the button and the held boxes are
            // free by then.
            self->endStep();
        }
        screens::openGhostMeet(held.get());
    }));
}

void ZHeavenChallenge::changeToNextLayer() {
    m_busy = true;
    ++m_phase;
    setOpacityOfChildren(m_pEnemyNode, 0);
    Weak<ZHeavenChallenge> self = this;
    const auto next = [self] {
        if (self) {
            self->changeToNextLayer();
        }
    };
    const Size design = director().getWindowSize();
    switch (m_phase) {
    case 0:
        m_mask = make<zolta::ZMaskLayer>();
        m_mask->setOpacity(0);
        addChild(m_mask);
        m_pLadder->setVisible(true);
        m_pHeroNode->runAction(
            act::sequence(act::moveTo(0.8F, {design.width + 100, m_pHeroNode->getPosition().y}), act::call(next)));
        break;
    case 1:
        m_pSubTitle->setVisible(false);
        m_pSubTitle->setScale(5.0F);
        // Between the fades the mask is opaque, so the ladder vanishes unseen.
        m_mask->runAction(act::sequence(act::fadeIn(1.15F), act::call([self] {
                                            if (self) {
                                                self->m_pLadder->setVisible(false);
                                            }
                                        }),
                                        act::fadeOut(1.15F), act::call(next)));
        break;
    case 2:
        m_pSubTitle->setVisible(true);
        m_pSubTitle->runAction(act::sequence(act::scaleTo(0.3F, 1.0F), act::delay(0.1F), act::call(next)));
        break;
    case 3:
        // The hero left past the right edge and comes in again from the left, up to the middle. At
        // a width of 640 he goes out to 740, then walks from 0 to 320.
        m_pHeroNode->setPositionX(0);
        m_pHeroNode->runAction(
            act::sequence(act::moveTo(0.8F, {design.width / 2, m_pHeroNode->getPosition().y}), act::call(next)));
        break;
    default:
        if (const ZUserMap::ZTower* tower = towerOf(m_tower)) {
            // Marks the new floor as displayed, so that showing the window again does not replay
            // the sequence. Without a record the old number stays.
            m_displayedFloor = tower->curLayer;
        }
        resetUI();
        if (m_mask) {
            m_mask->removeFromParent();
            m_mask = nullptr;
        }
        m_busy = false;
        break;
    }
}

// Called through the restore record once the battle is over. The step is marked as ended first,
// the outcome is then read from lastResult, and a finished tower gets its pass box, whose closing
// leads through onOK out of the window.
void ZHeavenChallenge::onBattleRestored() {
    m_busy = false;
    resetUI();
    pushMessage(text(ZUIHelper::lastResult().isLost() ? "ZHVN_BAT_LOSE" : "ZHVN_BAT_WIN"), true);
    const ZUserMap::ZTower* tower = towerOf(m_tower);
    if (tower && tower->challenge > 0) {
        if (ZHeavenBox* box = ZHeavenBox::showHeavenPass(DataView(ZUIHelper::lastResult().extra.get()), m_tower)) {
            box->setDelegate(this);
        }
    }
    // Comes last, so that the pass box is asked for before the held boxes are let through.
    ZMessageBox::setFree(true);
}

Ref<ZHeavenRestore2> ZHeavenRestore2::create(ZHeavenChallenge* window) {
    Ref<ZHeavenRestore2> record = make<ZHeavenRestore2>();
    record->setRestoreParam(window);
    return record;
}

// Does nothing if the record no longer yields a climb window.
void ZHeavenRestore2::onRestore() {
    if (auto* window = getRestoreParam<ZHeavenChallenge>()) {
        window->onBattleRestored();
    }
}

} // namespace game
