/*
 * Draws a player's head and name into the layout it is given. The overload for a `ZPlayer` takes
 * the icon id and the name from the player and goes through the other one, so both draw alike.
 */
#include "game/battle/cards/ZPlayerAvatar.h"

#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/ui/Pictures.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZPlayerAvatar> kRegistered;

} // namespace

ZPlayerAvatar::ZPlayerAvatar(std::string_view layout) {
    bindPicture(*this, "m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    load(layout);
}

void ZPlayerAvatar::setPlayerInfo(int iconId, std::string_view name, bool inBackground) {
    showHead(m_pIcon, iconId, inBackground);
    m_pName->setString(name);
}

void ZPlayerAvatar::setPlayerInfo(const ZPlayer& player, bool inBackground) {
    setPlayerInfo(player.getIconID(), player.getName(), inBackground);
}

} // namespace game
