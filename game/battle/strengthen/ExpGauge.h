/// The level, the experience text and the two bars of something that is being strengthened, and its level-up show.
#pragma once

#include "game/foundation/widgets/ZProgressTimer.h"

#include <functional>

namespace engine {
class Label;
class LayoutOwner;
} // namespace engine
namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class ZUserObject;

struct ExpGauge {
    void bind(LayoutOwner& owner);
    /// Call once the layout is read.
    void outlineText();

    /// The texts and the present bar.
    void show(const ZUserObject& object);
    /// The texts and the previewed bar. When a level is gained, the present bar would mislead and is hidden.
    void showPreview(const ZUserObject& preview, bool gainsLevel);
    void dropPreview();

    Label* level = nullptr;
    ZRichLabelTTF* exp = nullptr;
    ProgressTimer* presentBar = nullptr;
    ProgressTimer* previewBar = nullptr;
};

std::string levelText(int level);

/// For a bar: fills it once for each level gained, reporting that level, then up to `percentage`, and rests.
Ref<Action> fillThroughLevels(int from, int to, float percentage, const std::function<void(int level)>& onLevel);
/// A flash and a rising caption in `stage`, at the bar's top right corner.
void celebrateLevel(Node& stage, const Node& bar, int level);

} // namespace game
