/*
 * Puts a translucent sprite over one node and lets an action chain carry it to another and then
 * delete it, so the caller keeps no handle.
 */
#include "game/guild/ui/FlyingIcon.h"

#include "game/foundation/ui/Pictures.h"
#include "platform/actions/Actions.h"
#include "platform/render/Sprite.h"

namespace game::guild {
namespace {

constexpr std::uint8_t kOpacity = 204;
constexpr float kEaseRate = 0.5F;

} // namespace

void flyIcon(Node& root, const Node& from, const Node& to, const Flight& flight) {
    Ref<Sprite> icon = make<Sprite>();
    showFrame(*icon, flight.frame);
    icon->setOpacity(kOpacity);
    icon->setScale(flight.fromScale);
    // Both anchors are converted into root's space, since the sprite becomes root's child.
    icon->setPosition(root.toLocal(from.getWorldAnchor()));
    const Point end = root.toLocal(to.getWorldAnchor());
    icon->runAction(act::sequence(
        act::easeIn(act::parallel(act::moveTo(flight.seconds, end), act::scaleTo(flight.seconds, flight.toScale)),
                    kEaseRate),
        act::removeSelf()));
    root.addChild(icon);
}

} // namespace game::guild
