/*
 * Gathers sprites of the atlas's texture into runs and draws a run in one call, ending it at a
 * child that must draw itself. An atlas that is swapped in first takes over texture and capacity;
 * null changes nothing.
 */
#include "platform/render/SpriteBatchNode.h"

#include "platform/render/Sprite.h"

namespace engine {

void SpriteBatchNode::setTextureAtlas(Ref<TextureAtlas> atlas) {
    if (atlas) {
        atlas->setTexture(m_atlas->getTexture());
        atlas->resizeCapacity(m_atlas->getCapacity());
        m_atlas = std::move(atlas);
    }
}

void SpriteBatchNode::visit(const Affine& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const Affine toWorld = nodeToParentTransform().then(parentToWorld);
    const Material material = m_atlas->getMaterial();
    m_atlas->removeAllQuads();
    for (int index = 0; index < getChildCount(); ++index) {
        const Ref<Node> child = childAt(index);
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        // Drawing what is gathered before the child keeps the order: sprites A and B, a label and
        // sprite C give three draws, A with B, the label, then C.
        if (!sprite || sprite->getTexture() != getTexture() || sprite->getChildCount() > 0) {
            m_atlas->drawQuads(toWorld);
            m_atlas->removeAllQuads();
            child->visit(toWorld);
        } else if (sprite->isVisible()) {
            m_atlas->updateQuad(sprite->getQuad(material).transformed(sprite->nodeToParentTransform()),
                                m_atlas->getTotalQuads());
        }
    }
    m_atlas->drawQuads(toWorld);
}

} // namespace engine
