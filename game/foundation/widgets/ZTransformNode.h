/// A layer that a skeletal animation can bend: an extra transform follows the node's own.
#pragma once

#include "Classes/Zolta-Animation/ZtTransformProtocol.h"
#include "game/foundation/Prelude.h"
#include "platform/scene/Layer.h"

namespace game {

/// A node of that base that a skeletal animation can bend: an extra transform follows the node's own.
template <class Base>
class ZTransformed : public Base, public zolta_animation::ZtTransformProtocol {
public:
    using Base::Base;

    void setTransform(const Affine& transform) override {
        m_extraTransform = transform;
        this->setTransformAdjusted(true);
    }
    Affine getTransform() const override { return m_extraTransform; }

protected:
    Affine adjustTransform(const Affine& placed) const override { return placed.then(m_extraTransform); }

private:
    Affine m_extraTransform;
};

class ZTransformNode : public ZTransformed<Layer> {};

} // namespace game
