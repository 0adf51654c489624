#pragma once
// The game in a window: SDL input, OpenGL drawing, OpenAL sound, the real clock. Saves the
// player's settings when the window closes.
#include "app/command_line.h"

namespace app {

int runWindowed(const CommandLine& commandLine);

}  // namespace app
