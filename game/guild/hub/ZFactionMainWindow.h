/// The guild's home for a member. It keeps the guild's status up to date for every guild screen above it: it hears
/// their replies first and reads the guild's blocks from them.
#pragma once

#include "game/foundation/window/ZWindow.h"

#include <array>

namespace engine {
class Label;
class ProgressTimer;
class ScrollView;
} // namespace engine

namespace game {

/// The tags of the buildings' buttons, which are also the ids of their rows in the building table.
namespace building {
inline constexpr int kHall = 1;
inline constexpr int kOffice = 2;
inline constexpr int kGuardians = 3;
inline constexpr int kCaves = 4;
inline constexpr int kShop = 5;
inline constexpr int kFortune = 6;
inline constexpr int kTower = 7;
inline constexpr int kCount = 7;
} // namespace building

class ZFactionMainWindow : public ZWindow {
public:
    ZFactionMainWindow();
    ~ZFactionMainWindow() override;
    void init() override;
    void onPresented() override;
    void update(float dt) override;

    void resetUI();

private:
    void notifyActionMsg(DataView reply);
    void notifyUserInfo(DataView userInfo);
    void showBuilding(int tag, bool isOpen);
    /// Opens the building's window when the guild's technologies open it.
    void onBuilding(int tag, void (*open)());

    Label* m_pFcName = nullptr;
    Label* m_pFcLevel = nullptr;
    Label* m_pFcExp = nullptr;
    ProgressTimer* m_pFcExpLine = nullptr;
    Label* m_pFcMemCount = nullptr;
    Label* m_pFcMaterial = nullptr;
    Label* m_pFcNotice = nullptr;
    Label* m_pMyPoint = nullptr;
    Button* m_pBtnHead = nullptr;
    Label* m_pAskMark = nullptr;
    std::array<Button*, building::kCount> m_pBtnBuilding{};
    std::array<Label*, building::kCount> m_pUnlockLabel{};
    ScrollView* m_pNotifScroll = nullptr;
    Label* m_pNotifLabel = nullptr;
    Node* m_pAnimaNode = nullptr;
    Node* m_pBarNode = nullptr;
};

} // namespace game
