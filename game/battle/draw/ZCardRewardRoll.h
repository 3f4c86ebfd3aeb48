/// A ring of five rewards whose highlight runs round and stops on the one that the server has already chosen.
#pragma once

#include "game/battle/draw/RewardWheel.h"
#include "game/foundation/window/ZWindow.h"

#include <array>
#include <span>

namespace game {

class ZCardRewardRoll : public ZWindow {
public:
    ZCardRewardRoll();
    void init() override;

    /// `pairs` holds an item id and a count for each slot; what does not fit the ring is ignored. For a target that is
    /// no slot, the window closes as soon as it is shown.
    void initWithRollData(std::span<const int> pairs, int target);

    void update(float dt) override;
    void touchEnded(const Touch& touch) override;

private:
    struct Reward {
        /// 0 for a slot that shows nothing.
        int itemId = 0;
        int count = 0;
    };

    void fillSlot(int slot, int itemId, int count);
    void endRoll();

    Node* m_pChoose = nullptr;
    Label* m_pRewardName = nullptr;
    std::array<Node*, RewardWheel::kSlots> m_pNodes{};
    std::array<Reward, RewardWheel::kSlots> m_rewards;
    RewardWheel m_wheel;
};

} // namespace game
