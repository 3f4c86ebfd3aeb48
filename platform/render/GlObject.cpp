/*
 * Keeps the living GL objects in a list, in order of construction, and builds one whenever its
 * stored context id is not the current one.
 */
#include "platform/render/GlObject.h"

#include "platform/core/Singleton.h"
#include "platform/render/GlState.h"

namespace engine {

namespace {

std::list<GlObject*>& allObjects() {
    return immortal<std::list<GlObject*>>();
}

} // namespace

GlObject::GlObject() : m_entry(allObjects().insert(allObjects().end(), this)) {}

GlObject::~GlObject() {
    allObjects().erase(m_entry);
}

void GlObject::rebuildAll() {
    for (GlObject* object : allObjects()) {
        object->ensureBuilt();
    }
}

bool GlObject::isBuilt() const {
    return m_contextId != 0 && m_contextId == gl::getContextId();
}

bool GlObject::ensureBuilt() {
    if (!gl::hasContext()) {
        return false;
    }
    if (!isBuilt()) {
        // Stored before the build, so that ensureBuilt, if called from within build, does not
        // start another.
        m_contextId = gl::getContextId();
        build();
    }
    return true;
}

} // namespace engine
