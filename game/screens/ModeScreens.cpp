#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {

std::string getLadderRankText(int, int) {
    notAvailable("The ladder");
    return {};
}

} // namespace game::screens
