/// Links that do not own their target and clear themselves when it goes. Main thread only.
#pragma once

#include <memory>

namespace engine {

/// What a `Weak` link can point to. Every `Object` is one; a delegate interface derives from it virtually.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): each object keeps its own links, so nothing is assigned.
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

protected:
    /// Clears every link to this object, so that nothing calls into it while its destructors run.
    void severLinks();

private:
    template <class T>
    friend class Weak;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable std::shared_ptr<bool> m_alive;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : m_target(target) {
        if (target) {
            m_alive = static_cast<const Trackable*>(target)->aliveFlag();
        }
    }

    T* get() const { return m_alive && *m_alive ? m_target : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_target = nullptr;
    std::shared_ptr<bool> m_alive;
};

} // namespace engine
