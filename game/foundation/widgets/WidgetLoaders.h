/// The layout loaders of the game's widgets.
#pragma once

#include "game/foundation/widgets/ZDockPanel.h"
#include "game/foundation/widgets/ZEditField.h"
#include "game/foundation/widgets/ZRichButton.h"
#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "game/foundation/widgets/ZTransformNode.h"
#include "platform/layout/ControlLoaders.h"

namespace game {

using ZRichSpriteLoader = LoaderOf<ZRichSprite, SpriteLoader>;
using ZProgressTimerLoader = ProgressTimerLoader;
using ZTransformNodeLoader = LoaderOf<ZTransformNode, LayerLoader>;
using ZDockPanelLoader = LoaderOf<ZDockPanel>;

/// Adds stroke and shadow.
class ZRichLabelTTF2Loader : public LoaderOf<ZRichLabelTTF2, LabelLoader> {
public:
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

/// Stroke and shadow go to the button's title.
class ZRichButtonLoader : public LoaderOf<ZRichButton, ButtonLoader> {
public:
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

/// The layout's text is the placeholder.
class ZEditFieldLoader : public LoaderOf<ZEditField, LabelLoader> {
public:
    bool applyProperty(Node& node, const LayoutProperty& property, const LoadContext& context) override;
};

} // namespace game
