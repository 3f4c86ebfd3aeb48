/// Offers each new touch to the delegates in the order of their priority; the one that claims it hears the rest.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine {

/// Places are world points.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;
};

class TouchDelegate : public virtual Trackable {
public:
    /// True claims the touch, which then goes to no one else.
    virtual bool touchBegan(const Touch& touch) = 0;
    /// A delegate that says no shares the touches that it claims with those asked after it.
    virtual bool swallowsTouches() const { return true; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    /// Also comes instead of the end when the delegate was removed, or touches were switched off, in mid-touch.
    virtual void touchCancelled(const Touch&) {}
};

/// Delegates are not held, and may be added, removed and destroyed during a dispatch. Main thread only.
class TouchDispatcher {
public:
    /// A lower number is asked first, and within one number the delegate added last. Adding one again moves it.
    void addDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(const TouchDelegate* delegate);
    bool hasDelegate(const TouchDelegate* delegate) const;

    /// One switch for the whole application: a flag, not a counter.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Returns the last delegate that claimed the touch, if one did and still lives.
    TouchDelegate* began(int id, Point world);
    void moved(int id, Point world);
    void ended(int id, Point world) { finish(id, world, false); }
    void cancelled(int id, Point world) { finish(id, world, true); }
    /// The living delegates that hold a touch, in the order in which they claimed it.
    std::vector<TouchDelegate*> getClaimants(int id) const;

private:
    struct Registration {
        Weak<TouchDelegate> delegate;
        int priority;
    };
    struct Claim {
        Touch touch;
        Weak<TouchDelegate> delegate;
    };

    /// Moves the claims on that touch to the point, and returns copies of them.
    std::vector<Claim> advanceClaims(int id, Point world);
    void finish(int id, Point world, bool cancel);

    std::vector<Registration> m_delegates;
    std::vector<Claim> m_claims;
    bool m_enabled = true;
};

TouchDispatcher& touches();

} // namespace engine
