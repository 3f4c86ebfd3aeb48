#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

void openGhostMeet(Object*) {
    notAvailable("The ghost meeting");
}

} // namespace game::screens
