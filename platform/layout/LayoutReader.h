/// Builds the node tree of a layout file and hands its named nodes and callbacks to an owner. Main thread only.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/layout/LayoutTimeline.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LayoutOwner;
class Node;
class SpriteFrame;
struct LayoutNode;

class LayoutReader {
public:
    /// Without an owner, as when a layout is read only for its size, names and callbacks are left unbound in silence.
    explicit LayoutReader(LayoutOwner* owner = nullptr) : m_owner(owner) {}

    /// The root node, whose percentages are of `parentSize`. When the file is missing or damaged or names a class that
    /// has no loader, that is one content mistake, and the result is null with the owner untouched. With an owner,
    /// that and any fault in its members end the read with a `ContentError` instead. A downloaded copy that fails so
    /// gives way to the package's own, and only a failure of that one counts.
    Ref<Node> read(std::string_view name, Size parentSize);

    /// Of the last layout that was read; null when that failed.
    LayoutTimeline* getTimeline() const { return m_timeline; }

    /// How often a file was read from the disk: each is parsed once and kept.
    static std::size_t getFilesRead();
    /// The full paths of the files that are parsed and kept.
    static std::vector<std::string> getCachedFiles();
    static void purgeCache();

    // For loaders:

    LayoutOwner* getOwner() const { return m_owner; }
    const std::string& getLayoutName() const { return m_name; }
    /// A frame of the shared cache or, for a name with a "/", a whole picture. Null and a mistake if there is none.
    Ref<SpriteFrame> findFrame(std::string_view name) const;
    /// The owner's handler. Empty and a mistake if it has none.
    std::function<void(Node* sender)> findCallback(std::string_view name) const;

private:
    /// `read` of one file, which `m_name` names in mistakes.
    Ref<Node> readAt(const std::string& path, Size parentSize);
    Ref<Node> build(const LayoutNode& description, Node* parent, Size parentSize);
    /// Throws when there is an owner, whose code would meet what the layout failed to give it.
    void giveUp(std::string reason) const;

    LayoutOwner* m_owner;
    Ref<LayoutTimeline> m_timeline;
    std::string m_name;
};

} // namespace engine
