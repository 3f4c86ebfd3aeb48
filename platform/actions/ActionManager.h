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
    /// The oldest of the node's actions with that tag.
    Action* find(const Node& node, int tag) const;
    /// Cancels that action of the node, or all of them for null.
    void cancel(Node& node, const Action* action);

    void tick(float dt);

private:
    struct Slot {
        Node* node = nullptr;
        Ref<Action> action;
    };

    /// Calls `visit` with the index of each of the node's slots that exist now, in order, until it returns true.
    /// A node's lookups so cost what its own actions span, not what all nodes run.
    template <class Visit>
    void forEachSlotOf(const Node& node, Visit visit) const;
    void vacate(std::size_t index);
    /// Closes the gaps that cancels and ends have left.
    void compact();

    std::vector<Slot> m_slots;
};

ActionManager& actions();

} // namespace engine
