#pragma once
// Where the game keeps what it saves (prefs, analytics): $XDG_DATA_HOME/blaster-arcade, or
// $HOME/.local/share/blaster-arcade when that is unset, empty or relative, as the XDG rules say.
// Only computes the path; nothing is created.
#include <string>

namespace rt {

std::string defaultDataFolder();

}  // namespace rt
