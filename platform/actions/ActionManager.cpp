#include "platform/actions/ActionManager.h"

#include "platform/core/ContentError.h"
#include "platform/core/Singleton.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager& actions() {
    return immortal<ActionManager>();
}

void ActionManager::start(const Ref<Action>& action, Node& node) {
    // The former target may be gone by now, so its slots are looked for rather than reached through it.
    if (const Node* former = action->getTarget()) {
        for (std::size_t i = 0, count = m_slots.size(); i < count; ++i) {
            if (m_slots[i].node == former && m_slots[i].action == action) {
                vacate(i);
            }
        }
    }
    // Started before it is listed, so that a start which stops the node's other actions does not stop this one.
    action->startWithTarget(&node);
    if (node.m_details->actionCount == 0) {
        node.m_details->firstActionSlot = m_slots.size();
    }
    m_slots.push_back({&node, action});
    ++node.m_details->actionCount;
}

template <class Visit>
void ActionManager::forEachSlotOf(const Node& node, Visit visit) const {
    // Counted before the visits, which may vacate slots of the node.
    int left = node.m_details->actionCount;
    for (std::size_t i = node.m_details->firstActionSlot, count = m_slots.size(); left > 0 && i < count; ++i) {
        if (m_slots[i].node == &node) {
            --left;
            if (visit(i)) {
                return;
            }
        }
    }
}

Action* ActionManager::find(const Node& node, int tag) const {
    Action* found = nullptr;
    forEachSlotOf(node, [&](std::size_t i) {
        found = m_slots[i].action->getTag() == tag ? m_slots[i].action.get() : nullptr;
        return found != nullptr;
    });
    return found;
}

void ActionManager::cancel(Node& node, const Action* action) {
    forEachSlotOf(node, [&](std::size_t i) {
        if (!action || m_slots[i].action.get() == action) {
            vacate(i);
        }
        return false;
    });
}

/// Leaves a gap for the end of the tick to close. Dropping the action may destroy nodes, which cancel theirs.
void ActionManager::vacate(std::size_t index) {
    const Slot dropped = std::exchange(m_slots[index], {});
    --dropped.node->m_details->actionCount;
}

void ActionManager::tick(float dt) {
    for (std::size_t i = 0, count = m_slots.size(); i < count; ++i) {
        if (!m_slots[i].node || m_slots[i].node->isPaused()) {
            continue;
        }
        const Ref<Node> node = m_slots[i].node;
        const Ref<Action> action = m_slots[i].action;
        shielded([&] { action->step(dt); });
        if (m_slots[i].node && action->isDone()) {
            vacate(i);
            action->stop();
        }
    }
    compact();
}

void ActionManager::compact() {
    if (std::erase_if(m_slots, [](const Slot& slot) { return !slot.node; }) > 0) {
        // Backwards, so that each node ends up with the first of its slots.
        for (std::size_t i = m_slots.size(); i-- > 0;) {
            m_slots[i].node->m_details->firstActionSlot = i;
        }
    }
}

} // namespace engine
