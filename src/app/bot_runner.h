#pragma once
// The headless bot: the game without a window or sound, at a fixed 60 frames a second of game
// time, as fast as the machine goes, driven by a script (see bot_script.h).
//
// Exit codes: 0 at the end of the script or of --seconds; 2 for a malformed command line, script
// or unknown scene; 3 for a failed expectation (its line and what differed are printed).
// At the end nothing is flushed for the game: what it did not flush is lost, as on a phone that
// is killed.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/bot_script.h"
#include "app/command_line.h"

namespace app {

namespace exit_code {
constexpr int ok = 0;
constexpr int malformed = 2;
constexpr int expectationFailed = 3;
}  // namespace exit_code

class Harness;

// Takes a picture of the next drawn frame into a PNG file (only where something is drawn).
using Screenshot = std::function<void(const std::string& path)>;

int runHeadless(const CommandLine& commandLine);

// The script, checked; nothing (and the reason on stderr) when it is missing or malformed.
std::optional<std::vector<BotCommand>> loadBotScript(const std::string& path);
// Runs the commands (or, with none, `seconds` of game time, 10 by default) on the harness's App,
// whose first scene has started. Returns the exit code.
int runBotScript(Harness& harness, const std::vector<BotCommand>& commands, std::optional<double> seconds,
                 const Screenshot& screenshot);

}  // namespace app
