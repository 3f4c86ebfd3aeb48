/// Textures by the full path of their file, each held once. Main thread only.
#pragma once

#include "platform/core/StringMap.h"
#include "platform/render/Texture.h"

namespace engine {

class TextureCache {
public:
    /// The name of the built-in 2 x 2 white texture. It reads as a full path, so resolvers pass it through.
    static constexpr std::string_view kWhiteKey = "/built-in/white";

    TextureCache();

    /// Finds or loads; null, and one log line, when the picture cannot be had.
    Texture* load(std::string_view name);
    /// Never loads.
    Texture* find(std::string_view name) const;
    /// Stores a texture under a name, in place of what was there.
    void add(std::string_view name, Texture* texture);

    void remove(std::string_view name);
    void remove(const Texture* texture);
    /// Drops the textures that nothing else holds.
    void removeUnused();
    void clear() { m_textures.clear(); }

    /// Is never dropped.
    Texture* getWhite();

private:
    StringMap<Ref<Texture>> m_textures;
    Ref<Texture> m_white;
};

TextureCache& textureCache();

} // namespace engine
