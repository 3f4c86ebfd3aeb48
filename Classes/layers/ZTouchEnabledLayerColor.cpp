/*
 * Covers the screen with a coloured sheet and moves chosen nodes on top of it, remembering enough
 * to undo the move. presentNode records a node's parent, index, position, scale and subtree
 * priorities in m_backups before it reparents the node; putBack replays such a record for both
 * ways of dismissing. New touch priorities are applied one frame later through ZTimerManager, so
 * that code checks again whether the node is still lifted. Separately, a timer reveals a tip text
 * in a label step by step, with onTimeOut as its only driver.
 */
#include "Classes/layers/ZTouchEnabledLayerColor.h"

#include "Classes/app/ScreenData.h"
#include "Classes/clock/ZTimerManager.h"
#include "platform/controls/Control.h"
#include "platform/controls/Menu.h"
#include "platform/controls/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/text/Label.h"

#include <algorithm>
#include <utility>

namespace zolta {
namespace {

constexpr engine::Rgba kDimmed{0, 0, 0, 128};
constexpr int kZOrder = 100000;
constexpr float kSecondsPerCharacter = 0.1F;

/// The node first, then its descendants, depth first.
template <class Visit>
void forEachLayer(engine::Node& node, const Visit& visit) {
    // A node that is no layer is not visited itself, but the walk still goes on into its children.
    if (auto* layer = dynamic_cast<engine::Layer*>(&node)) {
        visit(*layer);
    }
    for (const auto& child : node.getChildren()) {
        forEachLayer(*child, visit);
    }
}

/// How far ahead of the modal layer a lifted layer is asked.
int leadOf(const engine::Layer& layer) {
    // The result is subtracted from this layer's own priority, and the first match decides. From
    // -256, a control gets -265, a scroll view -267, a menu -384, and any other layer stays at
    // -256.
    if (dynamic_cast<const engine::Control*>(&layer)) {
        return 9;
    }
    if (dynamic_cast<const engine::ScrollView*>(&layer)) {
        return 11;
    }
    return dynamic_cast<const engine::Menu*>(&layer) ? 128 : 0;
}

// Reads the byte count of a UTF-8 character from its first byte, so that text is never cut inside
// a character. 0x41 gives 1, 0xC3 gives 2, 0xE4 gives 3 and 0xF0 gives 4. A stray continuation
// byte counts as 1, so the caller still moves forward.
std::size_t sequenceLength(char leadByte) {
    const auto lead = static_cast<unsigned char>(leadByte);
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The work runs after the caller has returned, so it must own what it uses. The callers here
// capture engine::Ref copies and no bare pointers.
template <class Work>
void inNextFrame(Work work) {
    ZTimerManager::getInstance()->asyncProcess(engine::make<ZInvocation>(std::move(work)), false);
}

} // namespace

ZTouchEnabledLayerColor::ZTouchEnabledLayerColor() : ZTouchEnabledLayerColor(kDimmed, currentScreenData()->size()) {}

ZTouchEnabledLayerColor::ZTouchEnabledLayerColor(engine::Rgba color, engine::Size size)
    : ColorLayer(color, size), m_tipTimer(engine::make<ZTimer>(this, 0, kSecondsPerCharacter)) {
    Layer::setTouchPriority(kTouchPriority);
    setZOrder(kZOrder);
}

ZTouchEnabledLayerColor::~ZTouchEnabledLayerColor() {
    // The timer was made with this layer as its target, so its registration must not outlast the
    // layer.
    ZTimerManager::getInstance()->unregisterTimer(m_tipTimer);
}

void ZTouchEnabledLayerColor::presentNode(engine::Node* node) {
    // A node that is already a child here is left alone. A second record would name this layer as
    // the parent and put the node back into the sheet.
    if (!ENGINE_CHECK(node && node->getParent(), "A node to present needs a parent") || node->getParent() == this) {
        return;
    }
    // Holds the node while it has no parent, between removeFromParent and addChild, and then until
    // the work of the next frame is done.
    const engine::Ref lifted = node;
    Node* parent = node->getParent();
    const auto& siblings = parent->getChildren();
    // Everything is read while the node still hangs on its old parent. With siblings a, b and c,
    // presenting b records index 1, which putBack later passes as the z-order.
    ZBakNodeInfo backup{node,
                        parent,
                        static_cast<int>(std::find(siblings.begin(), siblings.end(), node) - siblings.begin()),
                        node->getPosition(),
                        {node->getScaleX(), node->getScaleY()},
                        {}};
    // Must come before updatePriorityEx overwrites these values, since they are kept nowhere else.
    forEachLayer(*node, [&](Layer& layer) { backup.priorities.push_back({&layer, layer.getTouchPriority()}); });
    m_backups.push_back(std::move(backup));

    // Goes from the old parent's space to world space and on into this layer's space. It uses the
    // old position, so it is worked out before the node is moved.
    const engine::Point position = toLocal(parent->toWorld(node->getPosition()));
    node->removeFromParent(false);
    addChild(node);
    node->setPosition(position);
    inNextFrame([self = engine::Ref(this), lifted] {
        // One that was put back in the meantime keeps the priorities that it got back.
        if (lifted->getParent() == self.get()) {
            self->updatePriorityEx(*lifted);
        }
    });
}

void ZTouchEnabledLayerColor::dismissNode(engine::Node* node, DismissCallback done, bool immediately) {
    // The captured references keep both the layer and the node alive until a postponed dismissal
    // has run.
    auto dismiss = [self = engine::Ref(this), held = engine::Ref(node), done = std::move(done)] {
        self->dismissNodeEx(held, done);
    };
    if (immediately) {
        dismiss();
    } else {
        inNextFrame(std::move(dismiss));
    }
}

void ZTouchEnabledLayerColor::dismissNodeEx(engine::Node* node, const DismissCallback& done) {
    // Searches from the newest record, so if a node has been recorded more than once, its latest
    // origin counts.
    const auto found = std::find_if(m_backups.rbegin(), m_backups.rend(),
                                    [node](const ZBakNodeInfo& backup) { return backup.node.get() == node; });
    // The test for null matters because a record whose node is gone would compare equal to a null
    // node.
    if (node && node->getParent() == this && found != m_backups.rend()) {
        const ZBakNodeInfo backup = std::move(*found);
        // A reverse iterator's base lies one element further on, hence the step. For a match at
        // index 1, found.base() is index 2 and std::next(found).base() is index 1, the one to
        // erase.
        m_backups.erase(std::next(found).base());
        putBack(backup);
    }
    if (done) {
        done(node);
    }
}

void ZTouchEnabledLayerColor::dismissAllNodes() {
    // The list is emptied first and the records are then undone newest first, so each step meets
    // the tree much as its own presentNode left it.
    const auto backups = std::exchange(m_backups, {});
    std::for_each(backups.rbegin(), backups.rend(), putBack);
}

void ZTouchEnabledLayerColor::putBack(const ZBakNodeInfo& backup) {
    const engine::Ref node = backup.node.get();
    if (!node) {
        return;
    }
    node->removeFromParent(false);
    // If the old parent is gone, the node stays detached, but its scale, position and priorities
    // are still restored.
    if (backup.parent) {
        backup.parent->addChild(node, backup.index);
    }
    node->setScale(backup.scale.x, backup.scale.y);
    node->setPosition(backup.position);
    std::for_each(backup.priorities.rbegin(), backup.priorities.rend(),
                  [](const ZBakProrityInfo& saved) { setPriority(saved.layer, saved.priority); });
}

void ZTouchEnabledLayerColor::updatePriority(engine::Node* node) {
    if (node) {
        inNextFrame([self = engine::Ref(this), held = engine::Ref(node)] { self->updatePriorityEx(*held); });
    }
}

void ZTouchEnabledLayerColor::updatePriorityEx(engine::Node& node) {
    forEachLayer(node, [own = getTouchPriority()](Layer& layer) { layer.setTouchPriority(own - leadOf(layer)); });
}

int ZTouchEnabledLayerColor::getPriority(const engine::Node* node) {
    const auto* layer = dynamic_cast<const Layer*>(node);
    return layer ? layer->getTouchPriority() : 0;
}

void ZTouchEnabledLayerColor::setPriority(engine::Node* node, int priority) {
    if (auto* layer = dynamic_cast<Layer*>(node)) {
        layer->setTouchPriority(priority);
    }
}

void ZTouchEnabledLayerColor::setTipString(engine::Label* label, std::string_view text, bool animate) {
    if (!label) {
        return;
    }
    // An empty text has no character to reveal, so it is set directly even when animation is asked
    // for.
    m_isTipAnimating = animate && !text.empty();
    // The timer may still be registered from an earlier tip. With the flag now false, the next
    // onTimeOut only unregisters it and leaves this text as it is.
    if (!m_isTipAnimating) {
        label->setString(text);
        return;
    }
    m_tipLabel = label;
    // Copied because the view need only be valid during this call, while the timer reads the text
    // much later.
    m_tipText = text;
    m_tipPosition = 0;
    ZTimerManager::getInstance()->registerTimer(m_tipTimer);
}

void ZTouchEnabledLayerColor::onTimeOut(int /*gid*/, int /*count*/) {
    // Each call shows one more character. For "aé", three bytes long, the position goes to 1 and
    // then to 3, which is the end, so the second call also stops the timer. A cleared flag or a
    // label that is gone stops it too. A cut-off last character may push the position past the
    // end, which substr tolerates.
    if (m_isTipAnimating && m_tipLabel && m_tipPosition < m_tipText.size()) {
        m_tipPosition += sequenceLength(m_tipText[m_tipPosition]);
        m_tipLabel->setString(std::string_view(m_tipText).substr(0, m_tipPosition));
        if (m_tipPosition < m_tipText.size()) {
            return;
        }
    }
    m_isTipAnimating = false;
    ZTimerManager::getInstance()->unregisterTimer(m_tipTimer);
}

void ZTouchEnabledLayerColor::setParent(engine::Node* parent) {
    ColorLayer::setParent(parent);
    setTouchEnabled(true);
}

void ZTouchEnabledLayerColor::setVisible(bool visible) {
    // Taken before the base class changes the flag; only the step from hidden to visible has
    // anything to catch up on.
    const bool appears = visible && !isVisible();
    // Has to precede the calls below, because onEnter and onExit do nothing while the layer is
    // hidden.
    ColorLayer::setVisible(visible);
    const bool shouldRun = getParent() && getParent()->isRunning();
    // Example: the parent started running while this layer was hidden, so its onEnter was ignored.
    // On showing, the parent runs and the layer does not, and onEnter is made up for here.
    if (appears && shouldRun && !isRunning()) {
        onEnter();
    } else if (appears && !shouldRun && isRunning()) {
        onExit();
    }
}

void ZTouchEnabledLayerColor::onEnter() {
    if (isVisible()) {
        ColorLayer::onEnter();
    }
}

void ZTouchEnabledLayerColor::onExit() {
    if (isVisible()) {
        ColorLayer::onExit();
    }
}

} // namespace zolta
