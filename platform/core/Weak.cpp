/*
 * Links share one flag, made when the first link asks for it and set to false by `severLinks`.
 */
#include "platform/core/Weak.h"

namespace engine {

Trackable::~Trackable() {
    severLinks();
}

void Trackable::severLinks() {
    if (m_alive) {
        *m_alive = false;
    }
}

const std::shared_ptr<bool>& Trackable::aliveFlag() const {
    if (!m_alive) {
        m_alive = std::make_shared<bool>(true);
    }
    return m_alive;
}

} // namespace engine
