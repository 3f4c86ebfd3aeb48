#include "platform/scene/Node.h"

#include "platform/actions/ActionManager.h"
#include "platform/core/Log.h"
#include "platform/scene/NodeHeap.h"
#include "platform/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

// How many siblings ahead a visit fetches its next ones.
constexpr std::size_t kPrefetchDistance = 3;

} // namespace

// The sanitizers see into the system's allocator only, so that a node used after it was freed is caught there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
void* Node::operator new(std::size_t size, std::align_val_t align) {
    return ::operator new(size, align);
}

void Node::operator delete(void* node, std::align_val_t align) noexcept {
    ::operator delete(node, align);
}
#else
void* Node::operator new(std::size_t size, std::align_val_t align) {
    return nodeHeap().allocate(size, static_cast<std::size_t>(align));
}

void Node::operator delete(void* node, std::align_val_t align) noexcept {
    nodeHeap().release(node, static_cast<std::size_t>(align));
}
#endif

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    // The children go here, while this node can still answer about itself: its details, the last member, go first.
    const std::vector<Ref<Node>> children = std::move(m_children);
    for (const auto& child : children) {
        child->m_details->parent = nullptr;
    }
}

bool Node::isShown() const {
    return m_visible && (!m_details->parent || m_details->parent->isShown());
}

Node* Node::findChildAt(int index) const {
    return index >= 0 && index < getChildCount() ? m_children[static_cast<std::size_t>(index)].get() : nullptr;
}

Node* Node::findChildByTag(int tag) const {
    const auto found =
        std::ranges::find_if(m_children, [tag](const Ref<Node>& child) { return child->m_details->tag == tag; });
    return found != m_children.end() ? found->get() : nullptr;
}

void Node::addChild(Ref<Node> child) {
    const int z = child ? child->m_details->z : 0;
    addChild(std::move(child), z);
}

void Node::addChild(Ref<Node> child, int z) {
    const int tag = child ? child->m_details->tag : kNoTag;
    addChild(std::move(child), z, tag);
}

void Node::addChild(Ref<Node> child, int z, int tag) {
    if (ENGINE_CHECK(child && child != this, "A child must be another node") &&
        ENGINE_CHECK(!child->m_details->parent, "The child already has a parent")) {
        attachChild(std::move(child), z, tag);
    }
}

void Node::attachChild(Ref<Node> child, int z, int tag) {
    child->m_details->z = z;
    child->m_details->tag = tag;
    insertChild(child);
    child->setParent(this);
    if (m_details->running) {
        child->onEnter();
        if (child->m_details->parent == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::insertChild(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(m_children, child->m_details->z, {},
                                                [](const Ref<Node>& other) { return other->m_details->z; });
    m_details->nextVisited += static_cast<std::size_t>(place - m_children.begin()) < m_details->nextVisited;
    m_children.insert(place, std::move(child));
}

bool Node::eraseChild(const Node* child) {
    const auto place = std::ranges::find(m_children, child, &Ref<Node>::get);
    if (place == m_children.end()) {
        return false;
    }
    m_details->nextVisited -= static_cast<std::size_t>(place - m_children.begin()) < m_details->nextVisited;
    if (m_details->visiting) {
        // The walk holds no count of its own, so a child that leaves now lives until the frame ends.
        addToPool(std::move(*place));
    }
    m_children.erase(place);
    return true;
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->m_details->parent != this) {
        return;
    }
    // An exit hook may remove this node too, or hold the child's last count.
    const Ref<Node> self = this;
    const Ref<Node> leaving = child;
    if (m_details->running || child->m_details->running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanUp) {
        child->cleanUp();
    }
    // An exit hook may have removed it already.
    if (eraseChild(child)) {
        child->setParent(nullptr);
    }
}

void Node::removeAllChildren(bool cleanUp) {
    // A child's exit hook may hold the last count of this node.
    const Ref<Node> self = this;
    for (const auto& child : std::vector(m_children)) {
        removeChild(child, cleanUp);
    }
}

void Node::removeFromParent(bool cleanUp) {
    if (m_details->parent) {
        m_details->parent->removeChild(this, cleanUp);
    }
}

void Node::setZOrder(int z) {
    m_details->z = z;
    if (m_details->parent) {
        // While out of its parent's list, nothing else may hold it.
        const Ref<Node> self = this;
        if (m_details->parent->eraseChild(this)) {
            m_details->parent->insertChild(self);
        }
    }
}

/// Hooks add and remove children, so the walk is over a copy.
void Node::forEachChild(void (Node::*hook)()) {
    for (const auto& child : std::vector(m_children)) {
        if (child->m_details->parent == this) {
            (child.get()->*hook)();
        }
    }
}

void Node::setRunning(bool running) {
    m_details->running = running;
    m_details->paused = !running;
}

/// A child's hook may exit this node. That reaches all children, and the rest of this walk must not undo it.
void Node::onEnter() {
    setRunning(true);
    for (const auto& child : std::vector(m_children)) {
        if (m_details->running && child->m_details->parent == this) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(&Node::onEnterTransitionDidFinish);
}

void Node::onExitTransitionDidStart() {
    forEachChild(&Node::onExitTransitionDidStart);
}

void Node::onExit() {
    setRunning(false);
    for (const auto& child : std::vector(m_children)) {
        if (!m_details->running && child->m_details->parent == this) {
            child->onExit();
        }
    }
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    forEachChild(&Node::cleanUp);
}

void Node::visitContentHere(const Affine& toWorld) {
    // Most nodes are leaves, and need none of the bookkeeping of the children unless their drawing adds some.
    if (m_children.empty()) {
        draw(toWorld);
        if (!m_children.empty()) {
            visitChildren(toWorld, true);
        }
    } else {
        visitChildren(toWorld, false);
    }
}

Affine Node::transformIn(const Affine& parentToWorld) const {
    // A transform that only moves takes the same numbers as `then`, without the products of a turn, a scale or a skew
    // that are not there.
    if (m_onlyMoved) {
        const Point offset = movedOffset();
        return parentToWorld.translated(offset.x, offset.y);
    }
    const Affine toParent = adjustedTransform();
    return toParent.onlyMoves() ? parentToWorld.translated(toParent.tx, toParent.ty) : toParent.then(parentToWorld);
}

void Node::visit(const Affine& parentToWorld) {
    if (m_visible) {
        visitContentHere(transformIn(parentToWorld));
    }
}

void Node::visitContent(const Affine& toWorld) {
    visitContentHere(toWorld);
}

Node::RowDrawer Node::s_rowDrawer = nullptr;

void Node::setDrawnInRow(RowDrawer drawer) {
    if (ENGINE_CHECK(!s_rowDrawer || s_rowDrawer == drawer, "Nodes are drawn in rows by one drawer only")) {
        s_rowDrawer = drawer;
        m_drawnInRow = true;
    }
}

void Node::visitChildren(const Affine& toWorld, bool drawn) {
    const std::size_t outerVisit = std::exchange(m_details->nextVisited, 0);
    const bool outerVisiting = std::exchange(m_details->visiting, true);
    const auto visitNext = [&] {
        if (m_details->nextVisited + kPrefetchDistance < m_children.size()) {
            prefetch(m_children[m_details->nextVisited + kPrefetchDistance].get());
        }
        m_children[m_details->nextVisited++]->visit(toWorld);
    };
    if (!drawn) {
        while (m_details->nextVisited < m_children.size() && m_children[m_details->nextVisited]->m_details->z < 0) {
            visitNext();
        }
        draw(toWorld);
    }
    const bool inRows = s_rowDrawer && toWorld.onlyMovesByBits();
    while (m_details->nextVisited < m_children.size()) {
        if (inRows && m_children[m_details->nextVisited]->m_drawnInRow) {
            m_details->nextVisited += s_rowDrawer(std::span(m_children).subspan(m_details->nextVisited), toWorld);
            if (m_details->nextVisited == m_children.size()) {
                break;
            }
        }
        visitNext();
    }
    m_details->visiting = outerVisiting;
    m_details->nextVisited = outerVisit;
}

Action* Node::runAction(Ref<Action> action) {
    if (ENGINE_CHECK(action, "There is no action to run")) {
        actions().start(action, *this);
    }
    return action;
}

Action* Node::runTaggedAction(int tag, Ref<Action> action) {
    if (action) {
        action->setTag(tag);
    }
    return runAction(std::move(action));
}

Action* Node::getActionByTag(int tag) const {
    return m_details->actionCount > 0 ? actions().find(*this, tag) : nullptr;
}

void Node::stopAction(Action* action) {
    if (action && m_details->actionCount > 0) {
        actions().cancel(*this, action);
    }
}

void Node::stopAllActions() {
    if (m_details->actionCount > 0) {
        actions().cancel(*this, nullptr);
    }
}

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::string_view key, float interval, std::function<void()> call) {
    scheduler().schedule(this, key, {.interval = interval}, std::move(call));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> call) {
    scheduler().scheduleOnce(this, key, delay, std::move(call));
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    if (std::exchange(m_details->everScheduled, false)) {
        scheduler().unscheduleAll(this);
    }
}

} // namespace engine
