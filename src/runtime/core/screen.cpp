/*
 * Swaps or sets the screen size and works out the part left free by the insets.
 */
#include "runtime/core/screen.h"

#include <algorithm>
#include <utility>

namespace rt {

void Screen::setOrientation(Orientation o) {
    if (o != orientation()) std::swap(width_, height_);
}

void Screen::setSize(int width, int height) {
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
    }
}

Rect Screen::safeArea() const {
    const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
    // NaN fails every comparison and so counts as 0 too.
    const auto inset = [](float v, float room) { return v > 0 ? std::min(v, room) : 0.0f; };
    // Left and bottom take their room first: at width 100, left 70 and right 50 give right 30 and
    // a width of 0.
    const float left = inset(insets_.left, w), bottom = inset(insets_.bottom, h);
    const float right = inset(insets_.right, w - left), top = inset(insets_.top, h - bottom);
    return {left, bottom, w - left - right, h - bottom - top};
}

}  // namespace rt
