/*
 * Shows a ring of rewards and lets `RewardWheel` decide where the highlight stands. The pairs fill
 * the slots and `m_rewards`, then `update` advances the wheel every frame and moves `m_pChoose` to
 * its current slot. Once the wheel stops, `endRoll` names the reward and the window closes after a
 * delay or at a touch. The provider at the top fills the window before it presents it.
 */
#include "game/battle/draw/ZCardRewardRoll.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/ui/ZEffectHelper.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZCardRewardRoll> kRegistered;

const screens::Provider kShowsRoll(screens::showRewardRoll, [](const std::vector<int>& pairs, int target) {
    const auto roll = build<ZCardRewardRoll>();
    roll->initWithRollData(pairs, target);
    roll->presentRootLayer(Fade::No);
});

constexpr int kStepSound = 327;
constexpr float kPauseBeforeResult = 0.4F;
constexpr float kResultSeconds = 1.2F;

/// Within a slot, from the back; the last is that of the winning slot among its neighbours.
enum ZOrder { kRaysZ, kHighlightZ, kIconZ, kCountZ, kWinnerZ = 5 };

} // namespace

ZCardRewardRoll::ZCardRewardRoll() {
    bind("m_pChoose", m_pChoose);
    bind("m_pRewardName", m_pRewardName);
    bindByTag("m_pNode", m_pNodes, 0, Presence::Optional);
    load("CardRewardRoll.ccbi", {"ui/newshop960.plist"});
}

void ZCardRewardRoll::init() {
    ZWindow::init();
    scheduleUpdate();
    m_pChoose->setZOrder(kHighlightZ);
}

void ZCardRewardRoll::initWithRollData(std::span<const int> pairs, int target) {
    // The window is not yet presented at this point, so the dismissal waits in an action. The
    // wheel is not started and stays idle.
    if (target < 0 || target >= RewardWheel::kSlots) {
        runAction(act::call([this] { dismissRootLayer(Fade::No); }));
        return;
    }
    for (int slot = 0; slot < RewardWheel::kSlots; ++slot) {
        const std::size_t first = 2 * static_cast<std::size_t>(slot);
        // Slot 3 reads entries 6 and 7. With seven entries its count is missing, so the whole slot
        // counts as empty.
        const bool isGiven = first + 1 < pairs.size();
        fillSlot(slot, isGiven ? pairs[first] : 0, isGiven ? pairs[first + 1] : 0);
    }
    // A random 0 to 9 gives 1.5 to 2.4 seconds.
    const float rollingTime = static_cast<float>(Random::below(10) + 15) * 0.1F;
    log("onDrawClick: rand reward is {}, rolling time {:f}", target, rollingTime);
    m_wheel.start(target, rollingTime);
}

void ZCardRewardRoll::fillSlot(int slot, int itemId, int count) {
    const Node* node = m_pNodes[slot];
    Node* holder = node ? node->childAt(0) : nullptr;
    auto* countLabel = node ? node->childAt<Label>(1) : nullptr;
    // A slot whose nodes are missing from the layout keeps item id 0 in `m_rewards`, so `endRoll`
    // takes it for an empty one.
    if (!holder || !countLabel) {
        return;
    }
    holder->setZOrder(kIconZ);
    countLabel->setZOrder(kCountZ);
    countLabel->setString(fmt::format("x{}", count));
    countLabel->setVisible(itemId != 0);

    const auto cell = build<ZHandBookCell>();
    cell->setInfo(itemId, false, true);
    cell->resetUI(false);
    cell->setAnchor({0.5F, 0.5F});
    holder->addChild(cell);
    m_rewards[slot] = {itemId, count};
}

void ZCardRewardRoll::update(float dt) {
    // The phase is read before the wheel moves, because `advance` may change it. Comparing the two
    // below catches the one frame in which the wheel stops, so `endRoll` is scheduled once
    // although updates go on.
    const RewardWheel::Phase before = m_wheel.getPhase();
    if (m_wheel.advance(dt)) {
        // An idle wheel moves as well, at one slot a second, but without the sound.
        if (before != RewardWheel::Phase::Idle) {
            ZUIHelper::playEventSound(kStepSound);
        }
        ZUIHelper::addChild(m_pNodes[m_wheel.getCurrent()], m_pChoose, kHighlightZ);
    }
    if (m_wheel.getPhase() == RewardWheel::Phase::Stopped && before != RewardWheel::Phase::Stopped) {
        runAction(act::after(kPauseBeforeResult, [this] { endRoll(); }));
    }
}

void ZCardRewardRoll::endRoll() {
    // Scheduled ahead of the early return, so that the window closes by itself for an empty slot
    // too. With the pause before it, that is 0.4 + 1.2 = 1.6 seconds after the stop.
    runAction(act::after(kResultSeconds, [this] { dismissRootLayer(Fade::No); }));

    const Reward& reward = m_rewards[m_wheel.getCurrent()];
    if (reward.itemId == 0) {
        return;
    }
    Node* slot = m_pNodes[m_wheel.getCurrent()];
    if (Node* rays =
            ZEffectHelper("game/effect_ui_askgod.chr").playAnima("ui_turn", slot, slot->getContentSize().center())) {
        rays->setZOrder(kRaysZ);
    }
    slot->setScale(1.2F);
    // The enlarged slot reaches over its neighbours and has to be drawn above them.
    slot->setZOrder(kWinnerZ);
    ZUIHelper::addChild(slot, m_pRewardName, kCountZ);
    m_pRewardName->setVisible(true);
    m_pRewardName->setString(ZGameConfig::getItemNameAndCount({reward.itemId, reward.count}));
}

void ZCardRewardRoll::touchEnded(const Touch&) {
    // Touches do nothing while the highlight runs. Afterwards a touch cancels the pending result
    // and the timed close, which would otherwise dismiss the window a second time.
    if (m_wheel.getPhase() == RewardWheel::Phase::Stopped) {
        stopAllActions();
        dismissRootLayer(Fade::Yes);
    }
}

} // namespace game
