/// A walk over animations, their layers and what those show: once to build them, and every frame to render them.
#pragma once

#include "platform/core/Object.h"

namespace zolta_animation {

class ZtAnimaKeyframe;
class ZtAnimation;
class ZtImageKeyframe;
class ZtKeyframe;
class ZtLayer;
class ZtNullKeyframe;

/// Each visitor has a `begin` of its own that takes what it works on. `general` is the key in force; a build has none.
class ZtAnimVisitor : public engine::Object {
public:
    virtual void end() = 0;
    virtual void visitAnima(ZtAnimation& animation, bool firstVisit, float frame) = 0;
    virtual void visitLayer(ZtLayer& layer, bool firstVisit, float frame) = 0;
    virtual void visitNullKey(ZtNullKeyframe& key, const ZtKeyframe* general, float frame) = 0;
    virtual void visitImageKey(ZtImageKeyframe& key, const ZtKeyframe* general, float frame) = 0;
    virtual void visitAnimaKey(ZtAnimaKeyframe& key, const ZtKeyframe* general, float frame) = 0;
};

} // namespace zolta_animation
