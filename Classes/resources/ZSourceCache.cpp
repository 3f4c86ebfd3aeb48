#include "Classes/resources/ZSourceCache.h"

#include "Classes/clock/ZTimerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

#include <algorithm>

namespace zolta {
namespace {

using engine::Rect;
using engine::Sprite;
using engine::Texture;

/// Held by the texture cache and the frame.
constexpr int kIdleTextureCount = 2;
/// Held by the frame cache, the sheet's record and the watch list.
constexpr int kIdleFrameCount = 3;

template <class Source>
Sprite* spriteOf(Source* source) {
    return source ? engine::create<Sprite>(source) : nullptr;
}

void setTextureOfFrames(const ZPListInfo& sheet, Texture* texture) {
    // The first frame goes last, since it tells whether the sheet has its texture.
    std::for_each(sheet.getSpriteFrames().rbegin(), sheet.getSpriteFrames().rend(),
                  [texture](const auto& frame) { frame->setTexture(texture); });
}

} // namespace

ZSourceCache* ZSourceCache::getInstance() {
    return &engine::immortal<ZSourceCache>();
}

ZSourceCache::~ZSourceCache() {
    disableAutoreleaseTextures();
}

Texture* ZSourceCache::textureWithFile(std::string_view name) {
    Texture* texture = engine::textureCache().load(image2pvr(name));
    if (!texture && m_usePVR) {
        texture = engine::textureCache().load(name);
    }
    if (texture) {
        texture->setAntiAliased(m_antiAliasTexture);
    }
    return texture;
}

engine::Object* ZSourceCache::createTexture(int /*command*/, engine::Object* param) {
    const auto* file = dynamic_cast<engine::String*>(param);
    return file ? textureWithFile(file->getText()) : nullptr;
}

engine::Ref<Texture> ZSourceCache::createTextureOnMainThread(engine::String* file) {
    const auto result = ZTimerManager::getInstance()->processOnMainThread(
        engine::make<ZInvocation>(this, &ZSourceCache::createTexture, 0, file), true);
    return dynamic_cast<Texture*>(result.get());
}

void ZSourceCache::removeTexture(std::string_view name) {
    engine::textureCache().remove(image2pvr(name));
}

Texture* ZSourceCache::textureForKey(std::string_view name) const {
    return engine::textureCache().find(image2pvr(name));
}

Sprite* ZSourceCache::spriteWithFile(std::string_view name) {
    return spriteOf(textureWithFile(name));
}

ZSpriteFrame* ZSourceCache::findSpriteFrame(std::string_view name) const {
    return dynamic_cast<ZSpriteFrame*>(engine::spriteFrameCache().findFrame(name));
}

ZSpriteFrame* ZSourceCache::spriteFrameWithName(std::string_view name) const {
    ZSpriteFrame* frame = findSpriteFrame(name);
    if (!frame) {
        engine::reportContentMistake("no loaded sheet has the frame \"{}\"", name);
    }
    return frame;
}

Sprite* ZSourceCache::spriteWithFrameName(std::string_view name) const {
    return spriteOf(spriteFrameWithName(name));
}

ZSpriteFrame* ZSourceCache::spriteFrameWithFilename(std::string_view name) {
    if (ZSpriteFrame* known = findSpriteFrame(name)) {
        return known;
    }
    Texture* texture = textureWithFile(name);
    if (!texture) {
        return nullptr;
    }
    ZSpriteFrame* frame = ZSpriteFrame::create();
    frame->setTexture(texture);
    frame->setPixelGeometry(engine::FrameGeometry::untrimmed({{}, texture->getPixelSize()}));
    engine::spriteFrameCache().addFrame(name, frame);
    return frame;
}

Rect ZSourceCache::clickRectForSpriteFrame(const engine::SpriteFrame* frame, bool flipX, bool flipY) {
    if (!frame) {
        return {};
    }
    engine::FrameGeometry pixels = frame->getPixelGeometry();
    pixels.offset = {flipX ? -pixels.offset.x : pixels.offset.x, flipY ? -pixels.offset.y : pixels.offset.y};
    return pixels.placement();
}

Rect ZSourceCache::clickRectWithName(std::string_view name, bool flipX, bool flipY) const {
    return clickRectForSpriteFrame(spriteFrameWithName(name), flipX, flipY);
}

ZSpriteFrame* ZSourceCache::spriteFrameAndClickRectWithSpriteFrameName(std::string_view name, Rect& rect, bool flipX,
                                                                       bool flipY) const {
    ZSpriteFrame* frame = spriteFrameWithName(name);
    if (frame) {
        rect = clickRectForSpriteFrame(frame, flipX, flipY);
    }
    return frame;
}

Sprite* ZSourceCache::spriteAndClickRectWithSpriteFrameName(std::string_view name, Rect& rect, bool flipX,
                                                            bool flipY) const {
    return spriteOf(spriteFrameAndClickRectWithSpriteFrameName(name, rect, flipX, flipY));
}

void ZSourceCache::convertScaleToNode(float& scaleX, float& scaleY, const engine::Node* node,
                                      const engine::Node* ancestor) {
    scaleX = 1;
    scaleY = 1;
    while (node) {
        scaleX *= node->getScaleX();
        scaleY *= node->getScaleY();
        node = node->getParent() != ancestor ? node->getParent() : nullptr;
    }
}

void ZSourceCache::addSpriteFramesWithPList(std::string_view plist, const SheetProgress& progress, bool deferTexture,
                                            bool keepSheetRect) {
    if (findSheet(plist)) {
        return;
    }
    const auto sheet = engine::make<ZPListInfo>();
    m_plistInfos.emplace(plist, sheet);
    ZPlistParser(plist).addSpriteFrames(sheet, deferTexture, deferTexture && keepSheetRect, progress);
}

void ZSourceCache::removeSpriteFramesWithPList(std::string_view plist) {
    const auto found = m_plistInfos.find(plist);
    if (found == m_plistInfos.end()) {
        return;
    }
    if (const Texture* texture = found->second->getTexture()) {
        removeTexture(found->second->getTextureFile()->getText());
        engine::spriteFrameCache().removeFramesOf(texture);
    }
    m_plistInfos.erase(found);
}

void ZSourceCache::loadTextureWithPList(std::string_view plist) {
    const engine::Ref<ZPListInfo> sheet = findSheet(plist);
    if (!sheet || sheet->getTexture()) {
        return;
    }
    const engine::Ref<Texture> texture = createTextureOnMainThread(sheet->getTextureFile());
    ENGINE_CHECK(texture, "loadTextureWithPList, texture does not exist.");
    setTextureOfFrames(*sheet, texture);
}

void ZSourceCache::releaseTextureWithPList(std::string_view plist) {
    const ZPListInfo* sheet = findSheet(plist);
    if (sheet && sheet->getTexture()) {
        removeTexture(sheet->getTextureFile()->getText());
        setTextureOfFrames(*sheet, nullptr);
    }
}

ZPListInfo* ZSourceCache::findSheet(std::string_view plist) const {
    const auto found = m_plistInfos.find(plist);
    return found != m_plistInfos.end() ? found->second.get() : nullptr;
}

void ZSourceCache::addToAutoManager(ZSpriteFrame* frame) {
    if (std::find(m_autoManagedFrames.begin(), m_autoManagedFrames.end(), frame) == m_autoManagedFrames.end()) {
        m_autoManagedFrames.emplace_back(frame);
    }
}

void ZSourceCache::enableAutoreleaseTextures(float interval) {
    if (!m_releaseTimer) {
        m_releaseTimer = engine::make<ZTimer>(this, 0, interval, 0);
        m_releaseTimer->setAlwaysCount(true);
        ZTimerManager::getInstance()->registerTimer(m_releaseTimer);
    }
}

void ZSourceCache::disableAutoreleaseTextures() {
    if (m_releaseTimer) {
        ZTimerManager::getInstance()->unregisterTimer(m_releaseTimer);
        m_releaseTimer = nullptr;
    }
}

void ZSourceCache::onTimeOut(int /*gid*/, int /*count*/) {
    sweep(false);
}

void ZSourceCache::forceReleaseTextures() {
    sweep(true);
}

void ZSourceCache::sweep(bool isForced) {
    for (auto index = std::ssize(m_autoManagedFrames) - 1; index >= 0; --index) {
        ZSpriteFrame* frame = m_autoManagedFrames[index];
        const Texture* texture = isForced ? frame->getTexture() : frame->getTextureEx();
        if (!texture || texture->getReferenceCount() != kIdleTextureCount ||
            frame->getReferenceCount() != kIdleFrameCount) {
            continue;
        }
        const bool wasUsed = frame->getTextureAutoRelease();
        frame->setTextureAutoRelease(false);
        if (isForced || !wasUsed) {
            engine::textureCache().remove(texture);
            frame->setTexture(nullptr);
            m_autoManagedFrames.erase(m_autoManagedFrames.begin() + index);
        }
    }
}

void ZSourceCache::clear() {
    disableAutoreleaseTextures();
    m_plistInfos.clear();
    m_autoManagedFrames.clear();
}

} // namespace zolta
