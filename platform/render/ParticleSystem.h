/// The node that stands for a layout's particle emitter. The game only ever stops these, so none emits anything.
#pragma once

#include "platform/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    bool isActive() const { return m_active; }
    void stopSystem() { m_active = false; }

private:
    bool m_active = true;
};

} // namespace engine
