#pragma once
// The game's window as the runtime sees it: a drawable of some pixel size in which the game's
// picture keeps its aspect (16:9 landscape, 9:16 portrait), letterboxed with bars left/right or
// top/bottom when the drawable's shape differs (fullscreen, or a window resized by hand).
//
// Units: "drawable pixels" are real framebuffer pixels (more than window points on high-DPI
// screens); "window points" are what the windowing system reports mouse and touch positions in,
// origin top-left.
#include <cmath>
#include <string>

#include "runtime/core/keys.h"
#include "runtime/core/math.h"
#include "runtime/core/screen.h"

namespace rt {

namespace window_sizes {
constexpr int designLong = 1280;  // pixels: the long side of the game's picture at scale 1
constexpr int designShort = 720;  // pixels: the short side
}  // namespace window_sizes

struct WindowDesc {
    std::string title = "Blaster Arcade";
    Orientation orientation = Orientation::Landscape;
    // Window points. 0 x 0: the orientation's design size (1280x720 or 720x1280) scaled down to fit
    // the desktop's usable area. A given size is used as it is.
    int width = 0;
    int height = 0;
    bool hidden = false;  // never shown (offscreen rendering)
    bool fullscreen = false;  // fullscreen desktop, letterboxed
    bool vsync = true;        // present in step with the display, when the driver can
};

// What the window hears from the player, handed over by pollEvents. Points are positions in the
// game's picture: 0..1 each way, origin lower-left (outside 0..1 on the bars). The mouse is
// pointer 0, fingers count from 1. Key repeats are not passed on.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void pointerDown(int id, Vec2 point) = 0;
    virtual void pointerMove(int id, Vec2 point) = 0;
    virtual void pointerUp(int id, Vec2 point) = 0;
    virtual void keyDown(Key key) = 0;
    virtual void keyUp(Key key) = 0;
    virtual void quitRequested() = 0;
};

class Window {
public:
    virtual ~Window() = default;

    virtual Orientation orientation() const = 0;
    // Turns the window: a windowed one takes the other orientation's size (scaled to fit the
    // desktop); a fullscreen one keeps its size and letterboxes the other way.
    virtual void setOrientation(Orientation orientation) = 0;

    virtual bool isFullscreen() const = 0;
    virtual void setFullscreen(bool fullscreen) = 0;
    void toggleFullscreen() { setFullscreen(!isFullscreen()); }

    virtual int drawableWidth() const = 0;   // drawable pixels
    virtual int drawableHeight() const = 0;  // drawable pixels
    // Drawable pixels per window point (1 without high-DPI).
    virtual float pixelScale() const = 0;

    // Where the game's picture is inside the drawable: drawable pixels, origin lower-left.
    Rect gameViewport() const { return letterbox(drawableWidth(), drawableHeight(), orientation()); }

    // A point in window points (origin top-left) as a position in the game's picture: 0..1 each
    // way, origin lower-left, y up. Points on the bars fall outside 0..1.
    Vec2 windowPointToViewport(Vec2 windowPoint) const {
        const Rect viewport = gameViewport();
        if (viewport.width <= 0 || viewport.height <= 0) return {0, 0};
        const float scale = pixelScale();
        const Vec2 drawable{windowPoint.x * scale, drawableHeight() - windowPoint.y * scale};
        return {(drawable.x - viewport.x) / viewport.width, (drawable.y - viewport.y) / viewport.height};
    }

    // Shows the frame just drawn.
    virtual void present() = 0;
    // True when present() waits for the display (vsync took); the caller paces frames otherwise.
    virtual bool presentsInStep() const = 0;

    // Hands every waiting event to `events`. Window keys (F11: fullscreen) are handled here.
    virtual void pollEvents(WindowEvents& events) = 0;

    // The largest rect of the orientation's aspect centred in a drawable of this size.
    static Rect letterbox(int drawableWidth, int drawableHeight, Orientation orientation) {
        if (drawableWidth <= 0 || drawableHeight <= 0) return {};
        const bool landscape = orientation == Orientation::Landscape;
        const float aspect = landscape ? float(window_sizes::designLong) / window_sizes::designShort
                                       : float(window_sizes::designShort) / window_sizes::designLong;
        float width = float(drawableWidth), height = float(drawableHeight);
        if (width / height > aspect) {
            width = std::round(height * aspect);
        } else {
            height = std::round(width / aspect);
        }
        return {std::floor((drawableWidth - width) * 0.5f), std::floor((drawableHeight - height) * 0.5f), width, height};
    }
};

}  // namespace rt
