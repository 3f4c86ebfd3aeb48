/// Turns one instance at one frame time into quads, moves its attached nodes, and tells it the events passed.
#pragma once

#include "Classes/Zolta-Animation/ZtAnimVisitor.h"
#include "Classes/Zolta-Animation/ZtKeyframe.h"
#include "Classes/Zolta-Animation/ZtStack.h"

namespace engine {
class SpriteFrame;
class Texture;
} // namespace engine

namespace zolta_animation {

class ZtAnimaStatus;
class ZtCharaInst;
class ZtTextureAtlas;

/// One visitor serves all instances: `begin`, `visitAnima`, `end`. The walk is not re-entrant, so events wait for
/// `end`.
class ZtAnimRenderVisitor : public ZtAnimVisitor {
public:
    void begin(ZtCharaInst& instance);
    void end() override;
    void visitAnima(ZtAnimation& animation, bool firstVisit, float frame) override;
    void visitLayer(ZtLayer& layer, bool firstVisit, float frame) override;
    void visitNullKey(ZtNullKeyframe& key, const ZtKeyframe* general, float frame) override;
    void visitImageKey(ZtImageKeyframe& key, const ZtKeyframe* general, float frame) override;
    void visitAnimaKey(ZtAnimaKeyframe& key, const ZtKeyframe* general, float frame) override;

    /// From the pixels of a frame to those of the character.
    float getLocalScale() const { return m_localScale; }
    void setLocalScale(float scale) { m_localScale = scale; }
    /// From the pixels of the character to the points of its instance.
    float getGlobalScale() const { return m_globalScale; }
    void setGlobalScale(float scale) { m_globalScale = scale; }
    engine::Point getGlobalTranslate() const { return m_globalTranslate; }
    void setGlobalTranslate(engine::Point offset) { m_globalTranslate = offset; }

private:
    static constexpr std::size_t kStackCapacity = 100;

    /// In the space of the instance.
    struct Placement {
        engine::Affine transform;
        Color4F color;
    };

    /// The top-level animation, or a sub-animation within it.
    struct Level {
        Placement placement;
        ZtAnimaStatus* status = nullptr;
    };

    Placement place(const ZtKeyframe& general, float frame) const;
    void visitOnOwnClock(ZtAnimation& animation, bool firstVisit, float frame);
    void placeAttachedNodes(const ZtLayer& layer, const ZtKeyframe* general);
    void appendQuad(const engine::SpriteFrame& frame);
    ZtTextureAtlas& getAtlasFor(engine::Texture* texture);
    /// The keys after `last` up to `current`, around the end if the layer has started over.
    void fireEventPassed(const ZtLayer& layer, const ZtKeyframe* last, const ZtKeyframe& current);
    void fireEvent(const ZtKeyframe& key);

    ZtCharaInst* m_target = nullptr;
    ZtStack<Level> m_levels{kStackCapacity};
    /// Of the layer just visited.
    Placement m_layerPlacement;
    std::size_t m_usedAtlases = 0;
    /// An observer may start a render of its own, whose events then lie above those still being told.
    std::vector<engine::Ref<const ZtKeyframe>> m_passedEvents;
    std::size_t m_firstEvent = 0;
    float m_localScale = 1;
    float m_globalScale = 0.5F;
    engine::Point m_globalTranslate;
};

} // namespace zolta_animation
