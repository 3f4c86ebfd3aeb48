/// The entry to the campaign: the painted map with its chapters, and the salary that they pay.
#pragma once

#include "game/foundation/ui/SoundingObserver.h"
#include "game/foundation/window/ZLayerWithConfigButton.h"
#include "game/modes/campaign/ZChapter.h"

#include <array>

namespace engine {
class ScrollView;
}

namespace game {

class ZRichSprite;

class ZChapterSelectWinodw : public ZLayerWithConfigButton, private SoundingObserver {
public:
    ZChapterSelectWinodw();
    ~ZChapterSelectWinodw() override;
    void init() override;

    /// Opens the window behind a loading screen.
    static void startWithLoading();

    void onEnter() override;
    void didMoveToWindow(Node* window) override;

private:
    static constexpr int kMaxChapters = 24;

    void notifyUserInfo(DataView userInfo) override;
    void refreshUI();
    void refreshChapters();
    void refreshSalaryButton();
    void scrollToChapter(int index);
    void startDueGuide();

    void onChapterClick(int index);
    void onGetSalaryClick();
    void playSalaryEffect();
    void actionOnAnimationEnd(zolta_animation::ZtAnimation*, zolta_animation::ZtCharaInst* instance) override;

    std::array<ZRichSprite*, 2> m_pMap{};
    std::array<Node*, kMaxChapters> m_pChapterNode{};
    Label* m_pSalary = nullptr;
    Label* m_pProgress = nullptr;
    Label* m_pActive = nullptr;
    ScrollView* m_pMapScrollView = nullptr;
    Button* m_pGetSalary = nullptr;
    Button* m_pBtnShop = nullptr;
    Button* m_pBtnDungeon = nullptr;
    Node* m_pAnimNode = nullptr;

    std::vector<ZChapter> m_chapters;
    /// The glow on the salary button, or the effect of collecting that takes its place.
    Weak<Node> m_salaryHighlight;
    bool m_hasScrolled = false;
};

} // namespace game
