/*
 * Routes touches by two lists: the registrations, sorted by priority, and the claims, which tie a
 * touch id to each delegate that accepted it. began() asks the registered delegates and records
 * claims; moved() and finish() then look only at the claims. Callbacks may change both lists, so
 * every dispatch loop walks a copy and checks again before it calls a delegate.
 */
#include "platform/input/TouchDispatcher.h"

#include "platform/core/ContentError.h"
#include "platform/core/Singleton.h"

#include <algorithm>

namespace engine {

TouchDispatcher& touches() {
    return immortal<TouchDispatcher>();
}

void TouchDispatcher::addDelegate(TouchDelegate* delegate, int priority) {
    removeDelegate(delegate);
    // Finds the first entry whose priority is not lower, which puts the newcomer ahead of its
    // equals: with 0, 5, 5 registered, another 5 goes to index 1.
    m_delegates.insert(std::ranges::lower_bound(m_delegates, priority, {}, &Registration::priority),
                       {delegate, priority});
}

void TouchDispatcher::removeDelegate(const TouchDelegate* delegate) {
    std::erase_if(m_delegates, [delegate](const Registration& entry) {
        const TouchDelegate* other = entry.delegate;
        return !other || other == delegate;
    });
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return delegate && std::ranges::any_of(m_delegates,
                                           [&](const Registration& entry) { return entry.delegate.get() == delegate; });
}

TouchDelegate* TouchDispatcher::began(int id, Point world) {
    // Claims left from an earlier touch with this id are cancelled first, so that two touches
    // never mix under one id.
    cancelled(id, world);
    if (!m_enabled) {
        return nullptr;
    }
    const Touch touch{id, world, world, world};
    Weak<TouchDelegate> claimant;
    for (const Registration& entry : std::vector(m_delegates)) {
        // Skips delegates that an earlier one in this loop removed or destroyed.
        if (!hasDelegate(entry.delegate)) {
            continue;
        }
        const auto guard = keepAlive(entry.delegate);
        // Asked before touchBegan(), so a change that the callback makes to the answer does not
        // affect this touch.
        const bool swallows = entry.delegate->swallowsTouches();
        bool claims = false;
        shielded([&] { claims = entry.delegate->touchBegan(touch); });
        if (claims) {
            m_claims.push_back({touch, entry.delegate});
            claimant = entry.delegate;
            if (swallows) {
                break;
            }
        }
    }
    return claimant;
}

std::vector<TouchDelegate*> TouchDispatcher::getClaimants(int id) const {
    std::vector<TouchDelegate*> claimants;
    for (const Claim& claim : m_claims) {
        if (claim.touch.id == id && claim.delegate) {
            claimants.push_back(claim.delegate);
        }
    }
    return claimants;
}

void TouchDispatcher::moved(int id, Point world) {
    // Claims advance even while touches are switched off. After switching on again,
    // previousLocation is the last reported point, not the last one that the delegate heard of.
    for (const Claim& claim : advanceClaims(id, world)) {
        if (m_enabled && hasDelegate(claim.delegate)) {
            const auto guard = keepAlive(claim.delegate);
            shielded([&] { claim.delegate->touchMoved(claim.touch); });
        }
    }
}

void TouchDispatcher::finish(int id, Point world, bool cancel) {
    const std::vector<Claim> claims = advanceClaims(id, world);
    // Done before the callbacks, which may begin a new touch with the same id without its claims
    // being erased here.
    std::erase_if(m_claims, [id](const Claim& claim) { return claim.touch.id == id; });
    for (const Claim& claim : claims) {
        if (!claim.delegate) {
            continue;
        }
        const auto guard = keepAlive(claim.delegate);
        shielded([&] {
            // Evaluated for each claim in turn: if one delegate's touchEnded() removes the next,
            // that one gets a cancel.
            if (cancel || !m_enabled || !hasDelegate(claim.delegate)) {
                claim.delegate->touchCancelled(claim.touch);
            } else {
                claim.delegate->touchEnded(claim.touch);
            }
        });
    }
}

std::vector<TouchDispatcher::Claim> TouchDispatcher::advanceClaims(int id, Point world) {
    std::vector<Claim> advanced;
    for (Claim& claim : m_claims) {
        if (claim.touch.id == id) {
            // Moving from 10 to 15 and then to 18 leaves 15 as the previous place and 18 as the
            // current one.
            claim.touch.previousLocation = std::exchange(claim.touch.location, world);
            advanced.push_back(claim);
        }
    }
    return advanced;
}

} // namespace engine
