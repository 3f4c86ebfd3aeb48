/// The framework's one place for loading textures, sprites, sprite frames and sprite sheets.
#pragma once

#include "Classes/clock/ZTimer.h"
#include "Classes/resources/ZPListInfo.h"
#include "Classes/resources/ZPlistParser.h"
#include "platform/core/StringMap.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace zolta {

/// Takes no lock. A sheet may be added or given its texture on another thread while the main thread leaves the frame
/// cache alone; textures are always made on the main thread.
/// Whatever asks for a missing frame or picture gets null and reports a content mistake; `findSpriteFrame` and
/// `textureForKey` only probe.
class ZSourceCache : public ZObject, public ZTimerDelegate {
public:
    static ZSourceCache* getInstance();
    ~ZSourceCache() override;

    /// The name under which an image is looked up.
    static std::string_view image2pvr(std::string_view name) { return name; }

    /// Finds or loads, and sets the filtering each time.
    engine::Texture* textureWithFile(std::string_view name);
    /// `textureWithFile` in the shape of an invocation's action; `param` is a string object.
    engine::Object* createTexture(int command, engine::Object* param);
    /// Runs `createTexture` on the main thread and waits for it.
    engine::Ref<engine::Texture> createTextureOnMainThread(engine::String* file);
    void removeTexture(std::string_view name);
    engine::Texture* textureForKey(std::string_view name) const;
    engine::Sprite* spriteWithFile(std::string_view name);

    /// A frame of another class counts as missing.
    ZSpriteFrame* findSpriteFrame(std::string_view name) const;
    ZSpriteFrame* spriteFrameWithName(std::string_view name) const;
    engine::Sprite* spriteWithFrameName(std::string_view name) const;
    /// The frame of that name; else a new one, registered under it, that shows the whole picture file.
    ZSpriteFrame* spriteFrameWithFilename(std::string_view name);

    /// The part of the untrimmed picture that the frame covers, in pixels.
    static engine::Rect clickRectForSpriteFrame(const engine::SpriteFrame* frame, bool flipX, bool flipY);
    engine::Rect clickRectWithName(std::string_view name, bool flipX, bool flipY) const;
    /// These two write `rect` only when the frame exists.
    ZSpriteFrame* spriteFrameAndClickRectWithSpriteFrameName(std::string_view name, engine::Rect& rect, bool flipX,
                                                             bool flipY) const;
    engine::Sprite* spriteAndClickRectWithSpriteFrameName(std::string_view name, engine::Rect& rect, bool flipX,
                                                          bool flipY) const;

    /// The product of the scales from `node` up to but without `ancestor`. The node's own always counts.
    static void convertScaleToNode(float& scaleX, float& scaleY, const engine::Node* node,
                                   const engine::Node* ancestor);

    /// Does nothing while the name has a record, which even a missing sheet gets. `keepSheetRect` counts only with
    /// `deferTexture`; `ZPlistParser` tells what they mean.
    void addSpriteFramesWithPList(std::string_view plist, const SheetProgress& progress = {}, bool deferTexture = false,
                                  bool keepSheetRect = false);
    /// The frames of a sheet whose texture is not loaded stay registered.
    void removeSpriteFramesWithPList(std::string_view plist);
    void loadTextureWithPList(std::string_view plist);
    /// The frames stay registered.
    void releaseTextureWithPList(std::string_view plist);

    /// Puts a frame that has loaded its own texture under the watch of the release sweeps.
    void addToAutoManager(ZSpriteFrame* frame);
    /// Sweeps every `interval` seconds. A texture goes on the second sweep after its last use.
    void enableAutoreleaseTextures(float interval);
    void disableAutoreleaseTextures();
    void onTimeOut(int gid, int count) override;
    /// One sweep without second chances.
    void forceReleaseTextures();

    /// Forgets every sheet and stops the sweeps; frames stay registered and textures loaded.
    void clear() override;

    bool getAntiAliasTexture() const { return m_antiAliasTexture; }
    void setAntiAliasTexture(bool isOn) { m_antiAliasTexture = isOn; }
    bool getUsePVR() const { return m_usePVR; }
    void setUsePVR(bool isOn) { m_usePVR = isOn; }

private:
    ZPListInfo* findSheet(std::string_view plist) const;
    void sweep(bool isForced);

    bool m_antiAliasTexture = true;
    bool m_usePVR = false;
    std::vector<engine::Ref<ZSpriteFrame>> m_autoManagedFrames;
    engine::StringMap<engine::Ref<ZPListInfo>> m_plistInfos;
    engine::Ref<ZTimer> m_releaseTimer;
};

} // namespace zolta
