/*
 * Paints everything Pong shows in its field, from the arena and rails to the paddle, the lives
 * heart and five balls, and gathers it in one atlas per scene. The ball painters share a centre, a
 * radius and a finishing step that adds shading, highlight and outline over the pattern. Picture
 * sizes are part of the contract with the Pong scene: it divides by the rail's 2.56 and the danger
 * glow's 0.96 units to stretch them, so resizing either picture means changing the scene too.
 */
#include "content/minigames/pong/pong_art.h"

#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::pong_art {
namespace {

using namespace rt;
using namespace palette;

const StrokeStyle inkLine{3, LineCap::Round, LineJoin::Round};
constexpr Color arenaTop = Color::hex(0x23306b);
// The Pong scene's camera clears to this same colour; change both together, or the arena's lower
// end will no longer match the background.
constexpr Color arenaBottom = Color::hex(0x0c1430);

Image backdrop() {
    Image image(64, 512);
    VectorCanvas c(image);
    // The colour changes only from top to bottom, so the narrow picture can be stretched sideways
    // to any width without showing it.
    c.fillRect(0, 0, 64, 512, Paint::linear({0, 0}, {0, 512}, {{0, Color::hex(0x1b2a55)}, {0.45f, arenaTop},
                                                                 {1, arenaBottom}}));
    return image;
}

// Faint lines of a court drawn over the arena: the lanes, the half-way line with its circle and
// a soft light pooled in the middle.
Image court() {
    Image image(360, 640);
    VectorCanvas c(image);
    c.fillEllipse({180, 300}, {200, 260}, Paint::radial({180, 300}, 260, Color::hex(0x4f6bd8).withAlpha(0.28f),
                                                       Color::hex(0x4f6bd8).withAlpha(0)));
    const Color line = Color::white().withAlpha(0.1f);
    // Dashes of 18 with gaps of 16; the last starts at y 620 and ends at 638, just inside the
    // picture. The columns at x 68 and 289, each 3 wide, mirror each other about the middle.
    for (float y = 8; y < 640; y += 34) {
        c.fillRect(68, y, 3, 18, line);
        c.fillRect(289, y, 3, 18, line);
    }
    for (float x = 14; x < 360; x += 30) c.fillRoundedRect(x, 318, 16, 4, 2, line);
    c.strokeCircle({180, 320}, 58, line, 4);
    c.fillCircle({180, 320}, 8, line);
    // Each box reaches 20 pixels past the picture, this one from y 520 to 660 of 640. Its outer
    // side is cut off, so the box reads as open towards the end of the court.
    c.strokeRoundedRect(92, 520, 176, 140, 20, line, 4);
    c.strokeRoundedRect(92, -20, 176, 140, 20, line, 4);
    return image;
}

Image rail() {
    Image image(24, 256);
    VectorCanvas c(image);
    // Brightness varies only across the rail, so it can be stretched lengthwise. Its 24 pixels are
    // the 0.24 units of railWidth, which also places the walls' colliders.
    c.fillRect(0, 0, 24, 256, Paint::linear({0, 0}, {24, 0}, {{0, teal.withAlpha(0)}, {0.3f, teal.withAlpha(0.55f)},
                                                              {0.5f, Color::hex(0xc8fff8)}, {0.7f, teal.withAlpha(0.55f)},
                                                              {1, teal.withAlpha(0)}}));
    return image;
}

Image danger() {
    Image image(64, 96);
    VectorCanvas c(image);
    // The glow grows stronger downward, to suit a picture that stands on the bottom edge of the
    // view.
    c.fillRect(0, 0, 64, 96, Paint::linear({0, 0}, {0, 96}, {{0, pink.withAlpha(0)}, {0.75f, pink.withAlpha(0.35f)},
                                                             {1, pinkDark.withAlpha(0.7f)}}));
    c.fillRect(0, 88, 64, 4, Color::hex(0xffb3c9).withAlpha(0.9f));
    return image;
}

Image paddle() {
    // At 100 pixels a unit this is paddleWidth by paddleHeight, the size of the paddle's collider;
    // resize the picture and those constants together.
    Image image(240, 44);
    VectorCanvas c(image);
    // Inset by 2 so that the 4-wide outline, centred on this edge, just fits inside the picture.
    c.fillRoundedRect(2, 2, 236, 40, 20, Paint::linear({0, 2}, {0, 42}, Color::hex(0xffb36b), orangeDark));
    c.fillRoundedRect(14, 6, 212, 10, 5, Color::white().withAlpha(0.45f));
    c.fillRoundedRect(100, 18, 40, 12, 6, yellow);
    c.strokeRoundedRect(2, 2, 236, 40, 20, ink, 4);
    return image;
}

Image paddleGlow() {
    Image image(320, 120);
    VectorCanvas c(image);
    c.fillEllipse({160, 60}, {158, 58}, Paint::radial({160, 60}, 158, orange.withAlpha(0.4f), orange.withAlpha(0)));
    return image;
}

Image heart() {
    Image image(96, 96);
    VectorCanvas c(image);
    VectorPath shape;
    // The path climbs from the bottom tip over the left lobe to the notch at (48, 28); the next
    // line mirrors it about x 48 back to the tip.
    shape.moveTo({48, 84}).cubicTo({8, 58}, {4, 30}, {24, 18}).cubicTo({36, 11}, {46, 18}, {48, 28});
    shape.cubicTo({50, 18}, {60, 11}, {72, 18}).cubicTo({92, 30}, {88, 58}, {48, 84}).close();
    c.fill(shape, Paint::linear({0, 14}, {0, 84}, Color::hex(0xff86a8), pinkDark));
    c.fillEllipse({32, 32}, {9, 6}, Color::white().withAlpha(0.5f));
    c.stroke(shape, ink, StrokeStyle{5, LineCap::Round, LineJoin::Round});
    return image;
}

// Every ball: 64 px across, lit from the upper left, ink outline.
constexpr Vec2 mid{32, 32};
// With half of the 3.5 outline the ball reaches 30.75 pixels from its middle, inside the 32
// available. At ballScale that is about 0.43 world units, close to the collider's ballRadius of
// 0.42.
constexpr float radius = 29;

// Call it after the pattern is drawn: the shading has to lie over the pattern, and the ink outline
// covers the places where seams and slices meet the rim.
void shine(VectorCanvas& c) {
    c.fillCircle(mid, radius, Paint::radial({40, 42}, radius * 1.3f, Color::clear(), Color::black().withAlpha(0.3f)));
    c.fillEllipse({22, 20}, {8, 5}, Color::white().withAlpha(0.6f));
    c.strokeCircle(mid, radius, ink, 3.5f);
}

Image tennis() {
    Image image(64, 64);
    VectorCanvas c(image);
    c.fillCircle(mid, radius, Color::hex(0xd8f04a));
    // The curve belongs to a circle centred outside the ball: from x -6 with radius 30 it bulges
    // in to x 24 and stops close to the rim. The next arc is its mirror image.
    c.strokeArc({-6, 32}, 30, -50, 100, Color::white(), 4);
    c.strokeArc({70, 32}, 30, 130, 100, Color::white(), 4);
    shine(c);
    return image;
}

Image basket() {
    Image image(64, 64);
    VectorCanvas c(image);
    c.fillCircle(mid, radius, orange);
    const Color seam = ink.withAlpha(0.8f);
    c.drawLine({32, 4}, {32, 60}, seam, 3);
    c.drawLine({4, 32}, {60, 32}, seam, 3);
    c.strokeArc({4, 32}, 20, -62, 124, seam, 3);
    c.strokeArc({60, 32}, 20, 118, 124, seam, 3);
    shine(c);
    return image;
}

Image beach() {
    Image image(64, 64);
    VectorCanvas c(image);
    const Color slices[] = {Color::white(), pink, Color::white(), blue, Color::white(), yellow};
    // Six slices of 60 degrees fill the circle, starting from the top at -90; slice 1, the first
    // pink one, begins at -30. The number of colours must stay equal to the number of slices.
    for (int i = 0; i < 6; ++i) c.fillPie(mid, radius, i * 60.0f - 90, 60, slices[i]);
    // Hides the point where the six slices meet.
    c.fillCircle(mid, 6, Color::white());
    shine(c);
    return image;
}

Image eight() {
    Image image(64, 64);
    VectorCanvas c(image);
    c.fillCircle(mid, radius, Color::hex(0x2a3046));
    c.fillCircle({32, 30}, 13, Color::white());
    // The two rings overlap to read as one digit: the upper one's stroke reaches down to y 30 and
    // the lower one's begins at 28.
    c.strokeCircle({32, 25}, 3.5f, ink, 3);
    c.strokeCircle({32, 34}, 4.5f, ink, 3);
    shine(c);
    return image;
}

Image marble() {
    Image image(64, 64);
    VectorCanvas c(image);
    // The gradient's centre sits up and left of the ball's, which makes the light seem to fall
    // from there.
    c.fillCircle(mid, radius, Paint::radial({26, 24}, radius * 1.4f, Color::hex(0x9ff7ec), tealDark));
    c.strokeArc(mid, 18, 200, 120, Color::white().withAlpha(0.35f), 5, LineCap::Round);
    shine(c);
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::backdrop, backdrop());
    builder.add(names::court, court());
    builder.add(names::rail, rail());
    builder.add(names::danger, danger());
    builder.add(names::paddle, paddle());
    builder.add(names::paddleGlow, paddleGlow());
    builder.add(names::heart, heart());
    // The order must follow names::balls, because the scene picks a look by its index in that
    // array.
    builder.add(names::balls[0], tennis());
    builder.add(names::balls[1], basket());
    builder.add(names::balls[2], beach());
    builder.add(names::balls[3], eight());
    builder.add(names::balls[4], marble());
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) {
    SpriteAtlas& atlas = kit::heldAtlas(scene, "PongArt", "PongArt-v1", draw, pixelsPerUnit);
    // A pivot at the bottom centre lets the scene place the glow on the view's lower edge and
    // stretch it upward without moving its foot.
    atlas.setPivot(names::danger, {0.5f, 0});
    return atlas;
}

}  // namespace content::pong_art
