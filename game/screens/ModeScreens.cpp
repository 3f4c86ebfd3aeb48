/*
 * Presents the ghost meeting first and then hands it the ghost.
 */
#include "game/foundation/Screens.h"
#include "game/modes/ghost/ZGhostMeetWindow.h"

namespace game::screens {

void openGhostMeet(Object* ghost) {
    present<ZGhostMeetWindow>()->initWithData(ghost);
}

} // namespace game::screens
