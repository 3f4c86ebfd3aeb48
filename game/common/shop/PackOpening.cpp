/*
 * Runs the pack effect together with a mask button that is enabled only from start to stop; init
 * already uses both buttons, so their bindings must be filled by then.
 */
#include "game/common/shop/PackOpening.h"

#include "platform/controls/Button.h"
#include "platform/layout/LayoutOwner.h"

namespace game {
namespace {

constexpr int kMaskPriority = -1000;

} // namespace

void PackOpening::bind(LayoutOwner& owner) {
    owner.bind("m_pAnimNode", m_pAnimNode);
    owner.bind("m_pbtnSkip", m_pbtnSkip);
    owner.bind("m_pbtnMask", m_pbtnMask);
}

void PackOpening::init() {
    m_pbtnSkip->setVisible(false);
    m_pbtnSkip->setEnabled(false);
    m_pbtnMask->setTouchPriority(kMaskPriority);
    m_pbtnMask->setEnabled(false);
}

void PackOpening::start(std::vector<int> items, ShopAnimationDelegate* delegate, bool skipIntro, int extraItem) {
    m_pbtnMask->setEnabled(true);
    m_effect.showAnimation(m_pAnimNode, std::move(items), delegate, skipIntro, extraItem);
}

void PackOpening::stop() {
    // Also reached when the effect ends by itself, since ShopCommonWindow passes that end to its
    // skip handler.
    m_pbtnMask->setEnabled(false);
    m_effect.stopani();
}

} // namespace game
