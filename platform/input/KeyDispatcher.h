/// Hands the device's back and menu keys to every delegate.
#pragma once

#include "platform/core/Weak.h"

#include <vector>

namespace engine {

enum class Key { Back, Menu };

class KeyDelegate : public virtual Trackable {
public:
    virtual void keyPressed(Key key) = 0;
};

class KeyDispatcher {
public:
    /// Until the delegate is destroyed.
    void addDelegate(KeyDelegate* delegate);
    void press(Key key);

private:
    std::vector<Weak<KeyDelegate>> m_delegates;
};

KeyDispatcher& keys();

} // namespace engine
