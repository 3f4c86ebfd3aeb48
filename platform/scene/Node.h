/// An element of the scene graph: a place, children, a life cycle, and the actions and timers that run on it.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;

/// Aligned to a cache line, so that what a frame reads of it (see the members) starts one.
class alignas(64) Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    ~Node() override;

    /// Every node comes from the node heap (see `NodeHeap`), whatever its class.
    static void* operator new(std::size_t size, std::align_val_t align);
    /// Without the size: a constructor that throws frees its node so.
    static void operator delete(void* node, std::align_val_t align) noexcept;

    int getTag() const { return m_details->tag; }
    void setTag(int tag) { m_details->tag = tag; }
    /// The member name that a layout gave the node.
    const std::string& getName() const { return m_details->name; }
    void setName(std::string_view name) { m_details->name = name; }

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;

    // Place. A point is moved by the anchor, skewed, scaled, rotated and moved to the position, in that order.

    Point getPosition() const {
        if (m_contentSizeStale) {
            refreshContentSize();
        }
        return m_position;
    }
    virtual void setPosition(Point position);
    // The other coordinate as `getPosition` gives it, which a measurement still to come may move.
    void setPositionX(float x) { setPosition({x, getPosition().y}); }
    void setPositionY(float y) { setPosition({getPosition().x, y}); }

    Size getContentSize() const {
        if (m_contentSizeStale) {
            refreshContentSize();
        }
        return m_contentSize;
    }
    virtual void setContentSize(Size size);

    /// As shares of the content size.
    Point getAnchor() const { return m_anchor; }
    void setAnchor(Point anchor);
    Point getAnchorInPoints() const {
        const Size size = getContentSize();
        return {m_anchor.x * size.width, m_anchor.y * size.height};
    }
    /// When set, the position is that of the lower left corner; the anchor is only the centre of scale and rotation.
    bool isPlacedByCorner() const { return m_placedByCorner; }
    void setPlacedByCorner(bool byCorner);

    float getScaleX() const { return m_details->scale.x; }
    float getScaleY() const { return m_details->scale.y; }
    void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, m_details->scale.y); }
    void setScaleY(float y) { setScale(m_details->scale.x, y); }

    /// Degrees, clockwise. The x rotation turns the node's vertical axis, the y rotation its horizontal one.
    float getRotation() const { return m_details->rotation.x; }
    float getRotationX() const { return m_details->rotation.x; }
    float getRotationY() const { return m_details->rotation.y; }
    virtual void setRotation(float degrees);
    void setRotationX(float degrees);
    void setRotationY(float degrees);

    /// Degrees.
    float getSkewX() const { return m_details->skew.x; }
    float getSkewY() const { return m_details->skew.y; }
    void setSkew(float x, float y);

    /// Serves drawing and hit tests alike. A node whose transform is more than its place changes it through
    /// `adjustTransform`.
    Affine nodeToParentTransform() const {
        // Most nodes are only moved, and their transform is found here without a call.
        return m_onlyMoved ? movedTransform() : adjustedTransform();
    }
    Affine nodeToWorldTransform() const;
    Point toWorld(Point local) const { return nodeToWorldTransform().apply(local); }
    /// Far outside every node while this one is scaled to nothing.
    Point toLocal(Point world) const;
    Point getWorldAnchor() const { return toWorld(getAnchorInPoints()); }
    /// In the parent's space.
    Rect getBoundingBox() const { return nodeToParentTransform().apply(Rect{{}, getContentSize()}); }
    Rect getWorldBox() const { return nodeToWorldTransform().apply(Rect{{}, getContentSize()}); }
    bool containsWorldPoint(Point world) const { return Rect{{}, getContentSize()}.contains(toLocal(world)); }

    // Tree. Children are always in the order of their z, and of their arrival within one z.

    Node* getParent() const { return m_details->parent; }
    /// Called by the parent as it adds or removes this node; override it to learn of that.
    virtual void setParent(Node* parent) { m_details->parent = parent; }
    /// The nearest ancestor of that type.
    template <class T>
    T* findAncestor() const;

    const std::vector<Ref<Node>>& getChildren() const { return m_children; }
    int getChildCount() const { return static_cast<int>(m_children.size()); }
    /// Null when there is no such child or it is not a `T`.
    template <class T = Node>
    T* childAt(int index) const {
        return dynamic_cast<T*>(findChildAt(index));
    }
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChildByTag(tag));
    }

    /// Enters the child if this node is running. Null and a node that has a parent are refused.
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int z);
    void addChild(Ref<Node> child, int z, int tag);

    /// Exits the child. Without clean-up its actions and timers wait until it is entered again.
    /// Does nothing for a node that is no child.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true) { removeChild(findChildByTag(tag), cleanUp); }
    void removeAllChildren(bool cleanUp = true);
    /// Destroys the node, unless someone else holds it.
    void removeFromParent(bool cleanUp = true);

    /// Children with a negative z are drawn behind their parent.
    int getZOrder() const { return m_details->z; }
    /// Makes the node the last of its new z among its siblings.
    void setZOrder(int z);

    // Life cycle. The hooks reach the whole subtree. They may be called by hand, in any order and repeatedly.

    bool isRunning() const { return m_details->running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Ends the actions and timers of the subtree.
    virtual void cleanUp();

    /// A paused node's actions and timers wait. Entering resumes and exiting pauses; a new node is paused.
    bool isPaused() const { return m_details->paused; }
    void pause() { m_details->paused = true; }
    void resume() { m_details->paused = false; }

    // Drawing.

    /// Draws the subtree if the node is visible. The tree may change meanwhile.
    virtual void visit(const Affine& parentToWorld);
    virtual void draw(const Affine& /*toWorld*/) {}
    /// Whether a drawer of rows of siblings may take over the visit (see `setDrawnInRow`).
    bool isDrawnInRow() const { return m_drawnInRow; }

    // Actions and timers. They do not hold the node: they end when it is destroyed.

    virtual Action* runAction(Ref<Action> action);
    Action* runTaggedAction(int tag, Ref<Action> action);
    Action* getActionByTag(int tag) const;
    int getActionCount() const { return m_details->actionCount; }
    void stopAction(Action* action);
    /// Stops the oldest action with that tag.
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();

    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Repeats the call. Scheduling a key that is scheduled only changes its interval.
    void schedule(std::string_view key, float interval, std::function<void()> call);
    /// A delay of 0 means the next frame. A key that is waiting keeps its call.
    void scheduleOnce(std::string_view key, float delay, std::function<void()> call);
    void unschedule(std::string_view key);
    void unscheduleAll();

protected:
    /// What every `addChild` comes to.
    virtual void attachChild(Ref<Node> child, int z, int tag);
    /// The children and `draw`, in their order, for an override of `visit`.
    void visitContent(const Affine& toWorld);
    /// For a node that overrides the life cycle without passing it to its children.
    void setRunning(bool running);
    /// For a node whose size costs work to find: `measureContentSize` gives it when it is next asked for, unless
    /// `setContentSize` comes first.
    void invalidateContentSize() {
        m_contentSizeStale = true;
        m_transformStale = true;
    }
    bool isContentSizeStale() const { return m_contentSizeStale; }
    virtual Size measureContentSize() const { return m_contentSize; }
    /// Runs once a measured size has been taken, for a node whose place depends on its size.
    virtual void contentSizeMeasured() {}
    /// Makes `adjustTransform` a part of the transform to the parent, which asks it only while this is on: a node that
    /// overrides it turns this on before its transform matters.
    void setTransformAdjusted(bool adjusted);
    /// The transform to the parent, given the one of the node's position, anchor, scale, turn and skew.
    virtual Affine adjustTransform(const Affine& placed) const { return placed; }

    /// Draws nodes of a row of siblings, from its first, in place of their visits, and says how many it took: it stops
    /// before a node whose visit it cannot stand for, which is then visited. It is called only where the parent's
    /// transform to the world only moves, and it calls nothing that could change the tree.
    using RowDrawer = std::size_t (*)(std::span<const Ref<Node>> row, const Affine& toWorld);
    /// Lets the drawer take the node's visit over whenever it can. Only a class whose visit is always the same as the
    /// drawer's calls this, not one derived from it; one drawer serves all such nodes.
    void setDrawnInRow(RowDrawer drawer);
    /// Whether the visit of the node is its `draw` alone, with the parent's transform moved by `movedOffset`.
    bool isMovedLeaf() const { return m_onlyMoved && !m_contentSizeStale && m_children.empty(); }
    /// Where an upright node's transform moves its points.
    Point movedOffset() const {
        const Point anchor = getAnchorInPoints();
        const Point origin = m_placedByCorner ? m_position + anchor : m_position;
        return origin - anchor;
    }
    /// Siblings lie apart in memory, and a long row of them spends most of its visit waiting for each one to arrive.
    /// The lines fetched ahead are those that a moved sprite's visit reads: the node's own, and the two of its tint
    /// and drawn state that follow it.
    static void prefetch(const Node* node) {
        const auto* bytes = reinterpret_cast<const char*>(node);
        __builtin_prefetch(bytes);
        __builtin_prefetch(bytes + 64);
        __builtin_prefetch(bytes + 128);
    }

private:
    friend class ActionManager;
    friend class Scheduler;

    Node* findChildAt(int index) const;
    Node* findChildByTag(int tag) const;
    void insertChild(Ref<Node> child);
    bool eraseChild(const Node* child);
    void forEachChild(void (Node::*hook)());
    static RowDrawer s_rowDrawer;
    /// `visitContent`, inlined into `visit`.
    [[gnu::always_inline]] inline void visitContentHere(const Affine& toWorld);
    /// The children, and `draw` among them unless it came first.
    void visitChildren(const Affine& toWorld, bool drawn);
    /// The transform of an upright node, before any adjustment.
    Affine movedTransform() const {
        const Point offset = movedOffset();
        return {1, 0, 0, 1, offset.x, offset.y};
    }
    /// For a node that is not only moved.
    Affine adjustedTransform() const;
    /// The transform to the world, inlined into `visit`.
    [[gnu::always_inline]] inline Affine transformIn(const Affine& parentToWorld) const;
    Affine computeTransform() const;
    void scaleOrTurnChanged();
    void refreshContentSize() const;

    /// What a frame does not read of a leaf that is only moved and drawn. It is kept apart, so that a node is small
    /// and what a frame reads of many nodes lies close together in the node heap.
    struct Details {
        Point scale{1, 1};
        Point rotation;
        Point skew;
        Affine transform;
        bool running = false;
        bool paused = true;
        bool everScheduled = false;
        /// While its `visitContent` runs; children that leave meanwhile are kept alive.
        bool visiting = false;
        int actionCount = 0;
        /// While the node acts, no slot of its actions lies before this one in the action manager.
        std::size_t firstActionSlot = 0;
        int z = 0;
        int tag = kNoTag;
        Node* parent = nullptr;
        /// The place of a visit that is under way, kept true as children come and go.
        std::size_t nextVisited = 0;
        std::string name;
    };

    // What a frame reads of a node that is moved and drawn is all the node holds itself, 80 bytes that a subclass's
    // members follow at once (see Sprite): the flags beside the position that a move sets, the rest of an upright
    // node's place, and the children.
    mutable bool m_transformStale = false;
    mutable bool m_contentSizeStale = false;
    bool m_placedByCorner = false;
    bool m_visible = true;
    /// Neither scaled, turned nor skewed: what most nodes are. Their transform only moves, and is not kept.
    bool m_upright = true;
    bool m_transformAdjusted = false;
    /// Upright and not adjusted.
    bool m_onlyMoved = true;
    /// See `setDrawnInRow`.
    bool m_drawnInRow = false;
    Point m_position;
    Point m_anchor;
    mutable Size m_contentSize;
    std::vector<Ref<Node>> m_children;
    /// Never null: made with the node, by the system's allocator, away from the nodes.
    std::unique_ptr<Details> m_details = std::make_unique<Details>();
};

template <class T>
T* Node::findAncestor() const {
    for (Node* node = m_details->parent; node; node = node->m_details->parent) {
        if (auto* found = dynamic_cast<T*>(node)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
