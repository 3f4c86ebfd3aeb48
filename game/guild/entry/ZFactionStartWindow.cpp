/*
 * Asks, once it is on show, whether the player belongs to a guild, and replaces itself with the
 * window that fits the answer. The constructor ties the Enter reply to notifyFactionMsg before
 * onPresented posts the request, so the reply has a handler from the start.
 */
#include "game/guild/entry/ZFactionStartWindow.h"

#include "game/foundation/Openers.h"
#include "game/foundation/window/ZRootScene.h"
#include "game/guild/GuildActions.h"
#include "game/guild/GuildScreens.h"
#include "game/guild/entry/ZFactionJoinOrCreateWindow.h"
#include "game/guild/hub/ZFactionMainWindow.h"
#include "game/guild/model/ZFactionHelper.h"

namespace game {
namespace {

const Registered<ZFactionStartWindow> kRegistered;
const screens::Opens<ZFactionStartWindow> kOpens(screens::Guild);

} // namespace

ZFactionStartWindow::ZFactionStartWindow(std::string_view layout) {
    load(layout);
    onSuccess(GuildAction::Enter, &ZFactionStartWindow::notifyFactionMsg);
}

void ZFactionStartWindow::onPresented() {
    post(GuildAction::Enter);
}

// The donation data goes to ZFactionHelper and not to this window, so it is read even when the
// player has already left. The founding price is set before the joining window takes over the root
// layer.
void ZFactionStartWindow::notifyFactionMsg(DataView reply) {
    ZFactionHelper::ParseKeyDonateInfo(reply["Donate"]);
    // A reply that comes after the player has left takes the place of nothing: a replacement would drop the city.
    if (!scene() || scene()->getCurrentWindow() != this) {
        return;
    }
    Ref<ZWindow> next;
    if (reply["InClan"].asInt() != 0) {
        next = build<ZFactionMainWindow>();
    } else {
        Ref<ZFactionJoinOrCreateWindow> joining = build<ZFactionJoinOrCreateWindow>();
        joining->setCreateGold(reply["ClanGold"].asInt());
        next = joining;
    }
    autorelease(next)->replaceRootLayer(Fade::No);
}

} // namespace game
