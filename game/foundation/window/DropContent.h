/// How a window with many or large pictures gives them back when it goes.
#pragma once

namespace game {

class ZWindow;

/// For a destructor: lets go of all the window's nodes, then drops the textures that nothing uses any more.
void dropContent(ZWindow& window);

} // namespace game
