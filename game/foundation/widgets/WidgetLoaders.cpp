/*
 * Applies layout properties to the game's text widgets. Each loader tries what its widget treats
 * in its own way and leaves the rest to the base loader; the result tells whether the property was
 * taken. applyEffect serves both the label and the button's title.
 */
#include "game/foundation/widgets/WidgetLoaders.h"

#include "game/foundation/text/ZFontManager.h"

namespace game {
namespace {

/// False for a property that is not one of stroke or shadow. `label` is `node` or its title.
bool applyEffect(Node& node, ZRichLabelTTF& label, const LayoutProperty& property) {
    // The setters take a whole stroke or shadow, but a layout brings one property at a time. The
    // present values are therefore read first and the untouched parts handed back, so the
    // properties may come in any order: a colour set after a size of 2 keeps the 2.
    const ZRichLabelTTF::Stroke stroke = label.getStroke();
    const ZRichLabelTTF::Shadow shadow = label.getShadow();
    switch (property.id) {
    case PropertyId::StrokeColor:
        // The alpha of the ARGB value becomes the opacity, which the label holds apart from the
        // colour.
        label.setStroke(property.asArgb().color(), stroke.size, property.asArgb().a);
        return true;
    case PropertyId::StrokeSize:
        ZFontManager::replaceFont(&node);
        // The size is read as a point, of which only x counts.
        label.setStroke(stroke.color, property.textAsPoint().x, stroke.opacity);
        return true;
    case PropertyId::ShadowColor:
        label.setShadow(property.asArgb().color(), shadow.offset, property.asArgb().a);
        return true;
    case PropertyId::ShadowOffset:
        ZFontManager::replaceFont(&node);
        label.setShadow(shadow.color, property.textAsPoint(), shadow.opacity);
        return true;
    default:
        return false;
    }
}

} // namespace

bool ZRichLabelTTF2Loader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    return applyEffect(node, static_cast<ZRichLabelTTF2&>(node), property) ||
           LabelLoader::applyProperty(node, property, context);
}

bool ZRichButtonLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    ZRichLabelTTF* title = static_cast<ZRichButton&>(node).getRichLabel();
    // The title is null when the button's label is not a ZRichLabelTTF; stroke and shadow then go
    // to ButtonLoader like any other property.
    return (title && applyEffect(node, *title, property)) || ButtonLoader::applyProperty(node, property, context);
}

bool ZEditFieldLoader::applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) {
    if (property.id != PropertyId::String) {
        return LabelLoader::applyProperty(node, property, context);
    }
    static_cast<ZEditField&>(node).setPlaceholder(property.text);
    return true;
}

} // namespace game
