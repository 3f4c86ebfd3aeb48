/// A ready-made way into the library for characters of one animation each: it keeps their instances by name and id.
#pragma once

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "platform/core/StringMap.h"

namespace engine {
class SpriteFrameCache;
}

namespace zolta_animation {

/// Asking for a name and id that are not registered does nothing.
class AnimationPlayerMgr : public engine::Object {
public:
    /// The one animation that is ever played.
    static constexpr std::string_view kAnimationName = "动画   0";

    static AnimationPlayerMgr* sharedAnimationPlayerMgr();
    static void destroyAnimationPlayerMgr();

    void setDisplayModeIsHD(bool hd, float globalScale);
    /// Put before a character's name to make the path of its file.
    void setAniFilePath(std::string_view path) { m_aniFilePath = path; }
    void setPlistFilePath(std::string_view path);
    void setSpriteCache(engine::SpriteFrameCache* cache);

    /// The key under which an instance is registered.
    static std::string aniInstByAniId(std::string_view name, OptionalName id);
    /// An instance that is registered already is moved to `parent`.
    ZtCharaInst* creatAniInst(std::string_view name, OptionalName id, engine::Node* parent);
    ZtCharaInst* creatAniInst(std::string_view name, engine::Node* parent) { return creatAniInst(name, {}, parent); }
    ZtCharaInst* aniInstByName(std::string_view name, OptionalName id = {}) const;
    void removeAnimation(std::string_view name, OptionalName id = {});
    /// Also makes the character manager forget every character.
    void removeAllAnimation();

    void playAnimation(std::string_view name, ZtCharaInstObserver* observer);
    void playAnimation(std::string_view name, OptionalName id, ZtCharaInstObserver* observer);
    void playAnimation(std::string_view name, OptionalName id, bool loop, ZtCharaInstObserver* observer);
    void playAnimation(std::string_view name, OptionalName id, int fps, bool loop, ZtCharaInstObserver* observer);
    void playAniInst(ZtCharaInst* instance, ZtCharaInstObserver* observer);
    void playAniInst(ZtCharaInst* instance, bool loop, ZtCharaInstObserver* observer);
    void playAniInst(ZtCharaInst* instance, int fps, bool loop, ZtCharaInstObserver* observer);

    /// The frame comes from the framework's source cache.
    void replaceContentOfAniInst(engine::Object* instance, std::string_view contentName, std::string_view frameName);
    bool hasContentName(std::string_view contentName, engine::Object* instance) const;

private:
    engine::StringMap<engine::Ref<ZtCharaInst>> m_instances;
    std::string m_aniFilePath;
};

} // namespace zolta_animation
