#pragma once
// The door to the host: the phone activity that shows ads, vibrates, flashes, shares. The game
// calls a method by name with one text; the host answers later with (object name, method, text),
// which the App delivers between frames to the named object of the current scene.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/screen.h"

namespace rt {

struct HostCallback {
    std::string object;
    std::string method;
    std::string text;
};

class HostChannel {
public:
    virtual ~HostChannel() = default;
    // False for "no host" (a desktop build without the phone, "in the editor").
    virtual bool present() const = 0;
    virtual void call(std::string_view method, std::string_view text) = 0;
    // The same call made on behalf of the object named `receiver`, the one to hear the answer
    // (two objects may ask the same question). Hosts that answer by fixed names hear a plain call.
    virtual void callFor(std::string_view receiver, std::string_view method, std::string_view text) {
        (void)receiver;
        call(method, text);
    }
    // A call that carries bytes besides its text (the PNG of "createDirectoryAndSaveFile"). The
    // bytes are only borrowed for the call. Hosts that have no use for them hear a plain call.
    virtual void callWithData(std::string_view method, std::string_view text, std::span<const uint8_t> bytes) {
        (void)bytes;
        call(method, text);
    }
    // True while the host's own full-screen activity (an advert, a system prompt) is in front of
    // the game. A phone pauses the game then: no frames run and no time passes for it, and the
    // answers wait for the game to come back. Game code that checks an advert's result "a short
    // delay after showing it" relies on this.
    virtual bool pausesGame() const { return false; }
    // What the host's own views cover of a screen this size now (a banner along one edge), in its
    // pixels; all zero when the game is uncovered. The App hands it to the Screen every frame.
    virtual ScreenInsets coveredInsets(int screenWidth, int screenHeight) const {
        (void)screenWidth;
        (void)screenHeight;
        return {};
    }
    // Calls that answer at once with a yes or no ("HasCameraaPremission").
    virtual bool ask(std::string_view method) = 0;
    // Once a frame, with real seconds: lets the host answer after its own delays. Answers go to
    // `out`, delivered by the App at the start of the next frame.
    virtual void update(double realSeconds, std::vector<HostCallback>& out) = 0;
};

}  // namespace rt
