#pragma once
// Every scene's UI is laid out on the design screen, 1280 x 720 (720 x 1280 for a portrait
// scene). A canvas expands from it: the whole design fits on every screen, and a screen of
// another shape (4:3 to 21:9) adds room along its long or its short side, which the elements
// anchored to the edges and corners move out into. Call it after the scene set its orientation.
#include "runtime/core/app.h"
#include "runtime/core/window.h"
#include "runtime/ui/ui_canvas.h"

namespace content {

inline void expandFromDesign(rt::UiCanvas& canvas) {
    const bool landscape = canvas.app().screen().orientation() == rt::Orientation::Landscape;
    const auto longSide = static_cast<float>(rt::window_sizes::designLong);
    const auto shortSide = static_cast<float>(rt::window_sizes::designShort);
    canvas.referenceResolution = landscape ? rt::Vec2{longSide, shortSide} : rt::Vec2{shortSide, longSide};
    canvas.screenMatch = rt::UiCanvas::ScreenMatch::Expand;
}

}  // namespace content
