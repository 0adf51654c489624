/*
 * Paints the icon as a stack of vector shapes from back to front: tile, burst, grip, trigger
 * guard, body, barrel. A later shape covers an earlier one, so the order of the calls is part of
 * the picture. The coordinates belong to one fixed square, which a single scale on the canvas maps
 * to the requested pixels.
 */
#include "content/desktop/app_icon.h"

#include "content/kit/palette.h"
#include "runtime/art/vector_canvas.h"

namespace content::app_icon {

using namespace rt;
using namespace palette;

namespace {
constexpr float design = 256;  // the icon is drawn on a 256-unit square and scaled to size
}  // namespace

Image draw(int pixels) {
    Image image(pixels, pixels);
    VectorCanvas c(image);
    // The factor is 2 for 512 pixels and 0.0625 for 16, so the numbers below hold at any size.
    c.scale(static_cast<float>(pixels) / design);

    // The tile, with a soft light from the top.
    c.fillRoundedRect(8, 8, 240, 240, 52, Paint::linear({0, 8}, {0, 248}, blue, blueDark));
    c.fillRoundedRect(20, 16, 216, 90, 44, Color::white().withAlpha(0.12f));
    // A burst behind the muzzle.
    for (int i = 0; i < 8; ++i) {
        // Each ray is turned about the burst's centre; without save and restore the turns would
        // add up.
        c.save();
        c.rotateDegrees(45.0f * i, {196, 86});
        VectorPath ray;
        ray.moveTo({196, 86}).lineTo({236, 76}).lineTo({236, 96}).close();
        c.fill(ray, yellow.withAlpha(0.85f));
        c.restore();
    }
    c.fillCircle({196, 86}, 22, yellow);

    const StrokeStyle outline{9, LineCap::Round, LineJoin::Round};
    // Grip.
    VectorPath grip;
    grip.moveTo({62, 118}).lineTo({116, 118}).lineTo({100, 206}).quadTo({96, 218}, {84, 218}).lineTo({50, 218});
    grip.quadTo({38, 218}, {41, 204}).close();
    c.fill(grip, Paint::linear({40, 118}, {116, 218}, orange, orangeDark));
    c.stroke(grip, ink, outline);
    // Trigger guard.
    VectorPath guard;
    guard.moveTo({112, 122}).lineTo({146, 122}).quadTo({152, 150}, {124, 156}).lineTo({106, 156});
    c.stroke(guard, ink, StrokeStyle{8, LineCap::Round, LineJoin::Round});
    // Body and barrel.
    c.fillRoundedRect(34, 64, 144, 62, 18, Paint::linear({0, 64}, {0, 126}, teal, tealDark));
    c.fillRoundedRect(44, 72, 124, 12, 6, Color::white().withAlpha(0.35f));
    for (int i = 0; i < 4; ++i) c.fillRoundedRect(54.0f + i * 16, 90, 8, 26, 4, tealDark);
    c.strokeRoundedRect(34, 64, 144, 62, 18, ink, 9);
    // The barrel starts at x 172, inside the body's right edge at 178, so no gap opens between
    // them.
    c.fillRoundedRect(172, 74, 34, 26, CornerRadii(4, 10, 10, 4), Paint::linear({0, 74}, {0, 100}, grey, greyDark));
    c.strokeRoundedRect(172, 74, 34, 26, CornerRadii(4, 10, 10, 4), ink, 8);
    return image;
}

}  // namespace content::app_icon
