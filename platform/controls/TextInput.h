/// Hands what is typed to the one field that has the keyboard. The host feeds it; main thread only.
#pragma once

#include "platform/core/Weak.h"

#include <string_view>

namespace engine {

class TextInputClient : public virtual Trackable {
public:
    /// A line feed is the return key.
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// Another client wants the keyboard, or the player closed it. False keeps it.
    virtual bool detachWithIME() = 0;
};

class TextInput {
public:
    /// False when the client that has the keyboard will not give it up.
    bool attach(TextInputClient* client);
    void detach(const TextInputClient* client);
    bool isAttached(const TextInputClient* client) const { return m_client.get() == client; }

    // For the host.
    bool isKeyboardOpen() const { return m_client; }
    void insertText(std::string_view text);
    void deleteBackward();
    void closeKeyboard();

private:
    Weak<TextInputClient> m_client;
};

TextInput& textInput();

} // namespace engine
