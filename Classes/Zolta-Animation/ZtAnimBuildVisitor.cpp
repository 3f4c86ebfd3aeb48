/*
 * Walks each animation of a character once and resolves the names in its keys: image keys get a
 * sprite frame, animation keys a pointer to another animation of the same map. Sub-animations are
 * built depth first, so that their depth and layer count are known when the key showing them is
 * judged. These sizes are shared through a table that lasts from the start of a build to its end.
 */
#include "Classes/Zolta-Animation/ZtAnimBuildVisitor.h"

#include "Classes/Zolta-Animation/ZtAnimation.h"
#include "Classes/Zolta-Animation/ZtCharactorManager.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteFrameCache.h"

namespace zolta_animation {
namespace {

constexpr int kDeepestNesting = 32;
constexpr std::size_t kMostLayersInRender = 20000;

/// No blend crosses a change of content.
void bindInterps(const ZtLayer::Keys& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ZtKeyframe& key = *keys[i];
        // The last key has nothing to blend towards. With contents A, A, B only the first key
        // keeps its interpolation.
        if (key.interps && i + 1 < keys.size() && keys[i + 1]->content == key.content) {
            key.interps->setTarget(keys[i + 1]);
        } else {
            key.interps.reset();
        }
    }
}

} // namespace

void ZtAnimBuildVisitor::build(const AnimationMap& animations) {
    begin(animations);
    for (const auto& [name, animation] : animations) {
        visitAnima(*animation, true, 0);
    }
    end();
}

void ZtAnimBuildVisitor::end() {
    // The table is keyed by plain pointers and holds sizes that a later edit would make stale, so
    // it must not outlive the build.
    m_target = nullptr;
    m_extents.clear();
}

void ZtAnimBuildVisitor::visitAnima(ZtAnimation& animation, bool firstVisit, float frame) {
    const auto [entry, isNew] = m_extents.try_emplace(&animation);
    // An entry also exists while its animation is still being visited further up, so returning
    // here is what ends a cycle. References to entries stay valid as the recursion adds more,
    // because an unordered map does not move its elements.
    if (!isNew) {
        return;
    }
    Extent& extent = entry->second;
    const Level outer = std::exchange(m_level, {.extent = &extent, .depth = m_level.depth + 1});
    for (const auto& layer : animation.getLayers()) {
        visitLayer(*layer, firstVisit, frame);
        // A layer shows one key at a time, so it costs itself plus the largest sub-animation among
        // its keys. Three layers, one of which shows either 5 or 8 layers, come to 1 + 1 + (1 + 8)
        // = 11.
        extent.layers += 1 + std::exchange(m_level.mostLayersInLayer, 0);
    }
    extent.isComplete = true;
    m_level = outer;
}

void ZtAnimBuildVisitor::visitLayer(ZtLayer& layer, bool /*firstVisit*/, float /*frame*/) {
    layer.build();
    bindInterps(layer.getKeys());
    for (const auto& key : layer.getContentKeys()) {
        key->visitBy(*this, nullptr, 0);
    }
}

void ZtAnimBuildVisitor::visitImageKey(ZtImageKeyframe& key, const ZtKeyframe* /*general*/, float /*frame*/) {
    if (key.getSpriteFrame()) {
        return;
    }
    const std::string name = key.getContentName().value_or("");
    key.setSpriteFrame(ZtCharactorManager::SharedCharactorManager()->getSpriteFrameCache()->findFrame(name));
    ENGINE_CHECK(key.getSpriteFrame(), "ZtAnimBuildVisitor visiImagekey the pframe is NULL: " + name);
}

void ZtAnimBuildVisitor::visitAnimaKey(ZtAnimaKeyframe& key, const ZtKeyframe* /*general*/, float /*frame*/) {
    if (!ENGINE_CHECK(m_target && m_level.extent, "Invalid target-ZtAnimBuildVisitor")) {
        return;
    }
    const std::string name = key.getContentName().value_or("");
    ZtAnimation* shown = findAnimation(*m_target, name);
    if (!shown) {
        engine::reportContentMistake("a key shows the animation \"{}\", which its character lacks", name);
        return;
    }
    if (m_level.depth < kDeepestNesting) {
        visitAnima(*shown, true, 0);
    }
    Extent& outer = *m_level.extent;
    const auto inner = m_extents.find(shown);
    // An incomplete entry means that the animation is still open above this key, thus contains
    // itself. Refusing a depth of 32 keeps the outer one at 32 or less. The key is then not bound.
    if (inner == m_extents.end() || !inner->second.isComplete || inner->second.depth >= kDeepestNesting ||
        outer.layers + inner->second.layers > kMostLayersInRender) {
        engine::reportContentMistake("the animation \"{}\" contains itself, or too much, and is left out", name);
        return;
    }
    outer.depth = std::max(outer.depth, inner->second.depth + 1);
    m_level.mostLayersInLayer = std::max(m_level.mostLayersInLayer, inner->second.layers);
    key.setAnima(shown);
}

} // namespace zolta_animation
