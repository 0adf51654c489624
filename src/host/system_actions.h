#pragma once
// What the desktop host asks of the system (a controller rumble, a browser, a file manager),
// behind functions that tests replace with recorders. The defaults are the rt:: calls of
// runtime/system.h.
#include <functional>
#include <string_view>

namespace host {

struct SystemActions {
    std::function<bool(int milliseconds)> rumble;
    std::function<bool(std::string_view url)> openUrl;
    std::function<bool(std::string_view absolutePath)> openFolder;

    // The real desktop's.
    static SystemActions desktop();
    // Nothing leaves the process; each request is only logged (headless runs).
    static SystemActions loggedOnly();
};

// True for an http:// or https:// address with something after the scheme (scheme letters in
// any case, as browsers take them). Everything else, file:, javascript:, data: or ftp: among
// them, is never handed to the system.
bool isWebAddress(std::string_view url);

// Opens `url` with `actions.openUrl` when it is a web address; refuses (false, logged) otherwise.
bool openWebAddress(const SystemActions& actions, std::string_view url);

}  // namespace host
