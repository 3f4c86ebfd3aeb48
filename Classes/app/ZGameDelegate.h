/// The contract between the framework and the game: the hooks that the framework calls, all on the main thread.
#pragma once

#include "Classes/app/GameServices.h"
#include "Classes/app/ZObject.h"
#include "Classes/net/JavaBridge.h"
#include "platform/core/Array.h"
#include "platform/core/Geometry.h"

#include <atomic>
#include <string_view>

namespace engine {
class Node;
}

namespace zolta {

class ZCommonLayer;
class ZSourceCache;
class ZTimerManager;
class ZUILayer;

class ZGameDelegate : public ZObject, public GameServices {
public:
    ZGameDelegate();

    // The launch, in this order.

    /// Sets the design size, the screen size and the retina flag.
    virtual void initDirector() {}
    virtual void preloadLoaders() = 0;
    /// An override calls this one, which takes the layers of the framework scene.
    virtual void initGame();

    // Life cycle and input.

    virtual void enterBackground() = 0;
    virtual void updateScissors() {}
    virtual void enterForeground() = 0;
    virtual void onBackPressed() {}
    virtual void onMenuPressed() {}
    /// The number of layers on the UI stack has changed.
    virtual void onRootLayerCountChanged(int /*count*/) {}
    /// A command from the Java side. This base serves the native text fields; an override passes on what is not its
    /// own.
    virtual void onCommand(int code, std::string_view text);
    virtual void onMessageBox(std::string_view title, std::string_view message) = 0;
    /// Empties both stacks, the game-show layer and the source cache.
    void clear() override;

    // Log-in.

    virtual void onNeedAccount() = 0;
    virtual void onReceiveLastUserState(int /*state*/) {}
    virtual void onReceiveServerList(engine::Array* /*servers*/) {}
    /// `reply` may be null.
    virtual void onLoginError(int code, engine::Dictionary* reply);
    virtual void startGame() = 0;
    /// The Java side has logged in again by itself.
    virtual void onNeedUpdateData() {}
    virtual void onNeedReLogin() {}
    virtual void onNetworkFailed() {}
    virtual void onForceCloseByServer() {}
    /// The two hooks in the shape of an invocation's action; `text` is the reply as a string.
    engine::Object* asyncLoginError(int code, engine::Object* text);
    engine::Object* asyncReceiveLastUserState(int state, engine::Object* unused);

    // Requests and replies.

    virtual bool postRequest(int action, const engine::Dictionary* params, ZObject* target, bool ignoreDuplicates,
                             int packageLevel, NetMode mode);
    virtual void onNeedHeartBeat() {}
    /// The last chance to change a request. Only the socket form has an envelope.
    virtual void updateNetDictionary(bool /*socketForm*/, engine::Dictionary* /*body*/,
                                     engine::Dictionary* /*envelope*/) {}
    /// True swallows the result.
    virtual bool processFailedNetResult(int /*action*/, engine::Dictionary* /*result*/) { return false; }
    virtual void preProcessNetResult(int action, engine::Dictionary* result) = 0;
    virtual void receiveDataTimeout(int action) = 0;

    // The screen.

    engine::Size getScreenSize() const { return m_screenSize; }
    void setScreenSize(engine::Size size) { m_screenSize = size; }
    /// Asks that the design area keep its shape on every screen.
    static void ratioOfEquality();
    /// The layers of the framework scene, from `initGame` on.
    ZCommonLayer* getGameShowLayer() const { return m_gameShowLayer; }
    ZUILayer* getGameDecorationLayer() const { return m_decorationLayer; }
    ZUILayer* getUILayer() const { return m_uiLayer; }

    /// Carries the node's position up to the framework scene, adding each ancestor's anchor offset.
    static engine::Point posToScreen(const engine::Node* node);
    /// The product of the ancestors' scales.
    static float scaleToScreen(const engine::Node* node);
    /// The node's box in pixels from the surface's upper left corner.
    static engine::Rect rectToDeviceInPixels(const engine::Node* node);

    ZSourceCache* getSourceCache() const { return m_sourceCache; }
    ZTimerManager* getTimerManager() const { return m_timerManager; }
    bool HasLogin() const { return m_hasLogin; }

protected:
    void setSourceCache(ZSourceCache* cache) { m_sourceCache = cache; }
    void setTimerManager(ZTimerManager* clock) { m_timerManager = clock; }
    void setHasLogin(bool hasLogin) { m_hasLogin = hasLogin; }

private:
    engine::Size m_screenSize;
    ZSourceCache* m_sourceCache = nullptr;
    ZTimerManager* m_timerManager = nullptr;
    ZCommonLayer* m_gameShowLayer = nullptr;
    ZUILayer* m_decorationLayer = nullptr;
    ZUILayer* m_uiLayer = nullptr;
    std::atomic<bool> m_hasLogin = false; ///< The Java side may ask from a thread of its own.
};

} // namespace zolta
