/// Steps the running actions once a frame. Code reaches it through `Node`.
#pragma once

#include "platform/actions/Action.h"

#include <vector>

namespace engine {

/// During a step the action and its node stay alive, whatever the step stops or removes. An action that is started
/// during a tick gets its first step in the next one.
class ActionManager {
public:
    /// An action that is running somewhere is taken from there.
    void start(const Ref<Action>& action, Node& node);
    Action* find(const Node& node, int tag) const;
    /// Cancels that action of the node, or all of them for null. The node need not be alive.
    void cancel(const Node* node, const Action* action);

    void tick(float dt);

private:
    struct Slot {
        Node* node = nullptr;
        Ref<Action> action;
    };

    void vacate(std::size_t index);

    std::vector<Slot> m_slots;
};

ActionManager& actions();

} // namespace engine
