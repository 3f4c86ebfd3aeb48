/// The home screen: a city that scrolls sideways, whose buildings and buttons open the rest of the game.
#pragma once

#include "game/account/city/CityHeader.h"
#include "game/account/city/CityTags.h"
#include "game/account/city/MiniChat.h"
#include "game/account/city/NoticeTicker.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"

#include <array>
#include <map>

namespace engine {
class Sprite;
}

namespace game {

/// It lies in the game layer, under all windows, for as long as the session lasts.
class ZMainCityWindow : public ZLayerWithConfigButton {
public:
    ZMainCityWindow();
    ~ZMainCityWindow() override;
    void init() override;

    /// This edition keeps no festivals.
    static bool isChristmasDay() { return false; }
    static bool isNewYearDay() { return false; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    static constexpr std::string_view kAnimationFile = "game/effect_zhucheng.chr";

    /// Null for a tag that the layout lacks.
    Button* button(int tag) const;
    Node* animationHolder(int tag) const;

    // ZMainCityWindow.cpp
    void scrollTo(float share); // 0 shows the left end of the scenery, 1 its right end
    bool startDueGuide();
    void onNotifyUserLogin();
    static void showCheckIn();

    // ZMainCityWindowButtons.cpp
    void onBuildingClick(int tag);
    void open(int tag);

    // ZMainCityWindowState.cpp
    void notifyUserInfo(DataView userInfo) override;
    void showBuilding(int tag, bool isOpen);
    void showMenuButtons(const ZPlayer& player);
    void showPlainScenery();
    void checkBuildingShining();
    void checkAssist();
    void onNotifyMailChange();

    /// Buildings, menu buttons and those of the header, by tag.
    std::map<int, Button*> m_buttons;
    /// By the building's tag; the holder 0 is the sky.
    std::map<int, Node*> m_animationHolders;
    std::array<Label*, city::kLastBuilding - city::kFirstBuilding + 1> m_pUnlockLabel{};
    ScrollView* m_pScrollView = nullptr;
    ZRichSprite* m_pCityIcon = nullptr;
    Label* m_pHellName = nullptr;
    Node* m_pMenuButtom = nullptr;
    Node* m_pMenuRight = nullptr;
    Sprite* m_pGiftTag = nullptr;
    Sprite* m_pAssiTag = nullptr;
    Node* m_pSnows = nullptr;
    std::vector<Node*> m_festivalNodes;

    CityHeader m_header;
    NoticeTicker m_ticker;
    MiniChat m_miniChat;
};

} // namespace game
