#pragma once
// The game's one door to the host activity (ads, analytics, vibration, flash, rating, sharing).
// Game code calls a host method by name with one text ("" when none is needed); the host answers
// later, between frames, by (object name, method, text) to the objects named in host/receivers.h.
//
// Both calls go to the current App (rt::App::current()). Its listeners hear every call, with or
// without a host, so tests and the bot's trace see what the game asked for; the host itself hears
// it only when one is present. Without a current App nothing happens. Main thread only.
#include <cstdint>
#include <span>
#include <string_view>

namespace host {

class HostBridge {
public:
    HostBridge() = delete;

    // Fire and forget.
    static void call(std::string_view method, std::string_view text = "");
    // Fire and forget, on behalf of `receiver` (host/receivers.h), which is to hear the answer
    // instead of the usual one: both ad facades ask whether a video is ready, with the same call.
    static void callFor(std::string_view receiver, std::string_view method, std::string_view text = "");
    // Fire and forget, with bytes the host needs besides the text (the PNG a picture is saved
    // from); they are only read during the call.
    static void callWithData(std::string_view method, std::string_view text, std::span<const uint8_t> bytes);
    // A question the host answers at once ("HasCameraaPremission"); false without a host.
    static bool ask(std::string_view method);
    // Whether a host is there at all (false "in the editor" and in a plain desktop build).
    static bool present();
};

}  // namespace host
