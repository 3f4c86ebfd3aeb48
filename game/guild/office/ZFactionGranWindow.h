/// The positions office: the angels with the wait before the next appointment, the elders with the time of their next
/// change, and the points ranking that chooses the elders.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/model/FcRecords.h"

#include <array>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class ZRichSprite;

class ZFactionGranCell : public ZTableViewCell {
public:
    ZFactionGranCell();
    void setMemInfo(const _tFcMemInfo& info);

private:
    Label* m_pName = nullptr;
    Label* m_pPoint = nullptr;
};

class ZFactionGranWindow : public ZWindow {
public:
    static constexpr std::size_t kAngels = 2;
    static constexpr std::size_t kElders = 3;

    ZFactionGranWindow();
    void init() override;
    void onPresented() override;

    void resetUI();

private:
    template <std::size_t N>
    struct Slots {
        std::array<Node*, N> info{};
        std::array<ZRichSprite*, N> icon{};
        std::array<Label*, N> name{};
        std::array<Label*, N> level{};
    };

    void readReply(ZDataRequest& request);
    template <std::size_t N>
    void showSlots(Slots<N>& slots, const std::vector<_tFcMemInfo>& holders);
    void onFcAppointAngelClick(int slot);
    void onFcAppointCDClick();

    std::vector<_tFcMemInfo> m_ranking;
    int m_myPoint = -1;
    int m_myRank = -1;
    int m_rankCount = -1;
    int m_refreshTime = 0;

    Slots<kAngels> m_angels;
    Slots<kElders> m_elders;
    std::array<Label*, kAngels> m_pAngelAppointTimer{};
    std::array<Button*, kAngels> m_pAngelBtnCD{};
    std::array<Label*, kElders> m_pZhanglaoRefreshTimer{};
    Label* m_pMyName = nullptr;
    Label* m_pMyPoint = nullptr;
    CellList<ZFactionGranCell, _tFcMemInfo> m_rows;
};

} // namespace game
