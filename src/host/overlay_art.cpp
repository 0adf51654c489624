/*
 * Draws the overlay's pictures in code and packs them into one atlas under the names that drawing
 * code looks them up by. build() is the way in: each helper makes its own Image, paints it through
 * a VectorCanvas and returns it, so the helpers share no state and their order does not affect the
 * pictures. The glyphs and discs are plain white to take a tint, while the app icon carries its
 * own colours. Shapes are laid out with y growing downward.
 */
#include "host/overlay_art.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "host/overlay_style.h"
#include "runtime/art/vector_canvas.h"

namespace host::overlay_art {
namespace {

using namespace rt;
using namespace overlay_style::colors;

constexpr float pi = 3.14159265f;
constexpr int glyphSize = 96;   // pixels of the white glyphs
constexpr int iconLarge = 256;  // pixels of the creative's icon
constexpr int iconSmall = 96;   // pixels of the banner's icon

// Returns 2 * points corners, even ones on the outer radius and odd ones on the inner, starting
// straight up. Five points give ten corners 36 degrees apart.
std::vector<Vec2> starPoints(Vec2 centre, float outer, float inner, int points) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Multiplying by pi first keeps the sum in float; i / points on its own would be an
        // integer division.
        const float a = -pi / 2 + pi * i / points;
        const float r = i % 2 ? inner : outer;
        pts.push_back(centre + r * Vec2(std::cos(a), std::sin(a)));
    }
    return pts;
}

Image whiteSquare() { return Image(8, 8, Color::white()); }

Image discImage(int diameter) {
    Image image(diameter, diameter);
    VectorCanvas c(image);
    c.fillCircle({diameter * 0.5f, diameter * 0.5f}, diameter * 0.5f, Color::white());
    return image;
}

Image crossImage() {
    Image image(glyphSize, glyphSize);
    VectorCanvas c(image);
    // The strokes run from 23.04 to 72.96 pixels; their round caps add half the 12.48 width, so
    // the cross reaches from 16.8 to 79.2 and stays inside the image.
    const float a = glyphSize * 0.24f, b = glyphSize * 0.76f;
    c.drawLine({a, a}, {b, b}, Color::white(), glyphSize * 0.13f, LineCap::Round);
    c.drawLine({a, b}, {b, a}, Color::white(), glyphSize * 0.13f, LineCap::Round);
    return image;
}

Image checkImage() {
    Image image(glyphSize, glyphSize);
    VectorCanvas c(image);
    // One polyline rather than two lines, so that the round join shapes the corner at the bottom.
    const Vec2 pts[] = {{glyphSize * 0.2f, glyphSize * 0.52f}, {glyphSize * 0.42f, glyphSize * 0.74f},
                        {glyphSize * 0.8f, glyphSize * 0.28f}};
    c.strokePolyline(pts, Color::white(), StrokeStyle{glyphSize * 0.13f, LineCap::Round, LineJoin::Round});
    return image;
}

Image playImage() {
    Image image(glyphSize, glyphSize);
    VectorCanvas c(image);
    // Placed by weight, not by its bounds: the corners average to x = 0.48, near the middle,
    // although the triangle spans 0.3 to 0.84.
    const Vec2 tri[] = {{glyphSize * 0.3f, glyphSize * 0.18f}, {glyphSize * 0.84f, glyphSize * 0.5f},
                        {glyphSize * 0.3f, glyphSize * 0.82f}};
    c.fillPolygon(tri, Color::white());
    return image;
}

Image cameraImage() {
    Image image(glyphSize, glyphSize);
    VectorCanvas c(image);
    c.scale(glyphSize / 96.0f);
    // The lens is a hole through the body (even-odd), so the glyph reads at any tint.
    VectorPath hump;
    // The hump reaches down to 34 and the body starts at 26. It is filled on its own because,
    // inside the even-odd path below, that overlap would turn into a hole.
    hump.addRoundedRect(30, 16, 36, 18, 5);
    c.fill(hump, Color::white());
    VectorPath bodyWithLens;
    bodyWithLens.addRoundedRect(8, 26, 80, 56, 12).addCircle({48, 54}, 19);
    c.fill(bodyWithLens, Color::white(), FillRule::EvenOdd);
    // Sits inside the hole of radius 19, leaving a clear ring 8 units wide around the lens.
    c.fillCircle({48, 54}, 11, Color::white());
    return image;
}

// An open door with an arrow leaving it, the mark of the game's own exit panel; the knob is a
// hole through the leaf, so the glyph reads at any tint.
Image doorImage() {
    Image image(glyphSize, glyphSize);
    VectorCanvas c(image);
    c.scale(glyphSize / 96.0f);
    c.strokeRoundedRect(22, 10, 46, 76, 5, Color::white(), 6);
    VectorPath leaf;
    // The left edge matches the frame's, 10 to 86, while the free edge runs from 20 to 94; that
    // slant makes the door look open.
    leaf.moveTo({22, 10}).lineTo({50, 20}).lineTo({50, 94}).lineTo({22, 86}).close();
    leaf.addCircle({44, 54}, 4);
    c.fill(leaf, Color::white(), FillRule::EvenOdd);
    // The shaft crosses the frame's right side at 68 and ends under the arrowhead, which starts at
    // 70, so no gap shows.
    c.drawLine({58, 48}, {80, 48}, Color::white(), 7);
    const Vec2 arrow[] = {{70, 36}, {90, 48}, {70, 60}};
    c.fillPolygon(arrow, Color::white());
    return image;
}

Image starImage() {
    Image image(glyphSize, glyphSize);
    VectorCanvas c(image);
    // The centre is a little below the middle because the star reaches 0.46 up but only about 0.37
    // down; this evens out the margins.
    const auto pts = starPoints({glyphSize * 0.5f, glyphSize * 0.53f}, glyphSize * 0.46f, glyphSize * 0.2f, 5);
    c.fillPolygon(pts, Color::white());
    return image;
}

// The app icon: a toy blaster on an orange tile, in the game's outlined flat style. Drawn in a
// 256-unit box and scaled to the size asked for.
Image appIconImage(int size) {
    Image image(size, size);
    VectorCanvas c(image);
    // Outlines scale along with the shapes: at 96 pixels the factor is 0.375, so a 7-unit line is
    // about 2.6 pixels wide.
    c.scale(size / 256.0f);
    c.fillRoundedRect(6, 6, 244, 244, 56, Paint::linear({0, 6}, {0, 250}, orange, orangeDark));
    c.fillRoundedRect(18, 14, 220, 96, 44, Color::white().withAlpha(0.14f));
    // A sparkle behind the blaster.
    c.fillPolygon(starPoints({196, 62}, 26, 11, 4), yellow);

    const StrokeStyle outline{7, LineCap::Round, LineJoin::Round};
    VectorPath grip;
    // The grip starts at 138, above the body's lower edge at 154, and is drawn earlier so that the
    // body covers the joint. The barrel below tucks under the body's right end likewise.
    grip.moveTo({72, 138}).lineTo({122, 138}).lineTo({108, 204}).quadTo({104, 214}, {92, 214}).lineTo({62, 214});
    grip.quadTo({50, 214}, {54, 200}).close();
    c.fill(grip, Paint::linear({0, 138}, {0, 214}, yellow, Color::hex(0xe0a91f)));
    c.stroke(grip, ink, outline);
    c.fillRoundedRect(176, 104, 52, 34, CornerRadii(6, 12, 12, 6), Paint::linear({0, 104}, {0, 138}, grey, greyDark));
    c.strokeRoundedRect(176, 104, 52, 34, CornerRadii(6, 12, 12, 6), ink, 7);
    c.fillRoundedRect(34, 92, 160, 62, 22, Paint::linear({0, 92}, {0, 154}, teal, tealDark));
    // Grooves at x = 56, 74, 92 and 110.
    for (int i = 0; i < 4; ++i) c.fillRoundedRect(56.0f + i * 18, 104, 8, 36, 4, tealDark);
    c.fillRoundedRect(44, 98, 140, 10, 5, Color::white().withAlpha(0.4f));
    // Stroked after the grooves and the shine so they cannot cover the outline. Its box and radius
    // repeat those of the fill and must change with them.
    c.strokeRoundedRect(34, 92, 160, 62, 22, ink, 7);
    c.fillCircle({228, 121}, 9, ink);
    c.fillCircle({166, 122}, 9, pink);
    c.strokeCircle({166, 122}, 9, ink, 4);
    return image;
}

}  // namespace

Atlas build() {
    AtlasBuilder builder;
    builder.add(std::string(white), whiteSquare());
    // Sizes and names are paired by index, so a disc added to one list alone stops the build
    // instead of misreading the other.
    static_assert(std::size(discDiameters) == std::size(discNames));
    for (size_t i = 0; i < std::size(discDiameters); ++i) builder.add(std::string(discNames[i]), discImage(discDiameters[i]));
    builder.add(std::string(cross), crossImage());
    builder.add(std::string(check), checkImage());
    builder.add(std::string(play), playImage());
    builder.add(std::string(camera), cameraImage());
    builder.add(std::string(door), doorImage());
    builder.add(std::string(star), starImage());
    builder.add(std::string(appIcon), appIconImage(iconLarge));
    // Drawn again at its own size rather than shrunk from the large one.
    builder.add(std::string(appIconSmall), appIconImage(iconSmall));
    return builder.build();
}

}  // namespace host::overlay_art
