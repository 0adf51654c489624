#pragma once
// The game's command line.
//
//   blaster-arcade [--scene NAME] [--host none|record|auto|desktop] [--data-dir DIR] [--seed N]
//                  [--size WxH] [--no-fill] [--fps N] [--screenshot FILE.png --at SECONDS]
//                  [--script FILE] [--trace FILE] [--seconds S]
//                  [--jigsaw-picture N] [--jigsaw-size N] [--jigsaw-rotation] [--banner-server URL]...
//   blaster-arcade --headless [--scene NAME] [--script FILE] [--trace FILE] [--seconds S] ...
// --at needs --screenshot; --screenshot and --fps need a window.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string scene;         // empty: the first scene of the build
    std::string script;
    std::string trace;
    std::optional<double> seconds;
    uint64_t seed = 1;
    std::string dataDir;       // empty: the default data folder
    std::string host;          // empty: desktop in a window, none headless
    bool noFill = false;       // the phone hosts (auto, desktop) have no rewarded videos to show
    int width = 0, height = 0; // 0: the default for the orientation
    int fps = 0;               // frames a second in a window; 0: the display's (vsync), else 60
    std::string screenshot;
    double screenshotAt = 1.0; // seconds of game time
    // Given any of these, the jigsaw scene opens straight into a puzzle of this picture and size.
    int jigsawPicture = 0;
    int jigsawSize = 4;        // pieces along a side
    bool jigsawRotation = false;
    bool jigsawGiven = false;  // any of the three: the jigsaw skips its menu for that puzzle
    // Base addresses of the promotion banners, in place of the build's; empty: the build's.
    std::vector<std::string> bannerServers;
};

const char* usageText();

// The parsed line, or the message that says what is wrong with it.
std::variant<CommandLine, std::string> parseCommandLine(const std::vector<std::string>& args);

}  // namespace app
