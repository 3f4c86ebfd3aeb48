/*
 * Keeps weak links to the delegates and passes each key to those still alive, oldest registration
 * first.
 */
#include "platform/input/KeyDispatcher.h"

#include "platform/core/ContentError.h"
#include "platform/core/Singleton.h"

namespace engine {

KeyDispatcher& keys() {
    return immortal<KeyDispatcher>();
}

void KeyDispatcher::addDelegate(KeyDelegate* delegate) {
    std::erase_if(m_delegates, [delegate](const KeyDelegate* other) { return !other || other == delegate; });
    m_delegates.emplace_back(delegate);
}

void KeyDispatcher::press(Key key) {
    // Walks a copy: a delegate added by keyPressed() first hears the next key.
    for (const auto& delegate : std::vector(m_delegates)) {
        if (delegate) {
            shielded([&] { delegate->keyPressed(key); });
        }
    }
}

} // namespace engine
