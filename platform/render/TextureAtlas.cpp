#include "platform/render/TextureAtlas.h"

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace engine {

TextureAtlas::TextureAtlas(Texture* texture, std::size_t capacity) : m_texture(texture) {
    resizeCapacity(capacity);
}

void TextureAtlas::updateQuad(const Quad& quad, std::size_t index) {
    if (index < m_quads.size()) {
        m_quads[index] = quad;
    } else if (ENGINE_CHECK(index == m_quads.size(), "A quad would leave a gap in its atlas")) {
        m_quads.push_back(quad);
        m_capacity = std::max(m_capacity, m_quads.size());
    }
}

/// Nothing is reserved: a pooled atlas that is sized generously and filled sparingly would spread the quads of a frame
/// over many pages, one for each atlas.
void TextureAtlas::resizeCapacity(std::size_t capacity) {
    m_capacity = capacity;
    m_quads.resize(std::min(m_quads.size(), capacity));
}

void TextureAtlas::drawNumberOfQuads(std::size_t count, std::size_t start, const Affine& toWorld) {
    if (start < m_quads.size()) {
        renderer().drawQuads(getMaterial(), getQuads().subspan(start, std::min(count, m_quads.size() - start)),
                             toWorld);
    }
}

} // namespace engine
