/*
 * Puts a line of text on a node, lets it climb while it fades, and takes the node off its parent
 * once the fade is over, so callers need not remove it.
 */
#include "game/foundation/dialogs/ZMessageTip.h"

#include "game/foundation/widgets/ZRichLabelTTF2.h"
#include "game/foundation/window/ZRootScene.h"
#include "platform/actions/Actions.h"

namespace game {

ZMessageTip::ZMessageTip(std::string_view text) {
    const auto label = make<ZRichLabelTTF2>(text, "Arail-BoldMT", 12);
    label->setStroke(colors::kBlack, 0.5F, 255);
    addChild(label);
    // The wait of 0.5 and the fade of 0.3 seconds add up to the 0.8 of the rise, so both end
    // together.
    label->runAction(
        act::parallel(act::moveBy(0.8F, {0, 50}),
                      act::sequence(act::delay(0.5F), act::fadeOut(0.3F), act::call([this] { removeFromParent(); }))));
}

ZMessageTip* ZMessageTip::show(std::string_view text, Node* parent) {
    const auto tip = make<ZMessageTip>(text);
    if (!parent) {
        parent = ZRootScene::current()->getTopLayer();
        tip->setPosition(parent->toLocal(ZRootScene::current()->getContentSize().center()));
    }
    parent->addChild(tip);
    return tip;
}

} // namespace game
