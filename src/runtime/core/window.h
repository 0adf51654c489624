#pragma once
// The game's window as the runtime sees it: a drawable of some pixel size that the game's picture
// fills whenever its shape is one a phone has: from 4:3 to 21:9 in landscape (3:4 to 9:21 in
// portrait). A drawable wider or narrower than that gets bars left/right or top/bottom. The
// screen (rt::Screen) is the picture, so scenes see every aspect in that range.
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

// The shapes the picture takes, long side over short side: the phones there are.
namespace picture_aspects {
constexpr float narrowest = 4.0f / 3.0f;  // tablets and old phones
constexpr float widest = 21.0f / 9.0f;    // the tallest phones held sideways
}  // namespace picture_aspects

struct WindowDesc {
    std::string title = "Blaster Arcade";
    Orientation orientation = Orientation::Landscape;
    // Window points. 0 x 0: the orientation's design size (1280x720 or 720x1280) scaled down to fit
    // the desktop's usable area. A given size is used as it is.
    int width = 0;
    int height = 0;
    bool hidden = false;  // never shown (offscreen rendering)
    bool fullscreen = false;  // fullscreen desktop (bars only where its shape is no phone's)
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
    // The mouse wheel turned by `steps` notches (up positive); many windows have none.
    virtual void wheel(float steps) { (void)steps; }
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

    // Where the picture goes in a drawable of this size: all of it when its aspect lies within
    // picture_aspects for the orientation, else the largest rect of the nearest aspect, centred.
    static Rect letterbox(int drawableWidth, int drawableHeight, Orientation orientation) {
        if (drawableWidth <= 0 || drawableHeight <= 0) return {};
        const bool landscape = orientation == Orientation::Landscape;
        // Width over height, for this orientation.
        const float narrowest = landscape ? picture_aspects::narrowest : 1.0f / picture_aspects::widest;
        const float widest = landscape ? picture_aspects::widest : 1.0f / picture_aspects::narrowest;
        float width = float(drawableWidth), height = float(drawableHeight);
        const float aspect = width / height;
        if (aspect > widest) {
            width = std::round(height * widest);
        } else if (aspect < narrowest) {
            height = std::round(width / narrowest);
        }
        return {std::floor((drawableWidth - width) * 0.5f), std::floor((drawableHeight - height) * 0.5f), width, height};
    }
};

}  // namespace rt
