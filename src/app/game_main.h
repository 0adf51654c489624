#pragma once
namespace app {
// The whole game from the command line; returns the process exit code.
int runGame(int argc, char** argv);
}  // namespace app
