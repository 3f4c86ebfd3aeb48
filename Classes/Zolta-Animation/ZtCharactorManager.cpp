/*
 * Keeps what character instances share: the loaded characters by id, their sprite sheets, the
 * builder and the renderer, and pools of atlases and statuses. Loading parses a file, registers
 * the character and has it build itself, which calls back into loadPlist for its sheets. Instances
 * are then made from a character by its id, and take from the pools and give back to them.
 */
#include "Classes/Zolta-Animation/ZtCharactorManager.h"

#include "Classes/Zolta-Animation/ZtAnimBuildVisitor.h"
#include "Classes/Zolta-Animation/ZtAnimRenderVisitor.h"
#include "Classes/Zolta-Animation/ZtAnimaStatus.h"
#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/Zolta-Animation/ZtCharactorParser.h"
#include "Classes/Zolta-Animation/ZtHelpers.h"
#include "Classes/Zolta-Animation/ZtSpriteFrameCache.h"
#include "Classes/Zolta-Animation/ZtTextureAtlas.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

#include <fmt/format.h>

#include <algorithm>

namespace zolta_animation {
namespace {

using engine::make;
using engine::Ref;

constexpr std::size_t kAtlasCapacity = 100;
constexpr std::string_view kXmlExtension = ".xml";

// Gives the slot itself, so that a purge can empty it and the next request can fill it again.
Ref<ZtCharactorManager>& sharedManager() {
    return engine::immortal<Ref<ZtCharactorManager>>();
}

// Chosen by the ending alone, ignoring case: "hero.XML" goes to the XML parser, and every other
// path to the binary one.
Ref<ZtCharactor> parse(std::string_view path) {
    const bool isXml = equalsIgnoringCase(skip_file_prefix(path, kXmlExtension.size()), kXmlExtension);
    return isXml ? ZtCharactorXmlParser().parse(path) : ZtCharactorBinParser().parse(path);
}

// The arguments count only for a new object; a pooled one is handed out as it was put back.
template <class T, class... Args>
Ref<T> takeOrMake(ZtStack<Ref<T>>& pool, Args... args) {
    return pool.getCount() > 0 ? pool.pop() : make<T>(args...);
}

template <class Status>
void recycleInto(ZtStack<Ref<Status>>& pool, Ref<Status> status) {
    if (status) {
        // Reset before it goes into the pool, because takeOrMake does not do it on the way out.
        status->recycle();
        pool.push(std::move(status));
    }
}

} // namespace

ZtCharactorManager* ZtCharactorManager::SharedCharactorManager() {
    if (!sharedManager()) {
        sharedManager() = make<ZtCharactorManager>();
    }
    return sharedManager();
}

void ZtCharactorManager::purgeCharactorManager() {
    sharedManager() = nullptr;
}

ZtCharactorManager::ZtCharactorManager()
    : m_builder(make<ZtAnimBuildVisitor>()),
      m_render(make<ZtAnimRenderVisitor>()),
      m_spriteFrameCache(make<ZtSpriteFrameCache>()) {}

// An id that is already loaded keeps its character, and the path is not looked at. If parsing
// fails the id stays free, so it can be tried again.
void ZtCharactorManager::loadCharactorForId(std::string_view id, std::string_view path) {
    if (getCharactorById(id)) {
        return;
    }
    if (const Ref<ZtCharactor> charactor = parse(path)) {
        // Registered before the build, so the character can already be found by its id while its
        // sheets load.
        m_charactors.emplace(id, charactor);
        charactor->build();
    }
}

ZtCharactor* ZtCharactorManager::getCharactorById(std::string_view id) const {
    const auto found = m_charactors.find(id);
    return found != m_charactors.end() ? found->second.get() : nullptr;
}

// Also unloads the sheets, which removeCharactorForId leaves loaded. They go first, as their list
// belongs to the character that is then released.
void ZtCharactorManager::destroyCharactorForId(std::string_view id) {
    if (const ZtCharactor* charactor = getCharactorById(id)) {
        for (const auto& sheet : charactor->getPLists()) {
            removePlist(sheet);
        }
        removeCharactorForId(id);
    }
}

void ZtCharactorManager::removeCharactorForId(std::string_view id) {
    m_charactors.erase(std::string(id));
}

// Null for an id that is not loaded. Without a parent the instance is still made, but is not added
// to anything.
ZtCharaInst* ZtCharactorManager::createInstanceOfId(std::string_view id, engine::Node* parent) {
    ZtCharactor* charactor = getCharactorById(id);
    if (!charactor) {
        return nullptr;
    }
    ZtCharaInst* instance = ZtCharaInst::create(charactor);
    instance->addToWorld(parent);
    return instance;
}

// Only takes the instance from its parent; it lives on for as long as something else holds it.
void ZtCharactorManager::destroyInstance(ZtCharaInst* instance) {
    if (instance) {
        instance->removeFromParent();
    }
}

void ZtCharactorManager::loadPlist(engine::String* sheet) {
    // Compares the objects and not their texts, so two characters that name the same sheet each
    // have it added.
    if (std::ranges::any_of(m_loadedSheets, [sheet](const auto& loaded) { return loaded == sheet; })) {
        return;
    }
    m_loadedSheets.emplace_back(sheet);
    std::string path(afterLastBackslash(sheet->getText()));
    // With the directory "ani/", the sheet "hero.plist" becomes "ani/hero.plist", or
    // "ani@2x/hero.plist" in HD. Without a directory it stays "hero.plist", and HD makes no
    // difference.
    if (std::string_view directory = m_aniFilePath; !directory.empty()) {
        // A closing slash is dropped so that the suffix joins the directory's name and the slash
        // is not doubled.
        directory.remove_suffix(directory.ends_with('/') ? 1 : 0);
        path = fmt::format("{}{}/{}", directory, m_hd ? "@2x" : "", path);
    }
    m_spriteFrameCache->addSpriteFramesWithFile(path);
}

void ZtCharactorManager::removePlist(engine::String* sheet) {
    m_spriteFrameCache->removeSpriteFramesFromFile(sheet->getText());
    // Once forgotten, the same sheet object can be loaded again.
    std::erase_if(m_loadedSheets, [sheet](const auto& loaded) { return loaded == sheet; });
}

// Null is refused and the present cache stays. Frames that were loaded into the old cache are not
// carried over.
void ZtCharactorManager::setSpriteFrameCache(engine::SpriteFrameCache* cache) {
    if (ENGINE_CHECK(cache, "The character manager needs a frame cache")) {
        m_spriteFrameCache = cache;
    }
}

Ref<ZtTextureAtlas> ZtCharactorManager::allocAtlas() {
    return takeOrMake(m_atlasPool, kAtlasCapacity);
}

void ZtCharactorManager::freeAtlas(Ref<ZtTextureAtlas> atlas) {
    if (atlas) {
        // The pool never shrinks, so it must not keep the texture of a sheet that may be unloaded.
        atlas->setTexture(nullptr);
        m_atlasPool.push(std::move(atlas));
    }
}

Ref<ZtAnimaStatus> ZtCharactorManager::requestAS() {
    return takeOrMake(m_animaStatusPool);
}

// Null is accepted and ignored, like in freeAtlas.
void ZtCharactorManager::recycleAS(Ref<ZtAnimaStatus> status) {
    recycleInto(m_animaStatusPool, std::move(status));
}

} // namespace zolta_animation
