#include "game/foundation/widgets/ZEditField.h"

#include "platform/actions/Actions.h"
#include "platform/controls/Reach.h"
#include "platform/scene/Director.h"

namespace game {
namespace {

constexpr int kTouchPriority = -2;
constexpr float kFontSize = 24;
constexpr Size kDimensions{200, 200};
/// Where the field stands while the keyboard is up, as a share of the window's height.
constexpr double kRaisedHeight = 0.6;
constexpr float kSlideSeconds = 0.2F;
constexpr int kSlideTag = 0x5C1D;

/// Takes the place of a slide under way, as when the keyboard passes from one field to another.
void slide(Scene& scene, Point to) {
    scene.stopActionByTag(kSlideTag);
    scene.runTaggedAction(kSlideTag, act::moveTo(kSlideSeconds, to));
}

} // namespace

ZEditField::ZEditField() : TextField({}, {}, kFontSize) {
    setDimensions(kDimensions);
    setDelegate(this);
}

bool ZEditField::isTouchInside(const Touch& touch) const {
    return getBoundingBox().contains(getParent() ? getParent()->toLocal(touch.location) : touch.location);
}

void ZEditField::onEnter() {
    TextField::onEnter();
    touches().addDelegate(this, kTouchPriority);
}

void ZEditField::onExit() {
    touches().removeDelegate(this);
    TextField::onExit();
}

bool ZEditField::touchBegan(const Touch& touch) {
    return isTouchInside(touch) && isReachable(*this, touch.location);
}

void ZEditField::touchEnded(const Touch& touch) {
    if (isTouchInside(touch)) {
        attachWithIME();
    } else {
        detachWithIME();
    }
}

bool ZEditField::onTextFieldAttachWithIME(TextField*) {
    if (auto* scene = findAncestor<Scene>()) {
        const double rise = std::trunc(kRaisedHeight * director().getWindowSize().height - toWorld({}).y);
        slide(*scene, scene->getPosition() + Point{0, static_cast<float>(rise)});
    }
    return false;
}

bool ZEditField::onTextFieldDetachWithIME(TextField*) {
    if (auto* scene = findAncestor<Scene>()) {
        slide(*scene, {});
    }
    return false;
}

} // namespace game
