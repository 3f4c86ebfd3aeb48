#include "game/foundation/Screens.h"
#include "game/screens/NotAvailable.h"

namespace game::screens {} // namespace game::screens
