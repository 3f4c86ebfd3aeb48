/// Loads the configuration tables.
#pragma once

namespace game {

/// Rebuilds every table from its file. A file that is missing or damaged costs only its own table.
void loadConfig();

} // namespace game
