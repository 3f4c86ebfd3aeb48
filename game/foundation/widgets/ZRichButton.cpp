/*
 * A button with ZRichLabelTTF titles, whose sprite frames become ZRichSprite backgrounds. Its size
 * does not depend on the title, and a touch that turned into scrolling does not end as an ordinary
 * touch on the button.
 */
#include "game/foundation/widgets/ZRichButton.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/controls/ScrollView.h"
#include "platform/scene/Director.h"

namespace game {
namespace {

/// Times the content scale factor.
constexpr float kScrollDistance = 15;
constexpr float kTitleFontSize = 12;

} // namespace

ZRichButton::ZRichButton(Ref<Node> background) : Button(make<ZRichLabelTTF>(), std::move(background)) {}

ZRichButton::ZRichButton(std::string_view title, std::string_view fontName, float fontSize) : ZRichButton() {
    setTitleLabelForState(make<ZRichLabelTTF>(title, fontName, fontSize), ControlState::Normal);
    setTitleForState(title, ControlState::Normal);
}

// Null when the current title label is of another kind, so callers have to check.
ZRichLabelTTF* ZRichButton::getRichLabel() const {
    return dynamic_cast<ZRichLabelTTF*>(getTitleLabel());
}

void ZRichButton::setTitleTTFForState(std::string_view fontName, ControlState state) {
    // A font change builds a new label from the state's present title, at kTitleFontSize whatever
    // size the old label had.
    setTitleLabelForState(make<ZRichLabelTTF>(getTitleForState(state), fontName, kTitleFontSize), state);
}

void ZRichButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state) {
    if (frame) {
        setBackgroundSpriteForState(make<ZRichSprite>(frame), state);
    }
}

Size ZRichButton::measureContent(const Node&, const Node& background) const {
    // The preferred size wins once it differs from the default Size; until then the background's
    // size is used.
    return getPreferredSize() == Size{} ? background.getContentSize() : getPreferredSize();
}

void ZRichButton::touchEnded(const Touch& touch) {
    const auto* view = findAncestor<ScrollView>();
    const float way = (touch.location - touch.startLocation).length();
    // At a content scale of 2 the limit is 30. The way is the straight line from the start to the
    // end of the touch, so a finger that wanders off and returns still reaches Button::touchEnded.
    // Outside a scroll view that takes touches, the distance does not matter.
    if (view && view->isTouchEnabled() && way >= kScrollDistance * director().getContentScale()) {
        letGo();
    } else {
        Button::touchEnded(touch);
    }
}

} // namespace game
