/*
 * Turns the program's arguments into a CommandLine, or into a message about the first thing wrong
 * with them. Plain switches are handled first; any other option must be in a table of names that
 * take a value, and that value is then parsed and range-checked by its own branch. Rules between
 * options are tested after the loop, so the order in which options are given does not matter to
 * them. Nothing is opened or started here, and --help and --version merely set a flag for the
 * caller.
 */
#include "app/command_line.h"

#include "runtime/core/web_client.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <string>

namespace app {
namespace {

// A count, while the pictures are numbered from 0, so 31 is the highest that --jigsaw-picture
// accepts.
constexpr int jigsawPictures = 32;
constexpr int jigsawSmallest = 3;  // pieces along a side
constexpr int jigsawLargest = 15;

// The whole text must be a finite number of at least 0, so "5s", "-1" and "inf" are refused, while
// 0 is accepted.
std::optional<double> parseSeconds(const std::string& s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

}  // namespace

// The ranges and defaults are written out by hand here. Changing a limit such as jigsawLargest, or
// an option's name, means changing this text too.
const char* usageText() {
    return "usage: blaster-arcade [options]\n"
           "  --scene NAME          start in this scene (default: the loading scene)\n"
           "  --host KIND           none | record | auto | desktop (default: desktop in a window, none headless)\n"
           "  --no-fill             the auto and desktop hosts have no rewarded videos to offer\n"
           "  --data-dir DIR        where the saved settings live (default: $XDG_DATA_HOME/blaster-arcade)\n"
           "  --seed N              seed of the random numbers\n"
           "  --size WxH            the phone's screen in pixels, either way round (turned as the scene wants)\n"
           "  --fps N               frames a second in a window (default: the display's, or 60 without vsync)\n"
           "  --screenshot FILE     save a PNG of the screen at --at SECONDS of game time, then quit\n"
           "  --at SECONDS          when --screenshot is taken (default 1)\n"
           "  --jigsaw-picture N    the jigsaw's picture, 0 to 31 (default 0)\n"
           "  --jigsaw-size N       pieces along a side of the jigsaw, 3 to 15 (default 4)\n"
           "  --jigsaw-rotation     the jigsaw's pieces start turned and turn when tapped\n"
           "  --banner-server URL   fetch the promotion banners from this http(s) base address instead of\n"
           "                        the build's (repeatable: one is drawn at random per scene)\n"
           "  --version             print the game's version and stop\n"
           "  --headless            no window or sound, 60 frames a second of game time, as fast as it goes\n"
           "  --script FILE         bot script to run; in a window the bot draws every frame\n"
           "  --trace FILE          JSON-lines trace of what happened\n"
           "  --seconds S           stop after S seconds of game time (headless default: 10 without a script)\n";
}

// Expects the arguments without the program's own name, which would be refused as an unknown
// option. When an option is given twice the later value wins, except for --banner-server, whose
// addresses add up.
std::variant<CommandLine, std::string> parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    // Remembers that --at was written, which its stored value cannot show because the time has a
    // default.
    bool atGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            cl.headless = true;
            continue;
        }
        if (a == "--jigsaw-rotation") {
            cl.jigsawRotation = true;
            cl.jigsawGiven = true;
            continue;
        }
        if (a == "--no-fill") {
            cl.noFill = true;
            continue;
        }
        if (a == "--version") {
            cl.version = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            cl.help = true;
            continue;
        }
        // The table tells an unknown option from one whose value is missing. A name added here
        // also needs a branch below, or its value would be accepted and ignored.
        static const char* const valued[] = {"--scene", "--script", "--trace", "--data-dir", "--host",
                                             "--screenshot", "--seconds", "--at", "--seed", "--size",
                                             "--jigsaw-picture", "--jigsaw-size", "--fps", "--banner-server"};
        if (std::find(std::begin(valued), std::end(valued), a) == std::end(valued)) return "unknown option '" + a + "'";
        // An empty value counts as missing, so the branches below can rely on at least one
        // character; v.back() for the banner address needs that. The next argument is taken even
        // if it starts with a dash, so "--seconds -1" gets the message about seconds.
        if (i + 1 >= args.size() || args[i + 1].empty()) return a + " needs a value";
        const std::string& v = args[++i];

        if (a == "--scene") cl.scene = v;
        else if (a == "--script") cl.script = v;
        else if (a == "--trace") cl.trace = v;
        else if (a == "--data-dir") cl.dataDir = v;
        else if (a == "--screenshot") cl.screenshot = v;
        else if (a == "--banner-server") {
            if (!rt::isHttpAddress(v)) return "--banner-server needs an http:// or https:// address, not '" + v + "'";
            // The files sit below it: a trailing "/" would double in every request.
            cl.bannerServers.push_back(v.back() == '/' ? v.substr(0, v.size() - 1) : v);
        }
        else if (a == "--host") {
            if (v != "none" && v != "record" && v != "auto" && v != "desktop")
                return "--host must be none, record, auto or desktop, not '" + v + "'";
            cl.host = v;
        } else if (a == "--seconds" || a == "--at") {
            const auto s = parseSeconds(v);
            if (!s) return a + " needs a number of seconds, not '" + v + "'";
            if (a == "--seconds") cl.seconds = *s;
            else {
                cl.screenshotAt = *s;
                atGiven = true;
            }
        } else if (a == "--seed") {
            uint64_t seed = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            // Parsing into an unsigned type refuses a minus sign, and a number beyond 64 bits
            // fails with a range error instead of wrapping.
            if (ec != std::errc{} || end != v.data() + v.size()) return "--seed needs a whole number, not '" + v + "'";
            cl.seed = seed;
        } else if (a == "--fps") {
            int n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc{} || end != v.data() + v.size() || n < 10 || n > 1000)
                return "--fps needs a whole number of frames a second from 10 to 1000, not '" + v + "'";
            cl.fps = n;
        } else if (a == "--jigsaw-picture" || a == "--jigsaw-size") {
            const bool picture = a == "--jigsaw-picture";
            // One branch serves both options: the picture runs from 0 to 32 - 1 = 31, the size
            // from 3 to 15. The same bounds go into the message.
            const int low = picture ? 0 : jigsawSmallest, high = picture ? jigsawPictures - 1 : jigsawLargest;
            int n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc{} || end != v.data() + v.size() || n < low || n > high)
                return a + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                       ", not '" + v + "'";
            (picture ? cl.jigsawPicture : cl.jigsawSize) = n;
            // Set by each of the three jigsaw options, so a value equal to the default still
            // counts as given.
            cl.jigsawGiven = true;
        } else if (a == "--size") {
            int w = 0, h = 0;
            const auto x = v.find('x');
            bool ok = x != std::string::npos;
            if (ok) {
                // For 1280x720 the x is at index 4: the first call must stop exactly there and the
                // second at the end of the text. "1280x720x2" fails because the second call stops
                // at the next x. The calls are skipped when there is no x, as x would then be npos
                // and no usable offset.
                auto r1 = std::from_chars(v.data(), v.data() + x, w);
                auto r2 = std::from_chars(v.data() + x + 1, v.data() + v.size(), h);
                ok = r1.ec == std::errc{} && r1.ptr == v.data() + x && r2.ec == std::errc{} &&
                     r2.ptr == v.data() + v.size() && w >= 16 && h >= 16 && w <= 16384 && h <= 16384;
            }
            if (!ok) return "--size needs WIDTHxHEIGHT in pixels, like 1280x720, not '" + v + "'";
            cl.width = w;
            cl.height = h;
        }
    }
    // These checks wait until all options are read, since --headless may come after --screenshot
    // or --fps.
    if (atGiven && cl.screenshot.empty()) return "--at needs --screenshot FILE: it says when the screenshot is taken";
    if (cl.headless && !cl.screenshot.empty()) return "--screenshot needs a window; use a script's screenshot command";
    // An accepted --fps is at least 10, so a value above 0 means that the option was given.
    if (cl.headless && cl.fps > 0) return "--fps is for a window; headless runs 60 frames a second of game time";
    return cl;
}

}  // namespace app
