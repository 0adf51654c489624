#pragma once
// The few things the game asks of the desktop it runs on: a shake of the game controller, and
// handing an address or a folder to the system's browser or file manager.
//
// All three are no-ops that return false while SDL video is not running (headless runs, the bot,
// most tests), so nothing leaves the process there. They never validate what they are given:
// callers that pass on addresses from elsewhere check them first.
// Main thread only.
#include <string_view>

namespace rt {

// Rumbles every connected game controller that has a motor for `milliseconds`; true when at
// least one did. Controllers are looked for on the first call.
bool rumble(int milliseconds);
// Opens the address with the system's default handler (a browser for http and https).
bool openUrl(std::string_view url);
// Shows a folder, given as an absolute path, in the system's file manager.
bool openFolder(std::string_view path);

}  // namespace rt
