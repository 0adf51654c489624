/*
 * Splits arbitrary bytes into arguments, parses them and checks the outcome: a refusal must give a
 * reason, and accepted options must lie in the ranges below and not contradict each other.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace fuzz {

std::string commandLine(std::span<const uint8_t> input) {
    // One argument between NULs, as the shell hands them over.
    std::vector<std::string> args;
    const std::string_view text = asText(input);
    // Running while start <= size keeps empty arguments: "a", NUL gives "a" and "", and empty
    // input gives one empty argument. Without a further NUL, end becomes the size and the next
    // start ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\0', start), text.size());
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    const auto parsed = app::parseCommandLine(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) return error->empty() ? "refused without a reason" : "";
    const app::CommandLine& cl = std::get<app::CommandLine>(parsed);
    if (cl.jigsawSize < 3 || cl.jigsawSize > 15 || cl.jigsawPicture < 0 || cl.jigsawPicture > 31)
        return "a jigsaw the game cannot open";
    if (cl.fps != 0 && (cl.fps < 10 || cl.fps > 1000)) return "a frame rate out of range";
    // Zero for both sides passes as no size given; one side alone fails, since the other is then
    // below 16.
    if ((cl.width != 0 || cl.height != 0) && (cl.width < 16 || cl.height < 16 || cl.width > 16384 || cl.height > 16384))
        return "a screen size out of range";
    if (cl.seconds && !(std::isfinite(*cl.seconds) && *cl.seconds >= 0)) return "seconds that are not a time";
    if (!(std::isfinite(cl.screenshotAt) && cl.screenshotAt >= 0)) return "a screenshot time that is not a time";
    if (cl.headless && (!cl.screenshot.empty() || cl.fps != 0)) return "window options taken headless";
    if (!cl.host.empty() && cl.host != "none" && cl.host != "record" && cl.host != "auto" && cl.host != "desktop")
        return "an unknown host taken";
    return {};
}

}  // namespace fuzz
