/// The button of every layout: it has a rich label, stretches its frames as a whole, and can turn gray.
#pragma once

#include "game/foundation/widgets/ZGrayObject.h"
#include "platform/controls/Button.h"

namespace zolta {
class ZRichLabelTTF;
}

namespace game {

/// Without a preferred size it is as large as its background, whatever the title.
class ZRichButton : public Button, public ZGrayObject {
public:
    explicit ZRichButton(Ref<Node> background = nullptr);
    ZRichButton(std::string_view title, std::string_view fontName, float fontSize);

    /// The current title, or null if that is no rich label.
    ZRichLabelTTF* getRichLabel() const;

    void setTitleTTFForState(std::string_view fontName, ControlState state) override;
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state) override;

    /// Inside a scroll view that takes touches, a touch that travelled far was a scroll and sends nothing.
    void touchEnded(const Touch& touch) override;

protected:
    Size measureContent(const Node& title, const Node& background) const override;
};

} // namespace game
