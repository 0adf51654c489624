#include "app/game_main.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/bot_runner.h"
#include "app/command_line.h"

namespace app {

int runGame(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = parseCommandLine(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "blaster-arcade: " << *error << "\n" << usageText();
        return exit_code::malformed;
    }
    const CommandLine& cl = std::get<CommandLine>(parsed);
    if (cl.help) {
        std::cout << usageText();
        return exit_code::ok;
    }
    if (cl.headless) return runHeadless(cl);
    // The window comes with the drawing layer; until then the game runs headless.
    std::cerr << "blaster-arcade: no window in this build yet; running headless\n";
    return runHeadless(cl);
}

}  // namespace app
