#pragma once
// The app's screen: its size in pixels, its orientation, and the edges that something in front of
// the game covers. Scenes set the orientation; the window (or the headless bot) follows, swapping
// width and height when they disagree.
#include "runtime/core/math.h"

namespace rt {

enum class Orientation { Landscape, Portrait };

// Pixels along each edge of the screen. Negative values count as 0.
struct ScreenInsets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool operator==(const ScreenInsets&) const = default;
};

class Screen {
public:
    Screen(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Orientation orientation() const { return width_ >= height_ ? Orientation::Landscape : Orientation::Portrait; }
    void setOrientation(Orientation o);
    // The size the window gives us (after a resize or a turn).
    void setSize(int width, int height);
    float aspect() const { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }

    // What the host's own views (a phone's banner) cover now. The App takes them from the host at
    // the start of every frame; UI anchored to an edge keeps out of them (UiCanvas, ViewAnchor).
    const ScreenInsets& safeInsets() const { return insets_; }
    void setSafeInsets(const ScreenInsets& insets) { insets_ = insets; }
    // The rest of the screen, pixels, origin lower left. Insets that meet or cross leave a rect of
    // no width (or height) where they meet.
    Rect safeArea() const;

private:
    int width_;
    int height_;
    ScreenInsets insets_;
};

}  // namespace rt
