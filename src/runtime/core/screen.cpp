#include "runtime/core/screen.h"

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

}  // namespace rt
