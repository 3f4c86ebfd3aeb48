/// An instant action that makes a call. It also serves as a stored call that is run without any node.
#pragma once

#include "platform/actions/Action.h"

#include <functional>

namespace engine {

class CallAction : public Action {
public:
    /// `held` stays alive as long as the action does: the object that the call is made on, when that might go first.
    explicit CallAction(std::function<void()> call = {}, Ref<Object> held = nullptr)
        : m_call(std::move(call)), m_held(std::move(held)) {}

    virtual void execute() {
        // The call may stop the action, whose node held the last count.
        const Ref<Object> self = this;
        if (m_call) {
            m_call();
        }
    }
    void update(float) override { execute(); }

private:
    std::function<void()> m_call;
    Ref<Object> m_held;
};

} // namespace engine
