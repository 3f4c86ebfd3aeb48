/*
 * The life of a tween command, and the centre that drives all of them. play begins a command and
 * queues it; each frame, update first ends and removes the commands whose time is up and then
 * advances the rest. While a command runs, its target is marked as animating if it has the
 * ZAnimaProtocol base.
 */
#include "game/foundation/tween/ZAnimaCommand.h"

#include "platform/core/Singleton.h"

#include <algorithm>

namespace game {

void ZAnimaCommand::begin() {
    m_totalTime = 0;
    markTarget(true);
}

// The mark goes before the delegate is told, so a delegate may play another command on the same
// target and its mark will stay. The guard keeps the delegate alive should its own callback
// release it.
void ZAnimaCommand::end() {
    markTarget(false);
    if (m_delegate) {
        const auto guard = keepAlive(m_delegate);
        m_delegate->onAnimaEnd(this);
    }
}

void ZAnimaCommand::markTarget(bool animaing) {
    if (auto* target = dynamic_cast<ZAnimaProtocol*>(m_target.get())) {
        target->setAnimaing(animaing);
    }
}

float ZAnimaCommand::lerp(float from, float to) const {
    const auto t =
        static_cast<float>(std::abs(m_duration) < 0.001 ? 0 : std::clamp(m_totalTime / m_duration, 0.0, 1.0));
    // The clamp removes rounding errors, which could otherwise carry the mix slightly past an end.
    return std::clamp(from * (1 - t) + to * t, std::min(from, to), std::max(from, to));
}

ZAnimaCenter* ZAnimaCenter::getInstance() {
    return &immortal<ZAnimaCenter>();
}

void ZAnimaCenter::play(Ref<ZAnimaCommand> command) {
    command->begin();
    getInstance()->m_commands.push_back(std::move(command));
}

/// By index, since a delegate often plays the next command.
void ZAnimaCenter::update(float dt) {
    for (std::size_t i = 0; i < m_commands.size();) {
        if (m_commands[i]->isOver()) {
            // This reference is a copy because end may play a command, and the push_back can then
            // move the vector's storage. New commands go to the back, so index i still names the
            // finished one when it is erased.
            const Ref<ZAnimaCommand> over = m_commands[i];
            over->end();
            m_commands.erase(m_commands.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Commands played by a delegate in the loop above get their first step in this same frame.
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        m_commands[i]->update(dt);
    }
}

} // namespace game
