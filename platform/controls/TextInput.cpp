#include "platform/controls/TextInput.h"

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/text/Utf8.h"

namespace engine {

bool TextInput::attach(TextInputClient* client) {
    if (!isAttached(client)) {
        closeKeyboard();
        if (m_client) {
            return false;
        }
        m_client = client;
    }
    return true;
}

void TextInput::detach(const TextInputClient* client) {
    if (isAttached(client)) {
        m_client = nullptr;
    }
}

void TextInput::insertText(std::string_view text) {
    if (const Ref<Object> held = keepAlive(m_client); m_client) {
        m_client->insertText(utf8::sanitised(text));
    }
}

void TextInput::deleteBackward() {
    if (const Ref<Object> held = keepAlive(m_client); m_client) {
        m_client->deleteBackward();
    }
}

void TextInput::closeKeyboard() {
    if (const Ref<Object> held = keepAlive(m_client); m_client) {
        m_client->detachWithIME();
    }
}

TextInput& textInput() {
    return immortal<TextInput>();
}

} // namespace engine
