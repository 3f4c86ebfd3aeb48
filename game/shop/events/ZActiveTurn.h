/// The card flip: nine cards dealt face down by the server, turned one by one; three alike win gold, and luck
/// points buy the rewards of up to three tasks.
#pragma once

#include "game/shop/events/EventParts.h"
#include "game/shop/events/ZActiveRootLayer.h"
#include "platform/input/TouchDispatcher.h"

#include <array>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZActiveTurn : public ZActiveRootLayer, public TouchDelegate {
public:
    static constexpr std::size_t kCards = 9;
    static constexpr std::size_t kTasks = 3;

    // One entry of the server's GuaTask list. The luck is what the reward costs, and a badge above
    // 0 shows the task node's badge.
    struct _tExInfo {
        int taskId = 0;
        int rewardId = 0;
        int rewardNum = 0;
        int luck = 0;
        int badge = 0;
    };
    // Idle accepts a new turn and lets resetUI redraw the cards. Dealt lets touches open them.
    // Done bars both until endOpenCard has paid out.
    enum class Phase { Idle = 0, Dealt = 1, Done = 2 };

    ZActiveTurn();
    void init() override;
    void onEnter() override;
    void onExit() override;
    void resetUI(bool rewind) override;
    void schedulerActiveTimer() override;

    Phase getPhase() const { return m_phase; }
    /// The first card dealt at least three times; 0 for none.
    static int winningCard(const std::array<int, kCards>& cards);

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    // Parts found by init. The pointers own nothing and a part may be null, so the code tests
    // face, icon and count before use.
    struct _tCardInfo {
        Node* node = nullptr;
        Node* face = nullptr;
        ZRichSprite* icon = nullptr;
        Label* count = nullptr;
    };
    struct _tExchangeInfo {
        Node* node = nullptr;
        Node* panel = nullptr;
        ZRichSprite* item = nullptr;
        Label* name = nullptr;
        Label* luck = nullptr;
        Node* badge = nullptr;
    };

    void readReply(const Reply& reply);
    void onRequestTurnClick();
    void turn();
    void onExchangeClick(Node* sender);
    void onTurnHelpClick();
    void flip(std::size_t card);
    void showReward();
    void endOpenCard();
    void showTask(std::size_t index);
    void announce() const;

    Label* m_pFreeTimes = nullptr;
    Label* m_pLuckCount = nullptr;
    Label* m_pResetTimer = nullptr;
    Button* m_pBtnTurn = nullptr;
    Button* m_pBtnTempBack = nullptr;
    std::array<Node*, kCards> m_pCardInfo{};
    std::array<Node*, kTasks> m_pExchange{};
    // Owned through a Ref, unlike the raw pointers above, because init takes the node out of the
    // tree that would otherwise keep it alive.
    Ref<Node> m_pCardInfoExt;

    std::array<_tCardInfo, kCards> m_cardNodes;
    std::array<_tExchangeInfo, kTasks> m_taskNodes;
    // In the order of the task nodes: entry 0 belongs to node 0. It may be longer than kTasks, but
    // the surplus is not drawn.
    std::vector<_tExInfo> m_tasks;
    std::array<int, kCards> m_cards{};
    std::array<int, kCards> m_counts{};
    std::array<bool, kCards> m_opened{};
    Phase m_phase = Phase::Idle;
    int m_freeNum = 0;
    // Lacks m_luckGained while a round is open; endOpenCard adds it back.
    int m_lucky = 0;
    int m_price = 0;
    int m_resetTime = 0;
    int m_goldWon = 0;
    int m_luckGained = 0;
    // What the current deal cost, 0 for a free one.
    int m_turnPrice = 0;
    AskOnce m_askPrice;
};

} // namespace game
