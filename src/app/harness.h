#pragma once
// Drives a headless App as a player would, at a fixed 60 frames a second of game time: presses,
// taps and drags at screen points or on named objects, the back key, host answers. The tests and
// the headless bot both use it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/app.h"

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

    // Screen fractions, origin top left, to the runtime's pixels (origin bottom left).
    rt::Vec2 pixelsAt(double fx, double fy);

    // Each takes one frame; tap is a press, a frame, a release and a frame.
    void press(rt::Vec2 pixels);
    void release(rt::Vec2 pixels);
    void tap(rt::Vec2 pixels);
    // Press at `from`, move in a straight line over `seconds`, release at `to`.
    void drag(rt::Vec2 from, rt::Vec2 to, double seconds);
    // Where the named active object shows on screen: its collider's or rectangle's centre
    // (else its origin) through the main camera. Nothing when it is not found or no camera sees it.
    std::optional<rt::Vec2> screenPointOf(std::string_view name);
    bool tapObject(std::string_view name);
    // A drag from the named object's point toward `degrees` (0 right, 90 up), `pixels` long.
    bool swipeObject(std::string_view name, float degrees, float pixels, double seconds);
    // Down for a frame, then up for a frame.
    void key(rt::Key key);
    void back();
    // Delivered at the start of the next frame, which this runs.
    void deliver(std::string object, std::string method, std::string text = "");

    const std::vector<HostCallRecord>& hostCalls() const { return hostCalls_; }
    bool called(std::string_view method) const;
    bool called(std::string_view method, std::string_view text) const;

private:
    rt::App& app_;
    std::vector<HostCallRecord> hostCalls_;
    std::function<void()> beforeFrame_;
};

}  // namespace app
