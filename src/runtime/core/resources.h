#pragma once
// Text and data resources shipped with the game, by path relative to the resources folder
// ("Languages/local_en"). The folder is the one next to the executable when present, else the
// installed one (<prefix>/share/games/blaster-arcade/resources beside <prefix>/games), else the
// source tree's; BLASTER_RESOURCES overrides them all. Never the working folder.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

std::string resourceFolder();
// Nothing when missing or unreadable; paths that climb out of the folder are refused.
std::optional<std::string> loadTextResource(std::string_view path);
// A file path for a resource, or nothing when it does not exist.
std::optional<std::string> resourcePath(std::string_view path);

}  // namespace rt
