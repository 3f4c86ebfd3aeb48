/// The guardian hall: the guild's four guardians, its ranking of damage dealt to the gold beast, and the player's own
/// standing. It keeps the beast's record, which the attack screen that it opens reads as well.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/window/ZWindow.h"
#include "game/guild/model/FcRecords.h"

#include <array>
#include <memory>

namespace engine {
class Label;
} // namespace engine

namespace game {

class ZRichSprite;

class ZFactionTongCell : public ZTableViewCell {
public:
    ZFactionTongCell();
    void setMemInfo(const _tFcMemInfo& member);

private:
    Label* m_pName = nullptr;
    Label* m_pPoint = nullptr;
};

class ZFactionTongWindow : public ZWindow {
public:
    static constexpr int kGuardians = 4;

    ZFactionTongWindow();
    void init() override;
    void onPresented() override;

    void resetUI();
    const _tFcGoldUser& getGoldInfo() const { return *m_gold; }

private:
    void notifyActionMsg(ZDataRequest& request);
    void onAtkGoldClick();

    /// Shared with the attack screen, which may outlive this window when both are closed at once.
    std::shared_ptr<_tFcGoldUser> m_gold = std::make_shared<_tFcGoldUser>();
    int m_feedSeconds = 1;
    int m_updateTime = 0;
    CellList<ZFactionTongCell, _tFcMemInfo> m_ranking;
    std::array<Node*, kGuardians> m_pHufaInfo{};
    std::array<ZRichSprite*, kGuardians> m_pHufaIcon{};
    std::array<Label*, kGuardians> m_pHufaName{};
    std::array<Label*, kGuardians> m_pHuFaLevel{};
    Label* m_pMyName = nullptr;
    Label* m_pMyPoint = nullptr;
    Label* m_pHufaRefreshTime = nullptr;
};

} // namespace game
