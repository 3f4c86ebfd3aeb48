/*
 * Lets a visitor act on what a layer shows without asking for the kind of key: visitBy calls the
 * visitor's method for the key's own class and passes on the general key and the frame. Copying is
 * split in two: each class copies its content in copyContent, and cloneInPlaceOf adds what all
 * kinds share.
 */
#include "Classes/Zolta-Animation/ZtContentKeyframe.h"

#include "Classes/Zolta-Animation/ZtAnimVisitor.h"
#include "Classes/Zolta-Animation/ZtAnimation.h"
#include "platform/render/SpriteFrame.h"

namespace zolta_animation {

using engine::make;
using engine::Ref;

// Time and name come from the other key, so this key's content can stand in at another place;
// clone passes the key itself to get a plain copy. The first-visit flag is not carried over and
// starts as false.
Ref<ZtContentKeyframe> ZtContentKeyframe::cloneInPlaceOf(const ZtContentKeyframe& other) const {
    Ref<ZtContentKeyframe> copy = copyContent();
    copy->m_time = other.m_time;
    copy->m_contentName = other.m_contentName;
    return copy;
}

void ZtNullKeyframe::visitBy(ZtAnimVisitor& visitor, const ZtKeyframe* general, float frame) {
    visitor.visitNullKey(*this, general, frame);
}

Ref<ZtContentKeyframe> ZtNullKeyframe::copyContent() const {
    return make<ZtNullKeyframe>();
}

ZtImageKeyframe::ZtImageKeyframe(engine::SpriteFrame* frame) : m_spriteFrame(frame) {}

void ZtImageKeyframe::setSpriteFrame(engine::SpriteFrame* frame) {
    m_spriteFrame = frame;
}

void ZtImageKeyframe::visitBy(ZtAnimVisitor& visitor, const ZtKeyframe* general, float frame) {
    visitor.visitImageKey(*this, general, frame);
}

Ref<ZtContentKeyframe> ZtImageKeyframe::copyContent() const {
    return make<ZtImageKeyframe>(m_spriteFrame);
}

ZtAnimaKeyframe::ZtAnimaKeyframe(ZtAnimation* anima, bool isTimeInherited)
    : m_anima(anima), m_isTimeInherited(isTimeInherited) {}

void ZtAnimaKeyframe::setAnima(ZtAnimation* anima) {
    m_anima = anima;
}

void ZtAnimaKeyframe::visitBy(ZtAnimVisitor& visitor, const ZtKeyframe* general, float frame) {
    visitor.visitAnimaKey(*this, general, frame);
}

Ref<ZtContentKeyframe> ZtAnimaKeyframe::copyContent() const {
    return make<ZtAnimaKeyframe>(m_anima, m_isTimeInherited);
}

} // namespace zolta_animation
