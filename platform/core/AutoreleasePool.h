/// Holds the objects of `create` and `autorelease` until it is drained. Each thread has a stack of pools.
#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace engine {

class AutoreleasePool {
public:
    /// Becomes the calling thread's current pool until it is destroyed.
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    /// The innermost pool of the calling thread. A thread that made none has one that is drained when it ends.
    static AutoreleasePool& current();

    void add(Ref<const Object> object) { m_objects.push_back(std::move(object)); }
    void drain();

private:
    std::vector<Ref<const Object>> m_objects;
    AutoreleasePool* m_outer;
};

} // namespace engine
