#pragma once
// The app's screen: its size in pixels and its orientation. Scenes set the orientation; the
// window (or the headless bot) follows, swapping width and height when they disagree.
namespace rt {

enum class Orientation { Landscape, Portrait };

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

private:
    int width_;
    int height_;
};

}  // namespace rt
