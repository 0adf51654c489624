/*
 * Draws the main scene's pictures in code and packs them into two sprite atlases, one for the wide
 * backdrops and one for particles and UI. Each drawing function paints a fresh Image through a
 * VectorCanvas and returns it; addBackdrops and addArt file those images under the shared sprite
 * names. backdropAtlas and artAtlas hand those two functions to kit::heldAtlas when a scene wants
 * the sheets, while prepareAtlases gives the same functions to kit::prepareAtlas ahead of time.
 * The cache keys tie the two routes together, so a changed drawing needs a new key. Later strokes
 * cover earlier ones, so the order of drawing calls is part of each picture.
 */
#include "content/main/main_scene_art.h"

#include <cmath>
#include <vector>

#include "content/kit/icon_art.h"
#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/core/app.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/art/vector_canvas.h"

namespace content::main_scene_art {
namespace {

using namespace rt;
using namespace palette;

constexpr float pi = 3.14159265f;
// The backdrops are drawn as 800 x 450 scenes (20 x 11.25 world units) and carried on past both
// sides, so that they cover every screen from 4:3 to 21:9 (23.3 units wide at the camera's size).
constexpr int sceneW = 800, backdropH = 450;
// At 40 pixels per unit this adds 2 world units on each side: 800 + 2 * 80 = 960 pixels, or 24
// units, just over the 23.3 that the widest screen shows.
constexpr int sideRoom = 80;  // pixels of backdrop beyond each side of its scene
constexpr int backdropW = sceneW + 2 * sideRoom;
// Fills that run the backdrop's whole width, in the scene's coordinates.
constexpr float fullLeft = -sideRoom, fullWidth = backdropW;
const StrokeStyle inkLine{5, LineCap::Round, LineJoin::Round};

// --- backdrops ---------------------------------------------------------------------------------

// A teal workshop wall with a pegboard and a wooden bench.
Image workshop() {
    Image image(backdropW, backdropH);
    VectorCanvas c(image);
    // From here on x = 0 is the scene's left edge and lands on pixel 80, so drawing may use x from
    // -80 to 880. Without the shift the scene would sit at the left of the image and leave the
    // right side bare.
    c.translate(sideRoom, 0);
    c.fillRect(fullLeft, 0, fullWidth, backdropH, Paint::linear({0, 0}, {0, backdropH}, tealDark, Color::hex(0x14645d)));
    const Color hole = Color::black().withAlpha(0.22f);
    // Every second row is moved half a step: y = 24 gives 24 / 26 = 0 and no shift, y = 50 gives 1
    // and a shift of 13. Starting four whole steps left of 20 fills the side room and keeps the
    // pattern in phase with the scene. The last row is at 310, clear of the bench edge at 336.
    for (int y = 24; y < 330; y += 26)
        for (int x = 20 - 4 * 26 + (y / 26 % 2) * 13; x < sceneW + sideRoom; x += 26)
            c.fillCircle({float(x), float(y)}, 3.2f, hole);
    // A soft pool of light on the wall. It reaches zero alpha exactly at its radius, so no rim
    // shows, and it is drawn before the bench so that the wood covers its lower part.
    c.fillCircle({sceneW * 0.5f, 170}, 260, Paint::radial({sceneW * 0.5f, 170}, 260, Color::white().withAlpha(0.16f),
                                                          Color::white().withAlpha(0)));
    // Bench.
    c.fillRect(fullLeft, 340, fullWidth, 110, Paint::linear({0, 340}, {0, 450}, Color::hex(0xb9794a), Color::hex(0x7a4a2a)));
    c.fillRect(fullLeft, 336, fullWidth, 12, Color::hex(0xd99a63));
    // Grain marks every 150 pixels; i = -1 runs from -110 to -40 and so carries the grain over the
    // left side room.
    for (int i = -1; i < 7; ++i) c.drawLine({i * 150.0f + 40, 360}, {i * 150.0f + 110, 362}, Color::hex(0x8d5a35), 3);
    // The shadow starts at 348, where the 12 pixel bench edge that begins at 336 ends.
    c.fillRect(fullLeft, 348, fullWidth, 4, Color::black().withAlpha(0.25f));
    return image;
}

// A night shooting range: deep blue, lane lines and round targets far away.
Image range() {
    Image image(backdropW, backdropH);
    VectorCanvas c(image);
    c.translate(sideRoom, 0);
    c.fillRect(fullLeft, 0, fullWidth, backdropH, Paint::linear({0, 0}, {0, backdropH}, Color::hex(0x101a3a), blueDark));
    for (int i = 0; i < 48; ++i) {
        // Stars are scattered by wrapping fixed steps, not by random numbers, so the picture is
        // the same on every run. For i = 5, x is 986.5 wrapped at 960 to 26.5, then moved to
        // -53.5, and y is 358.5 wrapped at 200 to 158.5. Wrapping y at 200 keeps all stars above
        // the horizon at 250.
        const float x = std::fmod(i * 197.3f, fullWidth) + fullLeft, y = std::fmod(i * 71.7f, 200);
        c.fillCircle({x, y}, (i % 3) * 0.6f + 0.8f, Color::white().withAlpha(0.5f));
    }
    const Vec2 vanish{sceneW * 0.5f, 250};
    c.fillRect(fullLeft, 250, fullWidth, 200, Paint::linear({0, 250}, {0, 450}, Color::hex(0x1b2a55), Color::hex(0x0c1430)));
    // Lanes start 40 pixels apart on the horizon and end 170 apart at the bottom, which gives the
    // perspective: i = 3 runs from x = 520 to x = 910. The outer lanes leave through the image's
    // sides.
    for (int i = -7; i <= 7; ++i) c.drawLine(vanish + Vec2(i * 40, 0), {vanish.x + i * 170.0f, 450}, blue.withAlpha(0.35f), 2);
    // Targets stand at x = 110, 255, 400, 545 and 690, the middle one on the vanishing point. The
    // post goes first so that the disc hides its top, and the rings are discs of shrinking radius
    // painted over each other.
    for (int i = 0; i < 5; ++i) {
        const Vec2 at{110.0f + i * 145, 222};
        c.drawLine(at, at + Vec2(0, 28), greyDark, 3);
        c.fillCircle(at, 20, paper);
        c.fillCircle(at, 14, pink);
        c.fillCircle(at, 8, paper);
        c.fillCircle(at, 3.5f, pink);
    }
    // Drawn last, this strip covers both the seam between sky and floor and the feet of the posts,
    // which end at 250.
    c.fillRect(fullLeft, 248, fullWidth, 4, yellow.withAlpha(0.5f));
    return image;
}

// A warm desert sunset with a big sun and rolling dunes.
Image sunset() {
    Image image(backdropW, backdropH);
    VectorCanvas c(image);
    c.translate(sideRoom, 0);
    c.fillRect(fullLeft, 0, fullWidth, backdropH,
               Paint::linear({0, 0}, {0, backdropH}, {{0, Color::hex(0x5b2a86)}, {0.45f, pink}, {0.75f, orange}, {1, yellow}}));
    c.fillCircle({sceneW * 0.62f, 250}, 110, Paint::radial({sceneW * 0.62f, 250}, 110, Color::hex(0xfff3b0), yellow));
    // Four haze bands at 262, 278, 294 and 310 cross the lower half of the sun, so they must
    // follow it; the dunes then cover whatever lies below their ridges.
    for (int i = 0; i < 4; ++i) c.fillRect(fullLeft, 262.0f + i * 16, fullWidth, 5, pink.withAlpha(0.55f));
    // The dunes roll on past the scene's sides.
    constexpr float l = fullLeft, r = sceneW + sideRoom;
    // The ridge is drawn from edge to edge with curve ends at x = 0 and x = 800, then taken down
    // to 450 and closed, so the fill reaches the bottom. The near dune is built the same way but
    // lower, and is painted second to stand in front.
    VectorPath far;
    far.moveTo({l, 345}).quadTo({-30, 320}, {0, 330}).quadTo({200, 280}, {420, 320}).quadTo({620, 355}, {800, 300})
        .quadTo({840, 290}, {r, 310}).lineTo({r, 450}).lineTo({l, 450}).close();
    c.fill(far, orangeDark);
    VectorPath near;
    near.moveTo({l, 400}).quadTo({-40, 385}, {0, 390}).quadTo({260, 340}, {520, 385}).quadTo({680, 410}, {800, 370})
        .quadTo({840, 360}, {r, 380}).lineTo({r, 450}).lineTo({l, 450}).close();
    c.fill(near, Color::hex(0x8f3b2a));
    return image;
}

// --- particles ---------------------------------------------------------------------------------

Image spark() {
    Image image(48, 48);
    VectorCanvas c(image);
    // White throughout, with only the alpha falling from 1 through 0.8 to 0, so a tint can give it
    // any colour; the settings tile shows it in orange.
    c.fillCircle({24, 24}, 23, Paint::radial({24, 24}, 23, {{0, Color::white()}, {0.3f, Color::white().withAlpha(0.8f)},
                                                             {1, Color::white().withAlpha(0)}}));
    return image;
}

// Three lines through the centre make six arms. Each turn is wrapped in save and restore because
// rotations add up: without them the third line would stand at 0 + 60 + 120 = 180 degrees and fall
// back onto the first.
Image flake() {
    Image image(48, 48);
    VectorCanvas c(image);
    for (int i = 0; i < 3; ++i) {
        c.save();
        c.rotateDegrees(i * 60.0f, {24, 24});
        c.drawLine({24, 4}, {24, 44}, Color::white(), 4);
        c.restore();
    }
    c.fillCircle({24, 24}, 6, Color::white());
    return image;
}

// --- UI ----------------------------------------------------------------------------------------

Image panel() {
    constexpr float s = 128;
    Image image(static_cast<int>(s), static_cast<int>(s));
    VectorCanvas c(image);
    // The corner curve ends 3 + 32 = 35 pixels in, inside the panelBorder of 40, so nine-slicing
    // keeps the corners unstretched. Keep the radius and that border in step.
    c.fillRoundedRect(3, 3, s - 6, s - 6, 32, Paint::linear({0, 0}, {0, s}, Color::hex(0x2b3246), Color::hex(0x1f2433)));
    c.fillRoundedRect(10, 8, s - 20, 18, 9, Color::white().withAlpha(0.06f));
    c.strokeRoundedRect(3, 3, s - 6, s - 6, 32, teal, 5);
    return image;
}

// The dark body ends at y = 92 and the face at 85, so 7 pixels of it show below as a raised edge.
// The curves end 3 + 26 = 29 pixels in from the sides and the top, just inside buttonBorder.
Image button(Color top, Color bottom, Color dark) {
    constexpr float w = 96, h = 96;
    Image image(static_cast<int>(w), static_cast<int>(h));
    VectorCanvas c(image);
    c.fillRoundedRect(3, 10, w - 6, h - 14, 26, dark);
    c.fillRoundedRect(3, 3, w - 6, h - 14, 26, Paint::linear({0, 0}, {0, h - 14}, top, bottom));
    c.fillRoundedRect(12, 8, w - 24, 18, 9, Color::white().withAlpha(0.28f));
    c.strokeRoundedRect(3, 3, w - 6, h - 14, 26, ink, 4);
    return image;
}

// The image is taller than wide to hold the dark disc, which sits 6 pixels lower than the face.
// The face is therefore centred at y = 50, not in the middle of the image.
Image roundButton() {
    Image image(104, 110);
    VectorCanvas c(image);
    const Vec2 centre{52, 50};
    c.fillCircle(centre + Vec2(0, 6), 46, orangeDark);
    c.fillCircle(centre, 46, Paint::linear({0, 4}, {0, 96}, Color::hex(0xffb36b), orange));
    c.fillEllipse(centre - Vec2(0, 22), {28, 12}, Color::white().withAlpha(0.3f));
    c.strokeCircle(centre, 46, ink, 5);
    return image;
}

// Translucent white lets whatever lies behind show through. The radius of 20 ends 23 pixels in,
// within chipBorder.
Image chip() {
    constexpr float s = 96;
    Image image(static_cast<int>(s), static_cast<int>(s));
    VectorCanvas c(image);
    c.fillRoundedRect(3, 3, s - 6, s - 6, 20, Color::white().withAlpha(0.08f));
    c.strokeRoundedRect(3, 3, s - 6, s - 6, 20, Color::white().withAlpha(0.5f), 4);
    return image;
}

Image check() {
    Image image(72, 72);
    VectorCanvas c(image);
    c.fillCircle({36, 36}, 33, green);
    c.strokeCircle({36, 36}, 33, ink, 4);
    const Vec2 tick[] = {{20, 37}, {31, 48}, {52, 25}};
    c.strokePolyline(tick, Color::white(), StrokeStyle{8, LineCap::Round, LineJoin::Round});
    return image;
}

// Like the other icons, this draws with the colour the callback is handed, leaving that choice to
// kit::shadowedIcon. Fixed colours are kept for details that must stand out from the shape.
Image iconBack() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        const Vec2 head[] = {{18, 48}, {46, 22}, {46, 36}, {78, 36}, {78, 60}, {46, 60}, {46, 74}};
        c.fillPolygon(head, col);
    });
}

Image iconGear() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        const Vec2 centre{48, 46};
        // One upright tooth is turned about the hub in steps of 45 degrees, with the canvas state
        // restored each time. Teeth reach from y = 10 to 30 and the ring's outer edge is at 18, so
        // they overlap it without a gap.
        for (int i = 0; i < 8; ++i) {
            c.save();
            c.rotateDegrees(i * 45.0f, centre);
            c.fillRoundedRect(40, 10, 16, 20, 4, col);
            c.restore();
        }
        c.fillRing(centre, 12, 28, col);
    });
}

Image iconClose() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        c.drawLine({24, 22}, {72, 70}, col, 14);
        c.drawLine({72, 22}, {24, 70}, col, 14);
    });
}

Image iconFlash() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        const Vec2 bolt[] = {{56, 6}, {22, 52}, {44, 52}, {36, 88}, {74, 38}, {52, 38}, {62, 6}};
        c.fillPolygon(bolt, col);
    });
}

Image iconVibrate() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        c.strokeRoundedRect(34, 14, 28, 66, 7, col, 6);
        c.fillRect(42, 68, 12, 5, col);
        // Each side gets two arcs centred on its own direction: 150 to 210 degrees on the left,
        // -30 to 30 on the right. The outer pair sweeps 50 degrees instead of 60.
        for (float side : {-1.0f, 1.0f}) {
            c.strokeArc({48, 47}, 30, side < 0 ? 150 : -30, 60, col, 5, LineCap::Round);
            c.strokeArc({48, 47}, 40, side < 0 ? 155 : -25, 50, col, 5, LineCap::Round);
        }
    });
}

Image iconScope() {
    // The cross lines run from 38 down to 16 pixels from the centre, so they cut the ring at 30
    // and leave a gap around the dot.
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        c.strokeCircle({48, 46}, 30, col, 7);
        c.drawLine({48, 8}, {48, 30}, col, 5);
        c.drawLine({48, 62}, {48, 84}, col, 5);
        c.drawLine({10, 46}, {32, 46}, col, 5);
        c.drawLine({64, 46}, {86, 46}, col, 5);
        c.fillCircle({48, 46}, 5, col);
    });
}

Image iconFilters() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        // The alpha is scaled, not set, so a paler colour stays paler: an alpha of 0.5 becomes
        // 0.425 here. The overlaps of the three discs come out denser.
        c.fillCircle({36, 38}, 20, col.withAlpha(col.a * 0.85f));
        c.fillCircle({60, 38}, 20, col.withAlpha(col.a * 0.7f));
        c.fillCircle({48, 60}, 20, col.withAlpha(col.a * 0.55f));
    });
}

Image iconGamepad() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        c.fillRoundedRect(10, 28, 76, 40, 20, col);
        // The cross and buttons use ink instead of the given colour, or they would vanish into the
        // body. Both bars are centred on {33, 45}.
        c.fillRect(24, 42, 18, 6, ink);
        c.fillRect(30, 36, 6, 18, ink);
        c.fillCircle({62, 40}, 5, ink);
        c.fillCircle({72, 50}, 5, ink);
    });
}

Image iconNoVideo() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        c.strokeRoundedRect(12, 22, 72, 50, 10, col, 6);
        const Vec2 play[] = {{40, 34}, {60, 47}, {40, 60}};
        c.fillPolygon(play, col);
        // The strike comes last so that it lies over both the frame and the play sign.
        c.drawLine({16, 82}, {80, 12}, pink, 8);
    });
}

Image iconNone() {
    // The slash ends about 28 pixels from the centre, right on the ring. The settings use this
    // icon both for reduced motion and for the choice of no particles.
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        c.strokeCircle({48, 46}, 28, col, 7);
        c.drawLine({28, 66}, {68, 26}, col, 7);
    });
}

Image iconInfo() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        c.fillCircle({48, 20}, 9, col);
        c.fillRoundedRect(40, 36, 16, 46, 6, col);
        c.fillRoundedRect(32, 36, 20, 9, 4, col);
        c.fillRoundedRect(32, 74, 32, 9, 4, col);
    });
}

// An open door with the way out behind it.
Image iconDoor() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        c.strokeRoundedRect(22, 10, 46, 76, 5, col, 6);
        const Vec2 leaf[] = {{22, 10}, {50, 20}, {50, 94}, {22, 86}};
        // The leaf is filled over the frame, and its free edge hangs down to 94, below the frame,
        // so that it seems to swing towards the viewer.
        c.fillPolygon(leaf, col);
        c.fillCircle({44, 54}, 4, ink);
        const Vec2 arrow[] = {{70, 36}, {90, 48}, {70, 60}};
        c.drawLine({58, 48}, {80, 48}, col, 7);
        c.fillPolygon(arrow, col);
    });
}

// The track and sliderFill share image size, bar rectangle and radius, so the fill lies exactly
// over the track. Change them together.
Image sliderTrack() {
    Image image(96, 32);
    VectorCanvas c(image);
    c.fillRoundedRect(2, 4, 92, 24, 12, Color::black().withAlpha(0.35f));
    c.strokeRoundedRect(2, 4, 92, 24, 12, Color::white().withAlpha(0.3f), 2);
    return image;
}

Image sliderFill() {
    Image image(96, 32);
    VectorCanvas c(image);
    c.fillRoundedRect(2, 4, 92, 24, 12, Paint::linear({0, 4}, {0, 28}, Color::hex(0x6fe8dc), teal));
    return image;
}

Image sliderKnob() {
    Image image(72, 76);
    VectorCanvas c(image);
    // The shadow is the same size as the knob but 5 pixels lower, which is why the image is 76
    // high and not 72.
    c.fillCircle({36, 40}, 30, Color::black().withAlpha(0.3f));
    c.fillCircle({36, 35}, 30, Paint::linear({0, 5}, {0, 65}, Color::white(), paper));
    c.strokeCircle({36, 35}, 30, ink, 4);
    c.fillCircle({36, 35}, 9, teal);
    return image;
}

// The versions of the two sheets as kept in the asset cache: bump one whenever its drawing changes.
constexpr const char* backdropsKey = "MainSceneBackdrops-v2";
constexpr const char* artKey = "MainSceneArt-v3";

}  // namespace

// The name, key, drawing function and tightSheet setting must match those in prepareAtlases, so
// that what was made ready is what is asked for here.
const SpriteAtlas& backdropAtlas(Scene& scene) {
    return kit::heldAtlas(scene, "MainSceneBackdrops", backdropsKey, addBackdrops, backdropPixelsPerUnit,
                          kit::AtlasLife::Scene, kit::tightSheet);
}

const SpriteAtlas& artAtlas(Scene& scene) {
    return kit::heldAtlas(scene, "MainSceneArt", artKey, addArt, artPixelsPerUnit);
}

// Takes no pixels-per-unit, as that only matters once an atlas is held by the two functions above.
void prepareAtlases(Scene& scene) {
    kit::prepareAtlas(scene, "MainSceneBackdrops", backdropsKey, addBackdrops, kit::tightSheet);
    kit::prepareAtlas(scene, "MainSceneArt", artKey, addArt);
}

// The names come from the header's constants, which the panels also use for lookups, so a picture
// added here needs a constant there.
void addBackdrops(AtlasBuilder& builder) {
    builder.add(names::backdrop1, workshop());
    builder.add(names::backdrop2, range());
    builder.add(names::backdrop3, sunset());
}

void addArt(AtlasBuilder& builder) {
    builder.add(names::spark, spark());
    builder.add(names::flake, flake());
    builder.add(names::panel, panel());
    // Both colours share one drawing function and so one geometry, which lets buttonBorder serve
    // either face.
    builder.add(names::button, button(Color::hex(0x6fe08a), green, greenDark));
    builder.add(names::buttonPink, button(Color::hex(0xff8fb1), pink, pinkDark));
    builder.add(names::roundButton, roundButton());
    builder.add(names::chip, chip());
    builder.add(names::check, check());
    builder.add(names::iconBack, iconBack());
    builder.add(names::iconGear, iconGear());
    builder.add(names::iconClose, iconClose());
    builder.add(names::iconFlash, iconFlash());
    builder.add(names::iconVibrate, iconVibrate());
    builder.add(names::iconScope, iconScope());
    builder.add(names::iconFilters, iconFilters());
    builder.add(names::iconGamepad, iconGamepad());
    builder.add(names::iconNoVideo, iconNoVideo());
    builder.add(names::iconNone, iconNone());
    builder.add(names::iconInfo, iconInfo());
    builder.add(names::iconDoor, iconDoor());
    builder.add(names::sliderTrack, sliderTrack());
    builder.add(names::sliderFill, sliderFill());
    builder.add(names::sliderKnob, sliderKnob());
}

}  // namespace content::main_scene_art
