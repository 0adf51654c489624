#pragma once
// The parsers a player's files, the command line and the disk caches reach, each as one fuzz
// target: it takes any bytes, must never crash, and checks what it read back. The libFuzzer
// drivers (fuzzer_main.cpp, built with -DBLASTER_FUZZ=ON) and the test suite's regression cases
// (tests/fuzz) run the same functions.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

// Runs one input; returns what was wrong with the result (empty when all held).
using TargetFn = std::string (*)(std::span<const uint8_t> input);

struct Target {
    std::string_view name;  // also the folder of its seeds and regression cases
    TargetFn run;
};

std::string languageFile(std::span<const uint8_t> input);   // shell::readLanguageFile
std::string savedLayout(std::span<const uint8_t> input);    // jigsaw::parseLayout, and back
std::string botScript(std::span<const uint8_t> input);      // app::parseBotScript
std::string commandLine(std::span<const uint8_t> input);    // app::parseCommandLine, arguments split at NUL
std::string cachedPicture(std::span<const uint8_t> input);  // rt::decodePng as the picture cache calls it
std::string bannerList(std::span<const uint8_t> input);     // ads::bannerListPackage and the package id check

inline constexpr Target targets[] = {
    {"language_file", languageFile}, {"saved_layout", savedLayout}, {"bot_script", botScript},
    {"command_line", commandLine},   {"cached_picture", cachedPicture}, {"banner_list", bannerList},
};

inline std::string_view asText(std::span<const uint8_t> input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

}  // namespace fuzz
