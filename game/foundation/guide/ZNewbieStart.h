/// What a new player sees first: the choice of an avatar, the story, a staged battle and a closing caption.
#pragma once

#include "Classes/Zolta-Animation/ZtCharaInstObserver.h"
#include "game/foundation/config/Lessons.h"
#include "game/foundation/guide/ZNewbieGuide.h"

#include <array>

namespace game {

class ZNewbieStart : public ZNewbieGuide, public zolta_animation::ZtCharaInstObserver {
public:
    static constexpr int kAvatarGuide = lessons::kAvatar;
    static constexpr int kStoryGuide = lessons::kOpeningStory;

    ZNewbieStart();
    ~ZNewbieStart() override;
    /// From here on the sequence counts as seen.
    void init() override;

    /// Presents the sequence for a player of level 1 without experience who has not seen it.
    static void showIfDue();

    void clear() override {}
    void showChatDlg(bool show) override { m_pChatDlg->setVisible(show); }

private:
    void selectIcon(int index);
    void beginStory();
    void playStory();
    void playBattleScene();
    void playScene(std::string_view file, std::string_view animation, int z);
    void onSceneEnd(std::string_view animation);
    void showClosingCaption();
    void finish();
    void playReplay(ZDataRequest& request);
    void leaveReplay();
    /// Shows the mask and fades it in from nothing.
    void coverThen(float seconds, void (ZNewbieStart::*next)(), Ref<Action> afterwards = nullptr);

    void actionOnAnimationEnd(zolta_animation::ZtAnimation* animation, zolta_animation::ZtCharaInst* instance) override;
    void actionOnCustomEvent(std::string_view event, zolta_animation::ZtCharaInst* instance) override;
    void onFadedOut() override;

    Ref<ColorLayer> m_pMaskLayer;
    std::array<ZRichSprite*, 2> m_pIcons{};
    /// The two avatars, and OK.
    std::array<Ref<Button>, 3> m_pSelectBtns;
    Node* m_pLightBg = nullptr;
    Ref<Node> m_pSelectIconNode;
    Node* m_pGuideNode = nullptr;
    ZRichSprite* m_pGuideBg = nullptr;
    Label* m_pLastTipInfo = nullptr;
    int m_selectedIcon = 0;
};

} // namespace game
