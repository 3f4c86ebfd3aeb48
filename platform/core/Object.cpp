#include "platform/core/Object.h"

#include <limits>

namespace engine {
namespace {

std::atomic<std::size_t> g_liveCount{0};

} // namespace

Object::Object() {
    g_liveCount.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    g_liveCount.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t Object::getLiveCount() {
    return g_liveCount.load(std::memory_order_relaxed);
}

void Object::destroy() const {
    // A destructor may call something that briefly holds the object; that must not destroy it a second time.
    m_count.store(std::numeric_limits<int>::max() / 2, std::memory_order_relaxed);
    const_cast<Object*>(this)->severLinks();
    delete this;
}

} // namespace engine
