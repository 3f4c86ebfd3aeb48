/// The sound ids, which stand with the other resources so that every floor can name them.
#pragma once

#include "game/foundation/resources/Sounds.h"
