/// The one instance of a process-wide service.
#pragma once

namespace engine {

/// Made on first use and never destroyed, so that objects may still reach it while the process exits.
/// Call it from one source file: the function that hands out the service.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

} // namespace engine
