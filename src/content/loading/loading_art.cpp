/*
 * Draws the loading screen's pictures in code: each function fills a fresh Image through a
 * VectorCanvas and returns it, keeping no state between calls. Paint goes on back to front, so the
 * order of calls inside a function decides what covers what. The two doors come from one function
 * that mirrors its hazard strip, seam and emblem by `left`, so they match where they meet.
 * drawLoading in loading_scene.cpp packs the results into one atlas.
 */
#include "content/loading/loading_art.h"

#include <cmath>

#include "content/kit/title_art.h"
#include "content/kit/palette.h"
#include "runtime/art/font.h"
#include "runtime/art/vector_canvas.h"

namespace content::loading_art {
namespace {

using namespace rt;
using namespace palette;

// 500 pixels at 50 per unit make 10 world units, the whole height of the loading camera's view
// (half height 5).
constexpr int doorHeight = 500;
const Color steel = Color::hex(0x6b7789);
const Color steelLight = Color::hex(0x9aa6b8);
const Color steelDark = Color::hex(0x3d4656);

void rivets(VectorCanvas& c, float x, float y, float w, float step) {
    // The spare half pixel keeps a rivet due exactly at the far end despite rounding in the
    // running sum: from 20 over a width of 400 in steps of 40, the last sits at 420.
    for (float rx = x; rx <= x + w + 0.5f; rx += step) {
        c.fillCircle({rx, y + 1.5f}, 5, Color::black().withAlpha(0.3f));
        c.fillCircle({rx, y}, 5, Paint::radial({rx - 1.5f, y - 1.5f}, 6, steelLight, steelDark));
    }
}

}  // namespace

Image door(bool left, int doorWidth) {
    Image image(doorWidth, doorHeight);
    VectorCanvas c(image);
    c.fillRect(0, 0, doorWidth, doorHeight, Paint::linear({0, 0}, {0, doorHeight}, steelLight, steelDark));
    // Brushed panels.
    for (int i = 0; i < 3; ++i) {
        const float y = 40 + i * 150.0f;
        c.fillRoundedRect(34, y, doorWidth - 68, 120, 10, Paint::linear({0, y}, {0, y + 120}, steel, steelDark));
        c.strokeRoundedRect(34, y, doorWidth - 68, 120, 10, Color::black().withAlpha(0.35f), 3);
        c.fillRoundedRect(42, y + 6, doorWidth - 84, 14, 7, Color::white().withAlpha(0.12f));
    }
    // Hazard stripes along the meeting edge.
    const float edge = left ? doorWidth - 36.0f : 0.0f;
    c.save();
    c.clipRect(edge, 0, 36, doorHeight);
    c.fillRect(edge, 0, 36, doorHeight, yellow);
    for (int i = -2; i < 30; ++i) {
        // Bands 20 high repeat every 40 and climb 24 towards the right; the clip trims them to the
        // strip. The last one to show is i = 13: y is 520, but its right end begins at 496.
        const float y = i * 40.0f;
        const Vec2 stripe[] = {{edge, y}, {edge + 36, y - 24}, {edge + 36, y - 4}, {edge, y + 20}};
        c.fillPolygon(stripe, ink);
    }
    c.restore();
    c.fillRect(left ? doorWidth - 38.0f : 36.0f, 0, 2, doorHeight, Color::black().withAlpha(0.4f));
    // Half of the emblem, so the closed gate shows it whole.
    const Vec2 centre{left ? static_cast<float>(doorWidth) : 0.0f, doorHeight * 0.5f};
    c.save();
    c.clipRect(left ? 0.0f : 0.0f, 0, static_cast<float>(doorWidth), static_cast<float>(doorHeight));
    c.fillCircle(centre + Vec2(0, 4), 92, Color::black().withAlpha(0.3f));
    c.fillCircle(centre, 92, Paint::radial(centre - Vec2(20, 24), 120, steelLight, steelDark));
    c.strokeCircle(centre, 92, ink, 5);
    c.fillCircle(centre, 62, Paint::radial(centre - Vec2(10, 14), 80, orange, orangeDark));
    c.strokeCircle(centre, 62, ink, 4);
    c.restore();
    rivets(c, 20, 16, doorWidth - 40, 40);
    rivets(c, 20, doorHeight - 16, doorWidth - 40, 40);
    // A dark rim where the gate meets the frame.
    c.fillRect(left ? 0.0f : doorWidth - 8.0f, 0, 8, doorHeight, Color::black().withAlpha(0.35f));
    return image;
}

Image tunnel() {
    constexpr int w = 890, h = 500;
    Image image(w, h);
    VectorCanvas c(image);
    c.fillRect(0, 0, w, h, night);
    const Vec2 centre{w * 0.5f, h * 0.55f};
    for (int i = 0; i < 16; ++i) {
        c.save();
        c.rotateDegrees(i * 22.5f, centre);
        // A ray 700 long passes the farthest corner, about 523 pixels from the centre, at every
        // angle, so no ray's end shows.
        const Vec2 ray[] = {centre, centre + Vec2(-60, -700), centre + Vec2(60, -700)};
        c.fillPolygon(ray, yellow.withAlpha(0.06f));
        c.restore();
    }
    c.fillCircle(centre, 260, Paint::radial(centre, 260, {{0, yellow.withAlpha(0.9f)}, {0.25f, orange.withAlpha(0.5f)},
                                                          {1, night.withAlpha(0)}}));
    return image;
}

Image title(const Font& bold, std::string_view text) { return kit::outlinedText(bold, text, 88, true); }

Image playButton() {
    constexpr float w = 300, h = 96;
    // The margins hold the outline and the green base 8 pixels lower. The result, 308 x 112, is
    // also the size of the "Play" rect in loading_scene.cpp; change both together or the picture
    // stretches.
    Image image(static_cast<int>(w) + 8, static_cast<int>(h) + 16);
    VectorCanvas c(image);
    c.translate(4, 3);
    c.fillRoundedRect(0, 8, w, h, h * 0.5f, greenDark);
    c.fillRoundedRect(0, 0, w, h, h * 0.5f, Paint::linear({0, 0}, {0, h}, Color::hex(0x6fe08a), green));
    c.fillRoundedRect(14, 6, w - 28, h * 0.34f, h * 0.17f, Color::white().withAlpha(0.3f));
    c.strokeRoundedRect(0, 0, w, h, h * 0.5f, ink, 4);
    return image;
}

Image ring() {
    Image image(96, 96);
    VectorCanvas c(image);
    c.fillRing({48, 48}, 30, 40, Color::white().withAlpha(0.15f));
    // The coloured sectors make the turning visible: an even ring would look still under its
    // Spinner.
    c.fillRingSector({48, 48}, 30, 40, -90, 100, yellow);
    c.fillRingSector({48, 48}, 30, 40, 30, 40, orange);
    return image;
}

}  // namespace content::loading_art
