/// The modal box for results, questions and errors, and the base of the richer popups.
#pragma once

#include "game/foundation/window/ZWindow.h"
#include "platform/actions/CallAction.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class ZMessageBox;

/// A delegate that is gone by the time of the answer is not told.
class ZMessageDelegate : public virtual Trackable {
public:
    virtual void onOK(ZMessageBox* box) = 0;
    virtual void onCancel(ZMessageBox* /*box*/) {}
};

/// Boxes wait in one queue, which shows them one at a time, and leave it only when they are answered. Battles and long
/// animations close its gate to hold back the boxes that must not interrupt them.
class ZMessageBox : public ZDialog {
public:
    enum class Buttons { Ok = 1, Cancel = 2, Both = 3 };
    enum class Mode {
        /// As soon as no queued box is on screen.
        Now = 0,
        /// From the next frame on, while the gate is free.
        WhenFree = 1,
        /// When something else next walks the queue.
        Later = 2,
    };

    /// A subclass with a layout of its own passes an empty name, binds its members and calls `load`.
    explicit ZMessageBox(std::string_view layout = "MessageBox.ccbi");

    /// An empty title keeps the layout's.
    static ZMessageBox* show(std::string_view text, std::string_view title = {}, Buttons buttons = Buttons::Ok,
                             ZMessageDelegate* delegate = nullptr, Mode mode = Mode::Now, int tag = 0);
    static ZMessageBox* show(std::string_view text, std::string_view title, Buttons buttons, Ref<CallAction> ok,
                             Ref<CallAction> cancel = nullptr);
    /// The text of an error code.
    static ZMessageBox* show(int code, std::string_view extra, bool fromServer);
    /// A question with both buttons. The answers are dropped if `asker` is gone by then.
    static ZMessageBox* confirm(Trackable* asker, std::string_view text, std::string_view title,
                                std::function<void()> ok, std::function<void()> cancel = {});

    static bool isFree();
    /// Sets the gate and shows the next box that may be shown.
    static void setFree(bool free);

    using ZDialog::init;
    void init(std::string_view text, std::string_view title, Buttons buttons, Mode mode, ZMessageDelegate* delegate);
    /// Joins the queue.
    void present();
    void showOnFree();

    const std::string& getMessage() const { return m_message; }
    ZMessageDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ZMessageDelegate* delegate) { m_delegate = delegate; }
    void setOkButonTitle(std::string_view title);
    void setCancelButonTitle(std::string_view title);

    virtual void onOkClick() { answer(true); }
    virtual void onCancelClick() { answer(false); }

    void presentRootLayer(Fade fade) override;

protected:
    /// The pop-in.
    virtual void showAction(Node* node);
    /// For a box without buttons: slides it up and then answers OK.
    void hide();

    /// A subclass's layout may lack any of these.
    Label* m_pLabelMessage = nullptr;
    Button* m_pBtnOk = nullptr;
    Button* m_pBtnCancel = nullptr;
    Node* m_pActionNode = nullptr;
    Mode m_mode = Mode::Now;
    bool m_waitsForFree = false;
    Ref<CallAction> m_okCall;

private:
    void answer(bool ok);

    std::string m_message;
    Weak<ZMessageDelegate> m_delegate;
    Ref<CallAction> m_cancelCall;
    bool m_clicked = false;
    bool m_hiding = false;
};

} // namespace game
