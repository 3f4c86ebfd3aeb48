/// The two functions that the game defines, and through which the library's entries reach it.
#pragma once

namespace zolta {

class ZGameDelegate;

/// The game's one delegate, made by the first call. Never null.
ZGameDelegate* requestGameDelegate();
/// The code of the screen orientation that the game wants, as the Java side understands it.
int requestScreenOrientation();

} // namespace zolta
