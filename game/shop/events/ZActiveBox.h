/// The lucky box and the eight trigrams: three boxes, each with a ring of rewards, round which a light runs when one is
/// opened until it stops on the reward that the server chose.
#pragma once

#include "game/shop/events/EventActions.h"
#include "game/shop/events/EventParts.h"
#include "game/shop/events/ZActiveRootLayer.h"

#include <array>

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZActiveBox : public ZActiveRootLayer {
public:
    static constexpr std::size_t kBoxes = 3;
    static constexpr std::size_t kMaxSlots = 10;

    struct _tBoxInfo {
        int id = 0;
        std::array<int, kMaxSlots> rewardIds{};
        std::array<int, kMaxSlots> rewardCounts{};
        int price = 0;
        int ratio = 0;
        int costItem = 0;
        int cur = 0;
        int max = 0;
    };

    enum class Roll { Idle = 0, Speeding = 1, Cruising = 2, Slowing = 3, Stopping = 4 };

    ZActiveBox();
    ~ZActiveBox() override;
    void init() override;
    void schedulerActiveTimer() override;
    void update(float dt) override;
    void onExit() override;

    virtual void resetUI();
    void resetUI(bool) override { resetUI(); }

protected:
    struct Kind {
        int slots;
        std::string_view title;
        EventAction list;
        EventAction open;
        std::string_view idKey;
        std::string_view listKey;
        std::string_view openedKey;
    };
    static const Kind kLuckyBox;
    static const Kind kTrigrams;

    /// Binds the members of both; the subclass binds its own and reads its layout.
    explicit ZActiveBox(const Kind& kind);

    virtual void requestInitMsg();
    /// Hears the list and the openings, and asks for the list.
    void listen();
    virtual void parseBoxInfo(_tBoxInfo& box, DataView info) const;
    virtual void onDrawClick();
    void resetCommonUI();
    void sendOpen();
    /// Opens at once once the player has accepted the price of this box.
    void askPrice(const std::string& question);

    std::array<Label*, kBoxes> m_pKey{};
    std::array<_tBoxInfo, kBoxes> m_boxes;
    std::array<AskOnce, kBoxes> m_accepted{};
    Label* m_pGoldNeed = nullptr;
    int m_current = 2;
    const Kind& m_kind;

private:
    void onBoxClick(int tag);
    void showList(DataView reply);
    void showOpened(DataView reply);
    void beginRoll();
    void step();
    void endRoll();
    void switchTouches(bool on);

    std::array<Button*, kBoxes> m_pBox{};
    std::array<Label*, kBoxes> m_pRatio{};
    std::array<Sprite*, kMaxSlots> m_pItem{};
    std::array<Label*, kMaxSlots> m_pName{};
    std::array<ZRichSprite*, kMaxSlots> m_icons{};
    Sprite* m_pSelectBox = nullptr;

    Roll m_roll = Roll::Idle;
    float m_speed = 1;
    float m_steps = 0;
    float m_rollingTime = 0;
    float m_elapsed = 0;
    int m_highlight = 0;
    int m_rewardPos = 0;
    int m_rewardId = 0;
    int m_rewardNum = 0;
    bool m_touchesOff = false;
};

/// Paid with an item whose kind and amount the server sets, a limited number of times.
class ZActiveBaGua : public ZActiveBox {
public:
    ZActiveBaGua();

    void resetUI() override;

protected:
    void requestInitMsg() override;
    void parseBoxInfo(_tBoxInfo& box, DataView info) const override;
    void onDrawClick() override;

private:
    Label* m_pDrawTimes = nullptr;
    ZRichSprite* m_pGoldIcon = nullptr;
};

} // namespace game
