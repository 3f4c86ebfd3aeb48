/// What the detail panels of cards and magics share: the large face, the summary beside it and the action button.
#pragma once

#include "game/battle/cards/DetailButton.h"
#include "game/battle/cards/Faces.h"
#include "game/foundation/window/ZWindow.h"

namespace engine {
class Button;
class ProgressTimer;
} // namespace engine

namespace game {

/// Its delegate hears of every way out but `Configure`, and is handed the panel's own copy of what is shown.
class DetailPanel : public ZWindow {
public:
    void resetButton(EDetailBtn button);
    void onConfigClick();

    void onBackClick() override;
    void touchEnded(const Touch&) override { onBackClick(); }
    /// Frees the pictures when the panel leaves the stack.
    void setParent(Node* parent) override;

protected:
    /// Where the two panels differ.
    struct Kind {
        std::string_view actionButton;
        std::string_view raceText;
        std::string_view configureText;
        float nameX;
        void (*openEditor)();
    };

    explicit DetailPanel(const Kind& kind);

    /// The subclass binds its own members first. An empty name reads nothing.
    void loadPanel(std::string_view layout, std::initializer_list<std::string_view> sheets = {});
    void showSummary(const ZUserObject& object);
    void closeAndReport(int tag);

    /// Tells the delegate, if there is one.
    virtual void report(int tag) = 0;
    virtual void dropPictures();

    LargeFace m_face;
    Button* m_pBtnConfig = nullptr;
    ZRichLabelTTF* m_pInfoRace = nullptr;
    Sprite* m_pInfoRaceIcon = nullptr;

private:
    Kind m_kind;
    /// What a plain close reports.
    int m_closeTag = 0;
    ZRichLabelTTF* m_pInfoName = nullptr;
    ZRichLabelTTF* m_pInfoLevel = nullptr;
    ZRichLabelTTF* m_pInfoExp = nullptr;
    ZRichLabelTTF* m_pInfoAbout = nullptr;
    ProgressTimer* m_pInfoExpProgress = nullptr;
};

} // namespace game
