/// The one overlay on which every guide runs, and the record of which guides are passed. Screens use GuideHooks.h.
#pragma once

#include "game/foundation/guide/GuideSteps.h"
#include "game/foundation/tween/ZAnimaCommand.h"
#include "game/foundation/widgets/ZRGBObject.h"
#include "game/foundation/window/ZWindow.h"

#include <deque>

namespace engine {
class Button;
class CallAction;
class ColorLayer;
class Label;
class RenderTexture;
class Sprite;
} // namespace engine

namespace game {

class ZRichSprite;

class ZNewbieGuideDelegate : public virtual Trackable {
public:
    /// The queue has run empty.
    virtual void onNewbieGuideEnd(int guide, ZNewbieGuide* overlay) = 0;
};

/// It dims the screen, uncovers what the running step points at, and hands that step the touches. Its tag is the guide.
class ZNewbieGuide : public ZWindow, public ZRGBObject, public ZAnimaDelegate, public ZAnimaObject {
public:
    static constexpr int kTouchPriority = -500;

    /// A subclass with a layout of its own passes an empty name; it needs only the chat dialog.
    explicit ZNewbieGuide(std::string_view layout = "NewbieGuide.ccbi");
    ~ZNewbieGuide() override;
    void init() override;

    /// The overlay, or null when the step is passed or a guide is showing. For later runs of the game the guide counts
    /// as passed from here on.
    static ZNewbieGuide* create(int guide, int step, ZNewbieGuideDelegate* delegate = nullptr);
    static bool isRuning();

    static bool isPass(int guide);
    /// Steps are known only of the guide that was logged last; any other is passed as a whole or not at all.
    static bool isPass(int guide, int step);
    static void log(int guide);
    /// The first step is also reported to the server.
    static void log(int guide, int step);
    static void logToSvr(int guide, int step);
    /// Forgets the steps.
    static void reset();
    /// Reconciles the local record with the server's list of passed guides, and forgets the steps.
    static void updateLog(DataView guideIds);

    /// Fades in, in the layer or for null as a window of its own. Steps wait until it is in.
    void showIn(Node* layer);
    /// Queues a step or a plain action. The queue does not wait for a plain action to end.
    Action* runAction(Ref<Action> action) override;
    /// Fades out, unless a fade is under way.
    void hidden();
    /// Both queue the removal without a fade. Only after the second do the calls queued behind it still run.
    void hiddenAfterActionWithoutAnima();
    void hiddenInActionWithoutAnima();

    // For the steps.

    /// Logs a step and starts the next action.
    void onNewbieActionEnd(Action* action);
    virtual void showChatDlg(bool show);
    void setChatText(std::string_view line);
    void showSpeaker(int iconId, bool onRight);
    /// Dims everything again.
    virtual void clear();
    /// Dims everything but these places.
    void uncover(std::span<const ZGuideTipBox> boxes);

    void onEnter() override;
    void onAnimaEnd(ZAnimaCommand* command) override;
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    /// Drops the steps and fades out.
    void fadeAway(double seconds);
    virtual void onFadedOut() { removeFromParent(); }

    Node* m_pChatDlg = nullptr;
    Label* m_pChatText = nullptr;

private:
    enum Fade : AnimaFlag { FadeIn, FadeOut };

    ZNewbieAction* getRunningStep() const;
    void start(const Ref<Action>& action);
    void makeCall(CallAction& call);
    void playFade(Fade fade, double seconds);
    void drawHole(const ZGuideTipBox& box);
    void drawFrame(const ZGuideTipBox& box);
    void onSkipClick();

    ZRichSprite* m_pIconLeft = nullptr;
    ZRichSprite* m_pIconRight = nullptr;
    Button* m_pBtnSkip = nullptr;
    Ref<Sprite> m_pBackgrd;
    Ref<Sprite> m_pMask;
    Ref<Sprite> m_pArrow;
    Ref<ColorLayer> m_pTipBox;
    Ref<ColorLayer> m_pTipMask;

    Ref<RenderTexture> m_dimming;
    std::deque<Ref<Action>> m_queue;
    Weak<ZNewbieGuideDelegate> m_endDelegate;
    /// The latest fade. One that an earlier guide left running must not end this guide.
    Weak<ZAnimaCommand> m_fade;
};

} // namespace game
