/// The base of everything that is shared by counting. Code holds objects through `Ref<T>`.
#pragma once

#include "platform/core/Weak.h"

#include <atomic>
#include <cstddef>

namespace engine {

/// The count starts at 1 and may be changed from any thread. An object that lives on the stack or as a member keeps
/// that first count for good, so references to it may come and go.
class Object : public virtual Trackable {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    void retain() const { m_count.fetch_add(1, std::memory_order_relaxed); }
    void release() const {
        if (m_count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            destroy();
        }
    }
    /// Exact: caches and pools tell from it whether anyone else uses an object.
    int getReferenceCount() const { return m_count.load(std::memory_order_acquire); }

    /// The per-frame step, for objects that ask a clock for one.
    virtual void update(float /*dt*/) {}

    static std::size_t getLiveCount();

private:
    void destroy() const;

    mutable std::atomic<int> m_count{1};
};

} // namespace engine
