#pragma once
// The headless bot: the game without a window or sound, at a fixed 60 frames a second of game
// time, as fast as the machine goes, driven by a script (see bot_script.h).
//
// Exit codes: 0 at the end of the script or of --seconds; 2 for a malformed command line, script
// or unknown scene; 3 for a failed expectation (its line and what differed are printed).
// At the end nothing is flushed for the game: what it did not flush is lost, as on a phone that
// is killed.
#include "app/command_line.h"

namespace app {

namespace exit_code {
constexpr int ok = 0;
constexpr int malformed = 2;
constexpr int expectationFailed = 3;
}  // namespace exit_code

int runHeadless(const CommandLine& commandLine);

}  // namespace app
