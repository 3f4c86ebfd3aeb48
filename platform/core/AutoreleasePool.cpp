#include "platform/core/AutoreleasePool.h"

namespace engine {
namespace {

thread_local AutoreleasePool* t_innermost = nullptr;

} // namespace

AutoreleasePool::AutoreleasePool() : m_outer(std::exchange(t_innermost, this)) {}

AutoreleasePool::~AutoreleasePool() {
    drain();
    t_innermost = m_outer;
}

AutoreleasePool& AutoreleasePool::current() {
    if (!t_innermost) {
        thread_local AutoreleasePool outermost;
        return outermost;
    }
    return *t_innermost;
}

void AutoreleasePool::drain() {
    // Destructors may add to the pool, so the list is walked by index.
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        const auto dropped = std::move(m_objects[i]);
    }
    m_objects.clear();
}

void addToPool(Ref<const Object> object) {
    if (object) {
        AutoreleasePool::current().add(std::move(object));
    }
}

} // namespace engine
