/*
 * Draws the gallery's pictures, each function painting a new Image through a VectorCanvas and
 * returning it. Shapes go down from back to front, so a shadow or base comes before the face it
 * lies under, and an outline after the fill it borders. Sizes are fixed in pixels except in label,
 * which measures its text first. The functions share no state and can be called in any order.
 */
#include "content/gallery/gallery_art.h"

#include <cmath>
#include <vector>

#include "content/kit/art_shapes.h"
#include "content/kit/palette.h"
#include "runtime/art/font.h"
#include "runtime/art/vector_canvas.h"

namespace content::gallery_art {

using namespace rt;
using namespace palette;

Image pistol() {
    Image image(320, 200);
    VectorCanvas c(image);
    const StrokeStyle outline{4, LineCap::Round, LineJoin::Round};
    // The grip comes before the body, whose fill from y 20 to 86 then hides the grip's top edge at
    // y 80.
    VectorPath grip;
    grip.moveTo({70, 80}).lineTo({150, 80}).lineTo({128, 178}).quadTo({124, 190}, {110, 190}).lineTo({58, 190});
    grip.quadTo({42, 190}, {46, 174}).close();
    c.fill(grip, Paint::linear({50, 80}, {150, 190}, orange, orangeDark));
    // Each groove lies 18 pixels lower and 4 further left than the one before, following the slant
    // of the grip: the first runs from x 72 to 128, the fourth from 60 to 116.
    for (int i = 0; i < 4; ++i)
        c.drawLine({72.0f - i * 4, 112.0f + i * 18}, {128.0f - i * 4, 112.0f + i * 18}, orangeDark, 4);
    c.stroke(grip, ink, outline);
    VectorPath guard;
    guard.moveTo({150, 84}).lineTo({196, 84}).quadTo({204, 84}, {202, 100}).quadTo({196, 128}, {168, 128});
    guard.lineTo({140, 128});
    c.stroke(guard, ink, StrokeStyle{7, LineCap::Round, LineJoin::Round});
    VectorPath trigger;
    trigger.moveTo({166, 84}).quadTo({170, 104}, {160, 116}).quadTo({176, 104}, {178, 84}).close();
    c.fill(trigger, ink);
    // The barrel begins at x 200, 40 pixels inside the body's right edge. The body is painted
    // afterwards and covers that overlap.
    c.fillRoundedRect(200, 34, 96, 30, CornerRadii(4, 8, 8, 4), Paint::linear({0, 34}, {0, 64}, grey, greyDark));
    c.strokeRoundedRect(200, 34, 96, 30, CornerRadii(4, 8, 8, 4), ink, 4);
    // The first two stops are both teal, so the body stays flat down to about y 56 and darkens
    // only below that.
    c.fillRoundedRect(40, 20, 200, 66, 14, Paint::linear({0, 20}, {0, 86}, {{0, teal}, {0.55f, teal}, {1, tealDark}}));
    for (int i = 0; i < 5; ++i) c.fillRoundedRect(60.0f + i * 14, 32, 6, 40, 3, tealDark);
    c.fillRoundedRect(50, 26, 180, 10, 5, Color::white().withAlpha(0.35f));
    c.strokeRoundedRect(40, 20, 200, 66, 14, ink, 4);
    c.fillCircle({296, 49}, 7, ink);
    c.fillRoundedRect(218, 10, 14, 12, CornerRadii(4, 4, 0, 0), ink);
    c.fillCircle({210, 54}, 6, yellow);
    c.strokeCircle({210, 54}, 6, ink, 2.5f);
    return image;
}

Image button(const Font& font, std::string_view labelText, Color top, Color bottom, Color dark) {
    constexpr float w = 220, h = 70;
    // The 228 by 84 image is larger than the 220 by 70 face to hold the outline, which spreads 1.5
    // pixels past the edge, and the dark base 6 pixels lower.
    Image image(static_cast<int>(w) + 8, static_cast<int>(h) + 14);
    VectorCanvas c(image);
    c.translate(4, 3);
    c.fillRoundedRect(0, 6, w, h, h * 0.35f, dark);
    c.fillRoundedRect(0, 0, w, h, h * 0.35f, Paint::linear({0, 0}, {0, h}, top, bottom));
    c.fillRoundedRect(8, 5, w - 16, h * 0.35f, h * 0.2f, Color::white().withAlpha(0.25f));
    c.strokeRoundedRect(0, 0, w, h, h * 0.35f, ink, 3);
    const float size = h * 0.45f;
    // Centres the text by its height from ascent to descent, with descent counted as a positive
    // amount. If the two came to 38 pixels, ty would be (70 - 38) * 0.5 = 16.
    const float ty = (h - (font.ascent(size) + font.descent(size))) * 0.5f;
    // The dark copy goes first and 2 pixels lower, so it shows as a shadow under the white one.
    c.drawText(font, labelText, {0, ty + 2}, size, dark, TextAlign::Center, w);
    c.drawText(font, labelText, {0, ty}, size, Color::white(), TextAlign::Center, w);
    return image;
}

Image roundIcon(std::string_view kind) {
    Image image(76, 80);
    VectorCanvas c(image);
    const Vec2 centre{38, 37};
    c.fillCircle(centre + Vec2(0, 4), 34, pinkDark);
    c.fillCircle(centre, 34, Paint::radial(centre - Vec2(10, 12), 50, yellow, orange));
    c.strokeCircle(centre, 34, ink, 3);
    if (kind == "play") {
        const Vec2 tri[] = {{30, 22}, {54, 37}, {30, 52}};
        c.fillPolygon(tri, ink);
    } else if (kind == "pause") {
        c.fillRoundedRect(25, 22, 9, 30, 3, ink);
        c.fillRoundedRect(42, 22, 9, 30, 3, ink);
    } else if (kind == "star") {
        const auto pts = art_shapes::starPoints(centre, 20, 9, 5);
        c.fillPolygon(pts, Color::white());
        c.strokePolygon(pts, ink, StrokeStyle{3, LineCap::Round, LineJoin::Round});
    } else {
        // Any kind not matched above ends up here, "gear" as well as an unknown name. The teeth
        // reach from 10 to 22 pixels out from the centre, so the ring, whose outer radius is 16,
        // overlaps their inner ends and joins them.
        for (int i = 0; i < 8; ++i) {
            c.save();
            c.rotateDegrees(i * 45.0f, centre);
            c.fillRoundedRect(centre.x - 5, centre.y - 22, 10, 12, 2, ink);
            c.restore();
        }
        c.fillRing(centre, 7, 16, ink);
    }
    return image;
}

Image ball(Color color) {
    Image image(96, 104);
    VectorCanvas c(image);
    // The shadow's centre line is at y 84, exactly the ball's lower edge, so the ball hides part
    // of its upper half and the rest shows beneath.
    c.fillEllipse({50, 84}, {38, 14}, Color::black().withAlpha(0.18f));
    const Color dark = lerp(color, ink, 0.45f);
    const Color light = lerp(color, Color::white(), 0.65f);
    c.fillCircle({48, 46}, 38, Paint::radial({36, 32}, 52, {{0, light}, {0.35f, color}, {1, dark}}));
    return image;
}

Image star(Color color) {
    Image image(120, 120);
    VectorCanvas c(image);
    const auto pts = art_shapes::starPoints({60, 62}, 54, 24, 5);
    c.fillPolygon(pts, Paint::linear({0, 8}, {0, 116}, lerp(color, Color::white(), 0.3f), color));
    c.strokePolygon(pts, ink, StrokeStyle{4, LineCap::Round, LineJoin::Round});
    return image;
}

Image soundPad(const Font& font, std::string_view labelText, Color color) {
    constexpr float w = 190, h = 72;
    Image image(static_cast<int>(w) + 8, static_cast<int>(h) + 12);
    VectorCanvas c(image);
    c.translate(4, 3);
    const Color dark = lerp(color, ink, 0.4f);
    c.fillRoundedRect(0, 5, w, h, 16, dark);
    c.fillRoundedRect(0, 0, w, h, 16, Paint::linear({0, 0}, {0, h}, lerp(color, Color::white(), 0.2f), color));
    c.strokeRoundedRect(0, 0, w, h, 16, ink, 3);
    // A little speaker.
    const Vec2 body[] = {{14, 30}, {22, 30}, {32, 20}, {32, 52}, {22, 42}, {14, 42}};
    c.fillPolygon(body, ink);
    c.strokeArc({32, 36}, 10, -50, 100, ink, 3);
    const float size = 17;
    const float ty = (h - (font.ascent(size) + font.descent(size))) * 0.5f;
    // The text is centred in a box from x 40 to 184, beside the speaker, rather than across the
    // whole pad. The size stays 17 however long the name is.
    c.drawText(font, labelText, {40, ty}, size, Color::white(), TextAlign::Center, w - 46);
    return image;
}

Image label(const Font& font, std::string_view text, float pixelSize, Color color) {
    const TextLayout layout = font.layout(text, pixelSize, TextAlign::Left, 0);
    // Rounding up and adding 4 leaves a margin of at least 2 pixels round text drawn at 2, 2: a
    // layout 100.3 wide gives an image 105 wide. The size, alignment and width passed to drawText
    // must match those given to layout, or the measured size no longer fits.
    Image image(static_cast<int>(std::ceil(layout.size.x)) + 4, static_cast<int>(std::ceil(layout.size.y)) + 4);
    VectorCanvas c(image);
    c.drawText(font, text, {2, 2}, pixelSize, color, TextAlign::Left, 0);
    return image;
}

}  // namespace content::gallery_art
