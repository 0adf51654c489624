#include "runtime/core/system.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/core/log.h"

namespace rt {
namespace {

namespace rumble_strength {
constexpr Uint16 low = 0x6000;   // of 0xffff: the heavy motor, a soft thump
constexpr Uint16 high = 0xc000;  // of 0xffff: the light motor, the buzz one feels
}  // namespace rumble_strength

constexpr int longestRumble = 5000;  // milliseconds; a stuck caller never leaves a pad buzzing

bool videoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// The controllers opened for rumbling. They stay open to the end of the process: closing one
// stops its motors, and SDL keeps the handles valid while the pad is attached.
std::vector<SDL_GameController*>& openControllers() {
    static std::vector<SDL_GameController*> controllers;
    return controllers;
}

void openNewControllers() {
    auto& open = openControllers();
    // Pads unplugged since the last call are closed so that a replugged one is opened afresh.
    std::erase_if(open, [](SDL_GameController* c) {
        if (SDL_GameControllerGetAttached(c)) return false;
        SDL_GameControllerClose(c);
        return true;
    });
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) continue;
        if (SDL_GameController* c = SDL_GameControllerOpen(i)) open.push_back(c);
    }
}

// file:// plus the path with everything but unreserved characters and '/' percent-encoded.
std::string fileUrl(std::string_view path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            url += ch;
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0xf];
        }
    }
    return url;
}

}  // namespace

bool rumble(int milliseconds) {
    if (!videoRunning() || milliseconds <= 0) return false;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logWarning("rumble: no game controller support: ", SDL_GetError());
        return false;
    }
    openNewControllers();
    const auto duration = static_cast<Uint32>(std::min(milliseconds, longestRumble));
    bool any = false;
    for (SDL_GameController* c : openControllers())
        any = SDL_GameControllerRumble(c, rumble_strength::low, rumble_strength::high, duration) == 0 || any;
    return any;
}

bool openUrl(std::string_view url) {
    if (!videoRunning()) {
        logInfo("open address (no desktop to open it on): ", url);
        return false;
    }
    const std::string copy(url);
    if (SDL_OpenURL(copy.c_str()) != 0) {
        logWarning("could not open ", url, ": ", SDL_GetError());
        return false;
    }
    logInfo("opened ", url);
    return true;
}

bool openFolder(std::string_view path) {
    if (path.empty() || path.front() != '/') {
        logWarning("open folder: '", path, "' is not an absolute path");
        return false;
    }
    return openUrl(fileUrl(path));
}

}  // namespace rt
