/// Call actions that run a member function with stored arguments and keep its object alive.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/actions/CallAction.h"

namespace game {

/// An argument that is a counted object is held when it is passed as a `Ref`.
struct ZCallFuncT {
    template <class Target, class Method, class... Args>
    static Ref<CallAction> create(Target* target, Method method, Args... args) {
        return make<CallAction>([=] { (target->*method)(args...); }, target);
    }
};

/// The form with one integer.
using ZCallFuncI = ZCallFuncT;

} // namespace game
