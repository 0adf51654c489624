#pragma once
// What the simulated phone's overlay looks like: the banner, the adverts, the dialogs and the
// flash, drawn from a description of what is showing. Layout from host/overlay_layout.h.
#include <optional>

#include "host/overlay_layout.h"
#include "runtime/core/math.h"

namespace host {

class OverlayPainter;

struct OverlayScene {
    rt::Vec2 picture{1280, 720};  // game pixels
    bool banner = false;
    std::optional<CardKind> card;
    int variant = 0;                  // which advert an ad card shows
    double seconds = 0;               // how long the card has shown
    bool closeEnabled = false;
    std::optional<OverlayButton> pressed;  // held down under the pointer
    float flash = 0;                  // 0..1
};

// Whether drawOverlay would draw anything at all.
bool overlayVisible(const OverlayScene& scene);

// Inside painter.begin / end.
void drawOverlay(OverlayPainter& painter, const OverlayScene& scene);

}  // namespace host
