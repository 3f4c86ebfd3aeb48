#include "platform/actions/ActionManager.h"

#include "platform/core/Singleton.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager& actions() {
    return immortal<ActionManager>();
}

void ActionManager::start(const Ref<Action>& action, Node& node) {
    if (const Node* former = action->getTarget()) {
        cancel(former, action);
    }
    // Started before it is listed, so that a start which stops the node's other actions does not stop this one.
    action->startWithTarget(&node);
    m_slots.push_back({&node, action});
    ++node.m_actionCount;
}

Action* ActionManager::find(const Node& node, int tag) const {
    const auto found = std::ranges::find_if(
        m_slots, [&](const Slot& slot) { return slot.node == &node && slot.action->getTag() == tag; });
    return found != m_slots.end() ? found->action.get() : nullptr;
}

void ActionManager::cancel(const Node* node, const Action* action) {
    for (std::size_t i = 0, count = m_slots.size(); i < count; ++i) {
        if (m_slots[i].node == node && (!action || m_slots[i].action.get() == action)) {
            vacate(i);
        }
    }
}

/// Leaves a gap for the end of the tick to close. Dropping the action may destroy nodes, which cancel theirs.
void ActionManager::vacate(std::size_t index) {
    const Slot dropped = std::exchange(m_slots[index], {});
    --dropped.node->m_actionCount;
}

void ActionManager::tick(float dt) {
    for (std::size_t i = 0, count = m_slots.size(); i < count; ++i) {
        if (!m_slots[i].node || m_slots[i].node->isPaused()) {
            continue;
        }
        const Ref<Node> node = m_slots[i].node;
        const Ref<Action> action = m_slots[i].action;
        action->step(dt);
        if (m_slots[i].node && action->isDone()) {
            vacate(i);
            action->stop();
        }
    }
    std::erase_if(m_slots, [](const Slot& slot) { return !slot.node; });
}

} // namespace engine
