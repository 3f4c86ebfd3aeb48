/// The base of whatever owns GL names. All such objects stand in one list, which rebuilds them after a lost context.
#pragma once

#include <list>

namespace engine {

/// Make, use and destroy these on the main thread. They may exist without a context, and are built when first needed.
class GlObject {
public:
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    /// Builds every object that has no names in the current context, oldest first. Call `gl::contextCreated` before.
    static void rebuildAll();

protected:
    GlObject();
    virtual ~GlObject();

    /// Makes the object's names. Any that it still holds went with their context and must not be deleted.
    virtual void build() = 0;

    /// Whether the object's names belong to the current context.
    bool isBuilt() const;
    /// False while there is no context.
    bool ensureBuilt();
    void markUnbuilt() { m_contextId = 0; }

private:
    std::list<GlObject*>::iterator m_entry;
    unsigned m_contextId = 0;
};

} // namespace engine
