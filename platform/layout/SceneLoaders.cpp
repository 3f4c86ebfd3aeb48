/*
 * Makes layers, sprites, nine-slices and progress timers and applies the properties special to
 * them. Each `applyProperty` handles its own ids and passes the others to its base, down to
 * `NodeLoader`, whose false marks an unknown one. Order matters here: a blend looks at the
 * texture, and a size at the content size, that the node has at that moment.
 */
#include "platform/layout/SceneLoaders.h"

#include "platform/layout/LayoutReader.h"
#include "platform/render/ColorLayer.h"
#include "platform/render/NineSlice.h"
#include "platform/render/ProgressTimer.h"

namespace engine {
namespace {

/// `texture` is the one that the node shows, if any.
bool applyBlend(Blendable& target, std::string_view mode, Texture* texture) {
    // Names must match exactly. Any other leaves the blending unchanged, and the false is reported
    // as an unknown property.
    if (mode == "add") {
        // Premultiplied colour already contains its alpha. At alpha 128 a channel of 200 is stored
        // as 100, and `SrcAlpha` would bring it down again to 50.
        const bool premultiplied = texture && texture->isPremultiplied();
        target.setBlendFunc({premultiplied ? BlendFactor::One : BlendFactor::SrcAlpha, BlendFactor::One});
    } else if (mode == "multiply") {
        // A clear premultiplied pixel has colour 0 and alpha 0, so the background is kept: 0 plus
        // the background times 1.
        target.setBlendFunc({BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha});
    } else if (mode == "screen") {
        target.setBlendFunc({BlendFactor::One, BlendFactor::OneMinusSrcColor});
    } else if (mode == "erase") {
        // Adds no colour of its own and only fades what lies beneath by the source's alpha.
        target.setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    } else {
        return false;
    }
    return true;
}

bool applyFlipOrBlend(Sprite& sprite, const LayoutProperty& property) {
    if (property.id == PropertyId::BlendFunc) {
        return applyBlend(sprite, property.text, sprite.getTexture());
    }
    // Reached for `Flip` only, as both callers send just the two ids here.
    sprite.setFlippedX(property.asFlag(0));
    sprite.setFlippedY(property.asFlag(1));
    return true;
}

void scaleToSize(Node& node, Size size) {
    const Size own = node.getContentSize();
    // A node without a size of its own takes the given one, which also avoids dividing by zero.
    if (own.isEmpty()) {
        node.setContentSize(size);
    } else {
        // Multiplies the present scale, so one applied earlier stays as a factor. A 200x100
        // picture at scale 1 that is to fill 100x100 ends at 0.5 by 1.
        node.setScale(node.getScaleX() * size.width / own.width, node.getScaleY() * size.height / own.height);
    }
}

} // namespace

Ref<Node> LayerLoader::createNode(const LoadContext&) {
    return make<Layer>();
}

bool LayerLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    if (property.id != PropertyId::TouchEnabled) {
        return NodeLoader::applyProperty(node, property, context);
    }
    // The reference cast throws for a node that is not a `Layer`, so a derived loader has to
    // create one or a subclass.
    dynamic_cast<Layer&>(node).setTouchEnabled(property.asFlag());
    return true;
}

Ref<Node> ColorLayerLoader::createNode(const LoadContext&) {
    return make<ColorLayer>();
}

bool ColorLayerLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    if (property.id == PropertyId::BlendFunc) {
        // There is no texture to ask, so "add" uses `SrcAlpha` here.
        return applyBlend(dynamic_cast<Blendable&>(node), property.text, nullptr);
    }
    return LayerLoader::applyProperty(node, property, context);
}

Ref<Node> SpriteLoader::createNode(const LoadContext&) {
    return make<Sprite>();
}

bool SpriteLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    auto& sprite = dynamic_cast<Sprite&>(node);
    switch (property.id) {
    case PropertyId::DisplayFrame:
        sprite.setFrame(context.reader.findFrame(property.text));
        return true;
    case PropertyId::Size:
        scaleToSize(sprite, property.asSize(context.parentSize));
        return true;
    case PropertyId::Flip:
    case PropertyId::BlendFunc:
        return applyFlipOrBlend(sprite, property);
    default:
        return NodeLoader::applyProperty(node, property, context);
    }
}

Ref<Node> NineSliceLoader::createNode(const LoadContext&) {
    return make<NineSlice>();
}

bool NineSliceLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    auto& slice = dynamic_cast<NineSlice&>(node);
    switch (property.id) {
    case PropertyId::DisplayFrame:
        slice.setFrame(context.reader.findFrame(property.text));
        return true;
    case PropertyId::Insets:
        slice.setInsets({property.numbers[0], property.numbers[1], property.numbers[2], property.numbers[3]});
        return true;
    default:
        // Size is left to the base, which sets the content size instead of a scale as for sprites.
        return NodeLoader::applyProperty(node, property, context);
    }
}

Ref<Node> ProgressTimerLoader::createNode(const LoadContext&) {
    return make<ProgressTimer>();
}

bool ProgressTimerLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    auto& timer = dynamic_cast<ProgressTimer&>(node);
    switch (property.id) {
    case PropertyId::DisplayFrame:
        // Puts a new sprite in place, so flip and blend have to follow it to act on the one shown.
        // The temporary reference keeps the frame alive until the sprite is made.
        timer.setSprite(make<Sprite>(context.reader.findFrame(property.text).get()));
        timer.setBar({0, 0.5F}, {1, 0});
        return true;
    case PropertyId::Size:
        scaleToSize(timer, property.asSize(context.parentSize));
        return true;
    case PropertyId::Value:
        timer.setPercentage(property.asNumber());
        return true;
    case PropertyId::Flip:
    case PropertyId::BlendFunc:
        // Without a sprite the result is false, and the property is reported as one the class does
        // not have.
        return timer.getSprite() && applyFlipOrBlend(*timer.getSprite(), property);
    default:
        return NodeLoader::applyProperty(node, property, context);
    }
}

} // namespace engine
