#pragma once
// Drives a headless App as a player would, at a fixed 60 frames a second of game time: presses,
// taps and drags at screen points or on named objects, the back key and the keyboard, host answers. The tests and
// the headless bot both use it.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/app.h"
#include "runtime/core/call_tally.h"
#include "runtime/core/keys.h"

namespace app {

struct HostCallRecord {
    std::string method;
    std::string text;
    uint64_t frame = 0;
};

class Harness {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;

    explicit Harness(rt::App& app);
    rt::App& app() { return app_; }

    void frames(int count);
    // Runs before every frame the harness steps (the drawing bot pumps its window here).
    void setBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }
    // Whole frames covering `seconds` of game time (at time scale 1).
    void advance(double seconds);

    // Screen fractions, origin top left, to the runtime's pixels (origin bottom left), and back.
    rt::Vec2 pixelsAt(double fx, double fy);
    rt::Vec2 fractionsAt(rt::Vec2 pixels);

    // Each takes one frame; tap is a press, a frame, a release and a frame.
    void press(rt::Vec2 pixels);
    void release(rt::Vec2 pixels);
    // The pressed pointer moves there and stays down.
    void move(rt::Vec2 pixels);
    void tap(rt::Vec2 pixels);
    // Press at `from`, move in a straight line over `seconds`, release at `to`.
    void drag(rt::Vec2 from, rt::Vec2 to, double seconds);
    // Where the named active object shows on screen: its collider's or rectangle's centre
    // (else its origin) through the main camera. Nothing when it is not found or no camera sees it.
    std::optional<rt::Vec2> screenPointOf(std::string_view name);
    // The same for an object in hand (asked of an inactive one, where it would show).
    std::optional<rt::Vec2> screenPointOf(rt::GameObject& object);
    bool tapObject(std::string_view name);
    // A drag from the named object's point toward `degrees` (0 right, 90 up), `pixels` long.
    bool swipeObject(std::string_view name, float degrees, float pixels, double seconds);
    void back();
    // Each takes one frame; key is a down, a frame, an up and a frame. A back key going down
    // also presses back.
    void keyDown(rt::Key key);
    void keyUp(rt::Key key);
    void key(rt::Key key);
    // Delivered at the start of the next frame, which this runs.
    void deliver(std::string object, std::string method, std::string text = "");

    // Every host call the App made is counted; the latest CallTally::keptRecords are kept in full.
    const std::deque<HostCallRecord>& hostCalls() const { return hostCalls_.recent(); }
    int callCount(std::string_view method) const { return hostCalls_.count(method); }
    int callCount(std::string_view method, std::string_view text) const { return hostCalls_.count(method, text); }
    bool called(std::string_view method) const { return callCount(method) > 0; }
    bool called(std::string_view method, std::string_view text) const { return callCount(method, text) > 0; }

private:
    rt::App& app_;
    rt::CallTally<HostCallRecord> hostCalls_;
    std::function<void()> beforeFrame_;
};

}  // namespace app
