/// How the owner of the GL surface drives the library. All of it runs on the thread whose context is current,
/// which thereby is the main thread. Before the first surface, everything but `surfaceCreated` does nothing.
#pragma once

#include "Classes/app/ZApplication.h"

namespace zolta::renderer {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Android's key codes.
enum class Key { Back = 4, Menu = 82 };

/// Lets a test have a game of its own launched in place of the library's.
void setGame(ZApplication::DelegateFactory factory);

/// The first surface launches the game; a later one means that the context was lost, and rebuilds what was in it.
void surfaceCreated(int width, int height);
/// False once the game has ended, or when it could not be launched.
bool drawFrame();
/// The seconds that the game wants between two frames.
double getFrameInterval();

/// In pixels from the surface's top left corner.
void touch(TouchPhase phase, int finger, float x, float y);
void keyPressed(Key key);

void pause();
/// Does nothing unless paused: a platform resumes at start too, which the game would take for a long absence.
void resume();

} // namespace zolta::renderer
