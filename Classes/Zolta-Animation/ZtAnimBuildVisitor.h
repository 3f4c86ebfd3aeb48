/// Finishes animations that were read or copied: indexes their layers and binds names to frames and sub-animations.
#pragma once

#include "Classes/Zolta-Animation/ZtAnimVisitor.h"
#include "Classes/Zolta-Animation/ZtTypes.h"

#include <unordered_map>

namespace zolta_animation {

/// A sub-animation that would contain itself, nest too deeply or multiply beyond reason is reported and left unbound,
/// so whatever was built can be rendered and destroyed.
class ZtAnimBuildVisitor : public ZtAnimVisitor {
public:
    void build(const AnimationMap& animations);

    /// Names are looked up in `animations`, until `end`.
    void begin(const AnimationMap& animations) { m_target = &animations; }
    void end() override;
    void visitAnima(ZtAnimation& animation, bool firstVisit, float frame) override;
    void visitLayer(ZtLayer& layer, bool firstVisit, float frame) override;
    void visitNullKey(ZtNullKeyframe& /*key*/, const ZtKeyframe* /*general*/, float /*frame*/) override {}
    void visitImageKey(ZtImageKeyframe& key, const ZtKeyframe* general, float frame) override;
    void visitAnimaKey(ZtAnimaKeyframe& key, const ZtKeyframe* general, float frame) override;

private:
    /// The most that one render of an animation can come to.
    struct Extent {
        int depth = 1;
        std::size_t layers = 0;
        bool isComplete = false;
    };

    /// The animation being visited.
    struct Level {
        Extent* extent = nullptr;
        std::size_t mostLayersInLayer = 0;
        int depth = 0;
    };

    const AnimationMap* m_target = nullptr;
    std::unordered_map<const ZtAnimation*, Extent> m_extents;
    Level m_level;
};

} // namespace zolta_animation
