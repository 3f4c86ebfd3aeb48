/// What the source cache remembers of a loaded sprite sheet.
#pragma once

#include "Classes/resources/ZSpriteFrame.h"
#include "platform/core/String.h"

#include <vector>

namespace zolta {

class ZPListInfo : public engine::Object {
public:
    static ZPListInfo* create() { return engine::create<ZPListInfo>(); }

    /// Null when the sheet could not be read.
    engine::String* getTextureFile() const { return m_textureFile; }
    void setTextureFile(engine::String* file) { m_textureFile = file; }

    /// In the order in which they were made.
    const std::vector<engine::Ref<ZSpriteFrame>>& getSpriteFrames() const { return m_spriteFrames; }
    void setSpriteFrames(std::vector<engine::Ref<ZSpriteFrame>> frames) { m_spriteFrames = std::move(frames); }

    /// The texture that the first frame holds now; loads nothing.
    engine::Texture* getTexture() const {
        return m_spriteFrames.empty() ? nullptr : m_spriteFrames.front()->getTextureEx();
    }

private:
    engine::Ref<engine::String> m_textureFile;
    std::vector<engine::Ref<ZSpriteFrame>> m_spriteFrames;
};

} // namespace zolta
