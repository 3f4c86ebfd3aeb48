/*
 * Renders an instance by walking its current animation layer by layer, with a stack of levels that
 * carries placement and playback record into sub-animations. Each layer picks the keys in force,
 * notes the events passed since the last render, and leaves its placement in a shared member from
 * which quads and attached nodes are positioned. Quads go into the instance's texture atlases in
 * drawing order. Events are collected during the walk and told at the end, when the visitor is
 * free for another render.
 */
#include "Classes/Zolta-Animation/ZtAnimRenderVisitor.h"

#include "Classes/Zolta-Animation/ZtAnimaStatus.h"
#include "Classes/Zolta-Animation/ZtAnimation.h"
#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/Zolta-Animation/ZtCharactorManager.h"
#include "Classes/Zolta-Animation/ZtTextureAtlas.h"
#include "platform/core/Numbers.h"
#include "platform/render/SpriteFrame.h"

namespace zolta_animation {

using engine::Affine;
using engine::Ref;

void ZtAnimRenderVisitor::begin(ZtCharaInst& instance) {
    m_target = &instance;
    m_usedAtlases = 0;
    m_firstEvent = m_passedEvents.size();
    // Flipping negates only the horizontal axis, so the translation is not mirrored.
    const Affine base{.a = instance.getFlipX() ? -m_globalScale : m_globalScale,
                      .d = m_globalScale,
                      .tx = m_globalTranslate.x,
                      .ty = m_globalTranslate.y};
    m_levels.push({{base, {.a = static_cast<float>(instance.getOpacity()) / 255}}, instance.getStatus()});
}

void ZtAnimRenderVisitor::end() {
    // The local reference keeps the instance alive while observers run, as they may let go of it.
    const Ref<ZtCharaInst> instance = std::exchange(m_target, nullptr);
    m_levels.pop();
    // Atlases beyond those used belong to an earlier, larger render and return to the manager.
    for (auto& atlases = instance->getAtlases(); atlases.size() > m_usedAtlases; atlases.pop_back()) {
        ZtCharactorManager::SharedCharactorManager()->freeAtlas(std::move(atlases.back()));
    }
    instance->setFirstAnimationFrame(false);

    const std::size_t first = m_firstEvent;
    // An observer's render may append events and overwrite the member holding the first index,
    // hence the local copies and access by index. If three events wait here, a nested render puts
    // its own from index 3 on and cuts the list back to three before this loop continues.
    for (std::size_t i = first, count = m_passedEvents.size(); i < count; ++i) {
        instance->onCustomEvent(*m_passedEvents[i]->event);
    }
    m_passedEvents.resize(first);
}

void ZtAnimRenderVisitor::visitAnima(ZtAnimation& animation, bool firstVisit, float frame) {
    ZtAnimaStatus& status = *m_levels.peek().status;
    for (std::size_t i = 0; i < animation.getLayers().size(); ++i) {
        // The layer visit finds its record through this index, so it has to be set first.
        status.setLayerIndex(i);
        visitLayer(*animation.getLayers()[i], firstVisit, frame);
    }
}

void ZtAnimRenderVisitor::visitOnOwnClock(ZtAnimation& animation, bool firstVisit, float frame) {
    ZtAnimaStatus& status = *m_levels.peek().status;
    // The first visit seeds the clock from the frames since the key began: 3 frames at 30 fps give
    // 0.1 seconds. After a render at or past the length the clock returns to 0, dropping the
    // excess.
    const double elapsed = firstVisit ? frame / m_target->getFps() : status.getElapsed();
    const double ownFrame = elapsed * m_target->getFps();
    visitAnima(animation, firstVisit, static_cast<float>(ownFrame));
    status.setElapsed(ownFrame >= animation.getLength() ? 0 : elapsed + m_target->getDeltaTime());
}

void ZtAnimRenderVisitor::visitLayer(ZtLayer& layer, bool firstVisit, float frame) {
    ZtAnimaStatus& animaStatus = *m_levels.peek().status;
    // Has to be asked before the record is fetched, since fetching creates it.
    const bool hasStatus = animaStatus.hasCurrentLayerStatus();
    ZtLayerStatus& status = animaStatus.getCurrentLayerStatus();
    // After an edit of the layers, the record at this index may be missing or that of another layer.
    firstVisit = firstVisit || !hasStatus || (status.getLastGKey() && !layer.hasKey(*status.getLastGKey()));

    const ZtKeyframe* general = layer.getKeyframeAt(engine::toInt(frame));
    ZtContentKeyframe* content = layer.getContentKeyframeAt(engine::toInt(frame));
    const bool hasKeys = general && content;
    if (hasKeys) {
        content->setFirstVisitFlag(firstVisit || content != status.getLastCKey());
        // When playback starts in the middle, earlier events are not made up for: starting at
        // frame 5 tells a key at 5 but not one at 3.
        if (!m_target->getFirstAnimationFrame()) {
            fireEventPassed(layer, firstVisit ? nullptr : status.getLastGKey(), *general);
        } else if (static_cast<float>(general->time) == frame) {
            fireEvent(*general);
        }
    }
    // The old keys were needed for the comparisons above. Storing null when nothing is shown makes
    // the next content count as a first visit.
    status.setLastKeys(general, content);
    if (hasKeys) {
        content->visitBy(*this, general, frame);
        layer.setTransform(m_layerPlacement.transform);
    }
    if (m_levels.getCount() == 1) {
        placeAttachedNodes(layer, hasKeys ? general : nullptr);
    }
}

void ZtAnimRenderVisitor::placeAttachedNodes(const ZtLayer& layer, const ZtKeyframe* general) {
    if (!general) {
        // A matrix without scale collapses the attached nodes while the layer shows nothing. Under
        // a null key they stay as they were.
        m_target->applyAttath(&layer, {.a = 0, .d = 0}, {});
    } else if (general->contentType != ZtContentType::Null) {
        // Nodes are sized in points already.
        const float undo = m_globalScale != 0 ? 1 / m_globalScale : 0;
        m_target->applyAttath(&layer, m_layerPlacement.transform.scaled(undo, undo), m_layerPlacement.color);
    }
}

ZtAnimRenderVisitor::Placement ZtAnimRenderVisitor::place(const ZtKeyframe& general, float frame) const {
    const ZtPose pose = general.getPoseAt(frame);
    const Placement& outer = m_levels.peek().placement;
    // Colours multiply down the levels, so half opacity inside half opacity gives a quarter.
    return {pose.makeTransform().then(outer.transform), color4Mult(pose.color, outer.color)};
}

void ZtAnimRenderVisitor::visitNullKey(ZtNullKeyframe& /*key*/, const ZtKeyframe* /*general*/, float /*frame*/) {
    m_layerPlacement = {m_levels.peek().placement.transform, {}};
}

void ZtAnimRenderVisitor::visitImageKey(ZtImageKeyframe& key, const ZtKeyframe* general, float frame) {
    // The layer may have shown a sub-animation before, whose record is no longer needed.
    m_levels.peek().status->getCurrentLayerStatus().clearSubAS();
    m_layerPlacement = place(*general, frame);
    if (key.getSpriteFrame()) {
        appendQuad(*key.getSpriteFrame());
    }
}

void ZtAnimRenderVisitor::visitAnimaKey(ZtAnimaKeyframe& key, const ZtKeyframe* general, float frame) {
    // The outer placement is read before the push. The level is pushed even when no animation is
    // bound, which keeps the pop below balanced.
    m_levels.push({place(*general, frame), &m_levels.peek().status->getCurrentLayerStatus().getSubAS()});
    if (ZtAnimation* animation = key.getAnima()) {
        const float innerFrame = frame - static_cast<float>(key.getTime());
        if (key.getIsTimeInherited()) {
            visitAnima(*animation, key.getFirstVisitFlag(), innerFrame);
        } else {
            visitOnOwnClock(*animation, key.getFirstVisitFlag(), innerFrame);
        }
    }
    // The inner layers have overwritten the shared placement, and the caller still needs that of
    // this layer.
    m_layerPlacement = m_levels.pop().placement;
}

void ZtAnimRenderVisitor::appendQuad(const engine::SpriteFrame& frame) {
    engine::Texture* texture = frame.getTexture();
    if (!texture) {
        return;
    }
    Color4F color = m_layerPlacement.color;
    // Premultiplied texels need the colour scaled by its alpha too: white at 0.5 becomes 0.5 in
    // all four channels.
    if (texture->isPremultiplied()) {
        color = color4Mult(color, {color.a, color.a, color.a, 1});
    }
    const engine::FrameGeometry& pixels = frame.getPixelGeometry();
    engine::Quad quad;
    quad.setRect(pixels.scaled(m_localScale).placement());
    quad.setColor(toBytes(color));
    quad.setTextureRect(pixels.rect, pixels.rotated, texture->getPixelSize());

    ZtTextureAtlas& atlas = getAtlasFor(texture);
    if (atlas.getTotalQuads() == atlas.getCapacity()) {
        // Adding one lets an empty atlas grow: capacity goes from 0 to 1, from 1 to 2, and from 30
        // to 41.
        atlas.resizeCapacity((atlas.getCapacity() + 1) * 4 / 3);
    }
    atlas.updateQuad(quad.transformed(m_layerPlacement.transform), atlas.getTotalQuads());
}

ZtTextureAtlas& ZtAnimRenderVisitor::getAtlasFor(engine::Texture* texture) {
    auto& atlases = m_target->getAtlases();
    // Only the latest atlas may be extended, as joining an earlier one would change the drawing
    // order. Textures A, A, B, A take three atlases.
    if (m_usedAtlases > 0 && atlases[m_usedAtlases - 1]->getTexture() == texture) {
        return *atlases[m_usedAtlases - 1];
    }
    if (m_usedAtlases == atlases.size()) {
        atlases.push_back(ZtCharactorManager::SharedCharactorManager()->allocAtlas());
    }
    ZtTextureAtlas& atlas = *atlases[m_usedAtlases++];
    atlas.setTexture(texture);
    atlas.removeAllQuads();
    return atlas;
}

void ZtAnimRenderVisitor::fireEventPassed(const ZtLayer& layer, const ZtKeyframe* last, const ZtKeyframe& current) {
    const ZtLayer::Keys& keys = layer.getKeys();
    std::size_t next = last ? last->arrayIndex + 1 : 0;
    // With five keys, going from index 3 to index 1 tells 4, then 0 and 1. Staying on the same key
    // tells nothing.
    if (last && current.arrayIndex < last->arrayIndex) {
        for (; next < keys.size(); ++next) {
            fireEvent(*keys[next]);
        }
        next = 0;
    }
    for (; next <= current.arrayIndex; ++next) {
        fireEvent(*keys[next]);
    }
}

void ZtAnimRenderVisitor::fireEvent(const ZtKeyframe& key) {
    if (key.event) {
        m_passedEvents.emplace_back(&key);
    }
}

} // namespace zolta_animation
