/// The money tree: shaken for gold at a price that the server sets, with a ticker of the latest winners.
#pragma once

#include "Classes/Zolta-Animation/ZtCharaInstObserver.h"
#include "game/shop/events/ZActiveRootLayer.h"

#include <array>

namespace engine {
class Button;
class Label;
} // namespace engine
namespace zolta_animation {
class ZtCharaInst;
}

namespace game {

class ZActiveTree : public ZActiveRootLayer, public zolta_animation::ZtCharaInstObserver {
public:
    static constexpr std::size_t kTickerLines = 4;

    struct ZTreeUserInfo {
        int id = 0;
        std::string userName;
        int goldCount = 0;
        int cost = 0;
    };

    ZActiveTree();
    void init() override;
    void refresh() override { resetUI(false); }
    void resetUI(bool rewind) override;
    void schedulerActiveTimer() override;

    /// Adds the records that are new, in the order of their ids, and keeps the latest four.
    static void mergeTicker(std::vector<ZTreeUserInfo>& ticker, DataView records);

    void actionOnAnimationEnd(zolta_animation::ZtAnimation* animation, zolta_animation::ZtCharaInst* instance) override;
    void actionOnCustomEvent(std::string_view event, zolta_animation::ZtCharaInst* instance) override;

private:
    void getUserGetList(int version);
    void readTicker(DataView reply);
    void readShake(const Reply& reply);
    void updateInfo();
    void playIdle();
    Point treePoint() const;
    void onBtnTree();
    void onAddMoney();

    Label* m_pCurrent = nullptr;
    Label* m_pNeed = nullptr;
    Label* m_pTreeDesc = nullptr;
    std::array<Label*, kTickerLines> m_pInfo{};
    Button* m_pBtnTree = nullptr;

    int m_version = 0;
    int m_shownId = 0;
    int m_goldWon = 0;
    Weak<Node> m_idle;
    std::vector<ZTreeUserInfo> m_ticker;
};

} // namespace game
