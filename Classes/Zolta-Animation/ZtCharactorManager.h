/// The entry point of the animation library: loads characters, makes instances, and owns what they all share.
#pragma once

#include "Classes/Zolta-Animation/ZtStack.h"
#include "Classes/Zolta-Animation/ZtTypes.h"
#include "platform/core/StringMap.h"

namespace engine {
class Node;
class SpriteFrameCache;
class String;
} // namespace engine

namespace zolta_animation {

class ZtAnimBuildVisitor;
class ZtAnimRenderVisitor;
class ZtAnimaStatus;
class ZtCharaInst;
class ZtCharactor;
class ZtTextureAtlas;

/// Main thread only, like the whole library.
class ZtCharactorManager : public engine::Object {
public:
    static ZtCharactorManager* SharedCharactorManager();
    /// The next `SharedCharactorManager` makes a new one.
    static void purgeCharactorManager();

    ZtCharactorManager();

    /// Does nothing for an id that is loaded. A path that ends with ".xml" is read as XML, any other as CHR.
    /// A file that cannot be read registers nothing.
    void loadCharactorForId(std::string_view id, std::string_view path);
    ZtCharactor* getCharactorById(std::string_view id) const;
    /// Forgets the character and unloads its sheets. Its instances play on.
    void destroyCharactorForId(std::string_view id);
    /// These two leave the sheets loaded.
    void removeCharactorForId(std::string_view id);
    void removeAllCharactor() { m_charactors.clear(); }

    /// Autoreleased, and added to `parent` if there is one. Null for an unknown id.
    ZtCharaInst* createInstanceOfId(std::string_view id, engine::Node* parent);
    void destroyInstance(ZtCharaInst* instance);

    /// Loads once for each name object, so two characters that name one sheet each load it and each remove it.
    void loadPlist(engine::String* sheet);
    /// Passes the name as it is stored, without the directory.
    void removePlist(engine::String* sheet);

    engine::SpriteFrameCache* getSpriteFrameCache() const { return m_spriteFrameCache; }
    void setSpriteFrameCache(engine::SpriteFrameCache* cache);
    /// The directory of the sheets. With HD set, its sibling whose name ends with "@2x" is used.
    const std::string& getAniFilePath() const { return m_aniFilePath; }
    void setAniFilePath(std::string_view directory) { m_aniFilePath = directory; }
    bool getHD() const { return m_hd; }
    void setHD(bool hd) { m_hd = hd; }

    ZtAnimBuildVisitor* getBuilder() const { return m_builder; }
    ZtAnimRenderVisitor* getRender() const { return m_render; }

    // Pools: what was given back last is handed out first. Giving back null does nothing.

    engine::Ref<ZtTextureAtlas> allocAtlas();
    void freeAtlas(engine::Ref<ZtTextureAtlas> atlas);
    engine::Ref<ZtAnimaStatus> requestAS();
    void recycleAS(engine::Ref<ZtAnimaStatus> status);

private:
    engine::StringMap<engine::Ref<ZtCharactor>> m_charactors;
    std::vector<engine::Ref<engine::String>> m_loadedSheets;
    ZtStack<engine::Ref<ZtTextureAtlas>> m_atlasPool;
    ZtStack<engine::Ref<ZtAnimaStatus>> m_animaStatusPool;
    engine::Ref<ZtAnimBuildVisitor> m_builder;
    engine::Ref<ZtAnimRenderVisitor> m_render;
    engine::Ref<engine::SpriteFrameCache> m_spriteFrameCache;
    std::string m_aniFilePath;
    bool m_hd = false;
};

} // namespace zolta_animation
