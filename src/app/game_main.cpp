/*
 * Parses the arguments, answers a bad line, --version or --help itself, and otherwise hands the
 * parsed line to the headless or the windowed runner, whose result becomes the exit code.
 */
#include "app/game_main.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/bot_runner.h"
#include "app/command_line.h"
#include "app/windowed_runner.h"

namespace app {

int runGame(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = parseCommandLine(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "blaster-arcade: " << *error << "\n" << usageText();
        return exit_code::malformed;
    }
    const CommandLine& cl = std::get<CommandLine>(parsed);
    // With both --version and --help given, only the version is printed.
    if (cl.version) {
        std::cout << "blaster-arcade " << BLASTER_VERSION << "\n";
        return exit_code::ok;
    }
    if (cl.help) {
        std::cout << usageText();
        return exit_code::ok;
    }
    return cl.headless ? runHeadless(cl) : runWindowed(cl);
}

}  // namespace app
