/// The handle that keeps an `Object` alive, and the two ways to make one: `make` and `create`.
#pragma once

#include "platform/core/Object.h"

#include <type_traits>
#include <utility>

namespace engine {

/// Holds one count. `T` may be incomplete wherever the handle is only copied or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_pointer(object), m_object(object) { hold(); }
    Ref(const Ref& other) : m_pointer(other.m_pointer), m_object(other.m_object) { hold(); }
    Ref(Ref&& other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr)), m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U> other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr)), m_object(std::exchange(other.m_object, nullptr)) {}
    ~Ref() {
        if (m_object) {
            m_object->release();
        }
    }

    /// The old object is let go last, so that its destructor finds the handle already changed.
    Ref& operator=(Ref other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Takes over a count that the caller holds.
    static Ref adopt(T* object) {
        Ref ref;
        ref.m_pointer = object;
        ref.m_object = object;
        return ref;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    /// The pointer lives only as long as some handle does: `Node* node = make<Node>();` dangles.
    operator T*() const { return m_pointer; }

private:
    template <class U>
    friend class Ref;

    void hold() const {
        if (m_object) {
            m_object->retain();
        }
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

/// A new object with a count of 1, which the handle holds.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Hands a count to the calling thread's pool. On the main thread that keeps the object until the frame ends.
void addToPool(Ref<const Object> object);

template <class T>
T* autorelease(Ref<T> object) {
    T* pointer = object.get();
    addToPool(std::move(object));
    return pointer;
}

/// A new object with a count of 1, which the calling thread's pool holds.
template <class T, class... Args>
T* create(Args&&... args) {
    return autorelease(make<T>(std::forward<Args>(args)...));
}

/// Keeps a delegate alive across a call into it, if it is counted at all.
inline Ref<Object> keepAlive(Trackable* target) {
    return dynamic_cast<Object*>(target);
}

} // namespace engine
