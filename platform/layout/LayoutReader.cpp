/*
 * Turns layout files into node trees and keeps each parsed file by its full path. `read` chooses
 * between the downloaded and the packaged copy, `readAt` loads and checks one file, and `build`
 * recurses through it with a loader from the registry for each node. Named nodes go to the owner
 * during the build, and the owner's faults are looked at once the tree is complete. The cache is
 * shared by all readers, while the owner, name and timeline belong to one.
 */
#include "platform/layout/LayoutReader.h"

#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/files/FileUtils.h"
#include "platform/layout/LayoutOwner.h"
#include "platform/layout/LoaderRegistry.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"

namespace engine {
namespace {

/// The parsed files by their full path.
struct LayoutCache {
    LayoutCache() { director().onPurge(LayoutReader::purgeCache); }

    StringMap<std::shared_ptr<const LayoutNode>> layouts;
    std::size_t filesRead = 0;
};

std::shared_ptr<const LayoutNode> loadLayoutAt(const std::string& path, std::string_view name) {
    LayoutCache& cache = immortal<LayoutCache>();
    if (const auto entry = cache.layouts.find(path); entry != cache.layouts.end()) {
        return entry->second;
    }
    // A path that is not absolute counts as unreadable, and the disk is not asked.
    const auto bytes = FileUtils::isAbsolutePath(path) ? FileUtils::getInstance().readBytes(path) : std::nullopt;
    if (!bytes) {
        reportContentMistake("Cannot read the layout {}", name);
        return nullptr;
    }
    // Counts a damaged file too. Failures are not cached, so the next read of the same path goes
    // to the disk again.
    ++cache.filesRead;
    auto root = parseLayoutFile(*bytes);
    if (!root) {
        reportContentMistake("The layout {} is damaged ({})", name, path);
        return nullptr;
    }
    // Shared ownership lets a purge in the middle of a build drop the entry while the caller's
    // tree stays alive.
    return cache.layouts[path] = std::make_shared<const LayoutNode>(std::move(*root));
}

// Goes depth first and checks a node before its children, so the outermost unknown class on a
// branch is the one reported.
const LayoutNode* findNodeWithoutLoader(const LayoutNode& node) {
    if (!LoaderRegistry::getInstance().findLoader(node.className)) {
        return &node;
    }
    for (const LayoutNode& child : node.children) {
        if (const LayoutNode* found = findNodeWithoutLoader(child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Ref<Node> LayoutReader::read(std::string_view name, Size parentSize) {
    m_name = name;
    FileUtils& files = FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(name);
    const std::string packaged = files.packagePathFor(name);
    if (packaged == path || !FileUtils::isAbsolutePath(packaged)) {
        return readAt(path, parentSize);
    }
    // A downloaded copy that fails in any way must not keep the game from its title screen, where the next update
    // mends it: the package's own copy stands in for it until the caches are purged.
    std::vector<LayoutOwner::Binding> declared = m_owner ? m_owner->m_bindings : std::vector<LayoutOwner::Binding>{};
    try {
        // A failure shows as a `ContentError` with an owner and as null without one; both lead on
        // to the package's copy.
        if (Ref<Node> root = readAt(path, parentSize)) {
            return root;
        }
    } catch (const ContentError&) {
        // As they were before the read, so that the package's copy owes what the downloaded one did.
        if (m_owner) {
            m_owner->m_bindings = std::move(declared);
        }
    }
    Ref<Node> root = readAt(packaged, parentSize);
    if (root) {
        logError("The application's own copy of the layout {} is used instead", name);
        StringMap<std::shared_ptr<const LayoutNode>>& layouts = immortal<LayoutCache>().layouts;
        // The downloaded path now leads to the package's tree, so later reads of it use that from
        // memory. This also replaces the entry of a downloaded file that parsed but failed
        // afterwards.
        layouts[path] = layouts[packaged];
    }
    return root;
}

Ref<Node> LayoutReader::readAt(const std::string& path, Size parentSize) {
    // Cleared first, so that no early return or throw leaves the timeline of the previous layout.
    m_timeline = nullptr;
    if (m_owner) {
        // A fault left from an earlier read would otherwise be blamed on this layout.
        m_owner->m_fault.clear();
    }
    const auto layout = loadLayoutAt(path, m_name);
    if (!layout) {
        giveUp(fmt::format("the layout {} cannot be read", m_name));
        return nullptr;
    }
    // Found out beforehand: giving up halfway would leave the owner with members that point to destroyed nodes.
    if (const LayoutNode* unknown = findNodeWithoutLoader(*layout)) {
        std::string line = fmt::format("{}: there is no loader for the class \"{}\"", m_name, unknown->className);
        reportContentMistake("{}", line);
        giveUp(std::move(line));
        return nullptr;
    }

    Ref<Node> root = build(*layout, nullptr, parentSize);
    if (m_owner) {
        // Has to follow `build`, which offers the named nodes to the owner.
        m_owner->checkRequiredMembers(m_name);
        if (!m_owner->m_fault.empty()) {
            // An owner that lives on, having read an earlier layout, must not be left with members that dangle.
            m_owner->m_abandoned.push_back(root);
            // Takes the text out before throwing, so the owner keeps no fault. There is an owner
            // here, so the call does not return and the timeline stays null.
            giveUp(std::exchange(m_owner->m_fault, {}));
        }
    }
    m_timeline = make<LayoutTimeline>();
    return root;
}

// Does nothing without an owner, so a caller still has to return null itself.
void LayoutReader::giveUp(std::string reason) const {
    if (m_owner) {
        throw ContentError(reason);
    }
}

Ref<Node> LayoutReader::build(const LayoutNode& description, Node* parent, Size parentSize) {
    // `readAt` has found a loader for the whole tree beforehand, so there is no null check. The
    // reference keeps the loader alive while this node is built.
    const Ref<NodeLoader> loader = LoaderRegistry::getInstance().findLoader(description.className);
    const LoadContext context{*this, parent, parentSize};
    Ref<Node> node = loader->createNode(context);
    node->setName(description.memberName);
    // Comes before the children, whose percentages are of the holder's size: in a holder 400 wide,
    // a child of 50% becomes 200 wide.
    loader->applyProperties(*node, description, context);
    if (!isWithinTextureSide(node->getPosition()) || !isWithinTextureSide(node->getContentSize()) ||
        !isWithinTextureSide(Point{node->getScaleX(), node->getScaleY()})) {
        reportContentMistake("{}: the {} \"{}\" lies beyond any screen; it is left empty", m_name,
                             description.className, description.memberName);
        // The node stays in the tree and its children are still built, so named members below it
        // reach the owner.
        node->setContentSize({});
        node->setPosition({});
        node->setScale(1);
        node->setVisible(false);
    }
    if (parent) {
        parent->addChild(node);
    }

    Node& holder = loader->getChildHolder(*node);
    for (const LayoutNode& child : description.children) {
        build(child, &holder, holder.getContentSize());
    }
    // Children are built first, so the owner receives inner members before the node around them.
    if (m_owner && !description.memberName.empty()) {
        m_owner->takeMember(description.memberName, *node, m_name);
    }
    return node;
}

std::size_t LayoutReader::getFilesRead() {
    return immortal<LayoutCache>().filesRead;
}

std::vector<std::string> LayoutReader::getCachedFiles() {
    std::vector<std::string> paths;
    // A downloaded path that stands for the package's copy is listed too, beside the packaged
    // path.
    for (const auto& [path, layout] : immortal<LayoutCache>().layouts) {
        paths.push_back(path);
    }
    return paths;
}

void LayoutReader::purgeCache() {
    // The count of files read is not reset, so it goes on rising when files are read again after a
    // purge.
    immortal<LayoutCache>().layouts.clear();
}

Ref<SpriteFrame> LayoutReader::findFrame(std::string_view name) const {
    // The cache is asked first even for a name with a slash, so a frame wins over a picture file
    // of the same name.
    if (SpriteFrame* frame = spriteFrameCache().findFrame(name)) {
        return frame;
    }
    if (name.find('/') == std::string_view::npos) {
        reportContentMistake("{}: no loaded sheet has the frame \"{}\"", m_name, name);
        return nullptr;
    }
    Texture* texture = textureCache().load(name);
    return texture ? make<SpriteFrame>(texture) : nullptr;
}

std::function<void(Node*)> LayoutReader::findCallback(std::string_view name) const {
    if (!m_owner) {
        return {};
    }
    auto callback = m_owner->findCallback(name);
    if (!callback) {
        reportContentMistake("{}: the owner has no callback \"{}\"", m_name, name);
    }
    return callback;
}

} // namespace engine
