/// Content keyframes say what a layer shows from which frame on. They are derived from its general keys.
#pragma once

#include "Classes/Zolta-Animation/ZtTypes.h"

namespace engine {
class SpriteFrame;
}

namespace zolta_animation {

class ZtAnimVisitor;
class ZtKeyframe;

class ZtContentKeyframe : public engine::Object {
public:
    int getTime() const { return m_time; }
    void setTime(int time) { m_time = time; }
    const std::optional<std::string>& getContentName() const { return m_contentName; }
    void setContentName(OptionalName name) { m_contentName = name; }
    /// Set before each visit of a render: whether the layer has reached this key anew.
    bool getFirstVisitFlag() const { return m_firstVisitFlag; }
    void setFirstVisitFlag(bool isFirst) { m_firstVisitFlag = isFirst; }

    virtual void visitBy(ZtAnimVisitor& visitor, const ZtKeyframe* general, float frame) = 0;
    /// For the copy of a layer.
    virtual engine::Ref<ZtContentKeyframe> clone() { return cloneInPlaceOf(*this); }
    /// A new key that shows what this one does, with the time and name of `other`.
    engine::Ref<ZtContentKeyframe> cloneInPlaceOf(const ZtContentKeyframe& other) const;

private:
    virtual engine::Ref<ZtContentKeyframe> copyContent() const = 0;

    int m_time = 0;
    bool m_firstVisitFlag = false;
    std::optional<std::string> m_contentName;
};

class ZtNullKeyframe : public ZtContentKeyframe {
public:
    void visitBy(ZtAnimVisitor& visitor, const ZtKeyframe* general, float frame) override;
    /// Nothing ever changes a null key, so copies of a layer share it.
    engine::Ref<ZtContentKeyframe> clone() override { return this; }

private:
    engine::Ref<ZtContentKeyframe> copyContent() const override;
};

class ZtImageKeyframe : public ZtContentKeyframe {
public:
    explicit ZtImageKeyframe(engine::SpriteFrame* frame = nullptr);

    engine::SpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    void setSpriteFrame(engine::SpriteFrame* frame);

    void visitBy(ZtAnimVisitor& visitor, const ZtKeyframe* general, float frame) override;

private:
    engine::Ref<ZtContentKeyframe> copyContent() const override;

    engine::Ref<engine::SpriteFrame> m_spriteFrame;
};

class ZtAnimaKeyframe : public ZtContentKeyframe {
public:
    explicit ZtAnimaKeyframe(ZtAnimation* anima = nullptr, bool isTimeInherited = true);

    ZtAnimation* getAnima() const { return m_anima; }
    void setAnima(ZtAnimation* anima);
    bool getIsTimeInherited() const { return m_isTimeInherited; }

    void visitBy(ZtAnimVisitor& visitor, const ZtKeyframe* general, float frame) override;

private:
    engine::Ref<ZtContentKeyframe> copyContent() const override;

    engine::Ref<ZtAnimation> m_anima;
    bool m_isTimeInherited;
};

} // namespace zolta_animation
