/*
 * Draws the hub's card pictures with vector shapes and packs them into one atlas per scene. The
 * entries table ties a launch number to its title and drawing function; draw() walks it to fill
 * the atlas, and sprite names are built from the same number. The pictures share card(), which
 * supplies the background, rounded clipping and outline, while ball() and block() give pieces a
 * common look. Positions are fixed pixels with y growing downwards, and later shapes cover earlier
 * ones, so the order of calls within a scene matters.
 */
#include "content/minigames/hub_art.h"

#include <array>
#include <cmath>

#include "content/kit/art_shapes.h"
#include "content/kit/palette.h"
#include "content/kit/atlas_holder.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::hub_art {
namespace {

using namespace rt;
using namespace palette;

constexpr float W = pictureWidth, H = pictureHeight;
constexpr float corner = 18;
constexpr float pi = 3.14159265f;
const StrokeStyle inkLine{4, LineCap::Round, LineJoin::Round};

// A card with a vertical gradient; `scene` draws on it, clipped to its rounded shape.
template <typename Scene> Image card(Color top, Color bottom, Scene scene) {
    // The scene callback must take a VectorCanvas by reference. It is called once, before card()
    // returns, so it may draw freely past the edges and leave the clipping to the mask below.
    Image image(pictureWidth, pictureHeight);
    VectorCanvas c(image);
    VectorPath shape;
    // The 2 pixel inset leaves room for most of the outer half of the 5 pixel outline.
    shape.addRoundedRect(2, 2, W - 4, H - 4, corner);
    c.fill(shape, Paint::linear({0, 0}, {0, H}, top, bottom));
    // The scene gets an image of its own because masking works on finished pixels; done on the
    // card's image it would also cut into the gradient.
    Image art(pictureWidth, pictureHeight);
    VectorCanvas a(art);
    scene(a);
    // Keep the scene inside the rounded card: mask it with the card's own coverage.
    Image mask(pictureWidth, pictureHeight);
    VectorCanvas m(mask);
    m.fill(shape, Color::white());
    // Only the fourth byte of a pixel, its alpha, is scaled; the colour bytes stay as drawn. On
    // the antialiased rim an art alpha of 200 under a mask of 128 becomes 200 * 128 / 255 = 100,
    // while outside the card the mask is 0 and the art vanishes.
    for (size_t i = 0; i < art.pixels.size(); i += 4) art.pixels[i + 3] = static_cast<uint8_t>(art.pixels[i + 3] * mask.pixels[i + 3] / 255);
    // The masked scene goes over the gradient but under the gloss strip and outline, which would
    // otherwise be hidden by scenes that fill the card's edges.
    c.drawImage(art, 0, 0);
    c.fillRoundedRect(12, 8, W - 24, 14, 7, Color::white().withAlpha(0.18f));
    c.stroke(shape, ink, StrokeStyle{5, LineCap::Round, LineJoin::Round});
    return image;
}

// The highlight sits up and left and stays inside the disc: its centre is about 0.5 r away and its
// radius is 0.3 r. The outline is centred on the edge, so the ball reaches 1.5 pixels beyond r.
void ball(VectorCanvas& c, Vec2 at, float r, Color color) {
    c.fillCircle(at, r, color);
    c.fillCircle(at - Vec2(r * 0.35f, r * 0.35f), r * 0.3f, Color::white().withAlpha(0.5f));
    c.strokeCircle(at, r, ink, 3);
}

// The gloss strip is inset 4 pixels on both sides, so w has to exceed 8; the narrowest blocks here
// are 14 wide and get a strip of 6.
void block(VectorCanvas& c, float x, float y, float w, float h, Color color, float r = 6) {
    c.fillRoundedRect(x, y, w, h, r, color);
    c.fillRoundedRect(x + 4, y + 3, w - 8, h * 0.25f, r * 0.5f, Color::white().withAlpha(0.3f));
    c.strokeRoundedRect(x, y, w, h, r, ink, 3);
}

Image stickHero() {
    return card(Color::hex(0x7fd6f0), Color::hex(0xffe2b8), [](VectorCanvas& c) {
        c.fillCircle({190, 40}, 20, Color::hex(0xfff3b0));
        block(c, 10, 92, 66, 70, ink, 2);
        block(c, 168, 92, 44, 70, ink, 2);
        c.fillRect(184, 92, 12, 5, pink);
        // The bridge spans exactly the gap between the platforms, from x 76 to 168, and its top at
        // 90 is level with the hero's feet.
        c.fillRect(76, 90, 92, 5, Color::hex(0x8a5a2b));
        c.fillRoundedRect(48, 62, 20, 28, 6, ink);
        c.fillRect(48, 68, 20, 5, pink);
        c.fillCircle({62, 72}, 2.5f, Color::white());
        // Drawn last, the water covers the platforms' lower ends, which run on to y 162, past the
        // card's bottom.
        c.fillRect(0, 140, W, 12, Color::hex(0x3a86ff));
    });
}

Image stack() {
    return card(Color::hex(0x3a3f8f), Color::hex(0x1e2230), [](VectorCanvas& c) {
        const Color colours[] = {pink, orange, yellow, green, teal, blue};
        for (int i = 0; i < 6; ++i) {
            // Blocks rise 17 pixels a step, one more than their height, and alternate sides while
            // narrowing by 4. Block 0 is at x 66 with width 100, block 1 at x 79.5 with width 96,
            // and block 5 at x 85.5 with width 80.
            const float y = 124 - i * 17.0f, x = 70 + (i % 2 ? 8.0f : -4.0f) + i * 1.5f;
            block(c, x, y, 100 - i * 4.0f, 16, colours[i], 4);
        }
        c.fillRect(0, 140, W, 12, Color::black().withAlpha(0.3f));
    });
}

Image pong() {
    return card(Color::hex(0x1b2a55), Color::hex(0x0c1430), [](VectorCanvas& c) {
        // Dashes start every 22 pixels from 16; the last begins at 148 and is cut off by the
        // image's edge.
        for (float y = 16; y < H; y += 22) c.fillRect(W / 2 - 2, y, 4, 12, Color::white().withAlpha(0.4f));
        block(c, 22, 34, 14, 56, teal, 5);
        block(c, 204, 62, 14, 56, pink, 5);
        ball(c, {132, 58}, 10, yellow);
        c.drawLine({84, 92}, {122, 64}, yellow.withAlpha(0.35f), 6);
    });
}

Image spaceDefender() {
    return card(Color::hex(0x0d1030), Color::hex(0x2a1a55), [](VectorCanvas& c) {
        // Stars are scattered by wrapping two uneven steps around the card, which needs no random
        // source and gives the same sky on every draw. Star 4, for example, lands at x 333.2 - 240
        // = 93.2 and y 191.6 - 150 = 41.6, with radius 1.4.
        for (int i = 0; i < 30; ++i)
            c.fillCircle({std::fmod(i * 83.3f, W), std::fmod(i * 47.9f, H)}, (i % 3) * 0.6f + 0.8f, Color::white().withAlpha(0.7f));
        c.fillCircle({182, 48}, 22, greyDark);
        c.fillCircle({176, 42}, 6, grey);
        c.strokeCircle({182, 48}, 22, ink, 3);
        // The beam stops about 2 pixels short of the planet's edge: its end is 24.2 from the
        // centre, and the radius is 22.
        c.drawLine({92, 96}, {160, 58}, pink, 5);
        const Vec2 ship[] = {{60, 74}, {96, 112}, {60, 102}, {24, 112}};
        c.fillPolygon(ship, Color::hex(0xdfe7f5));
        c.strokePolygon(ship, ink, inkLine);
        c.fillCircle({60, 94}, 7, teal);
        const Vec2 flame[] = {{50, 106}, {70, 106}, {60, 130}};
        c.fillPolygon(flame, orange);
    });
}

Image football() {
    return card(Color::hex(0x4cc96b), Color::hex(0x2f8f48), [](VectorCanvas& c) {
        // Stripes are half as wide as their 44 pixel step, so light and plain bands are equal; the
        // last one runs 2 pixels past the right edge.
        for (int i = 0; i < 6; ++i) c.fillRect(i * 44.0f, 0, 22, H, Color::white().withAlpha(0.07f));
        c.strokeRect(150, 30, 70, 90, Color::white(), 6);
        for (float x = 156; x < 220; x += 12) c.drawLine({x, 32}, {x, 118}, Color::white().withAlpha(0.4f), 1.5f);
        for (float y = 40; y < 120; y += 12) c.drawLine({152, y}, {218, y}, Color::white().withAlpha(0.4f), 1.5f);
        c.fillCircle({82, 96}, 26, Color::white());
        const std::vector<Vec2> patch = art_shapes::starPoints({82, 96}, 10, 9, 5);
        c.fillPolygon(patch, ink);
        c.strokeCircle({82, 96}, 26, ink, 3);
    });
}

// Shared by the two snake games, which differ only in the colours passed here and in their card
// gradients.
void snakeAndBlocks(VectorCanvas& c, Color snake, Color blockA, Color blockB) {
    const Color blocks[] = {blockA, blockB, blockA, blockB, blockA};
    for (int i = 0; i < 5; ++i) block(c, 8 + i * 46.0f, 22, 42, 42, blocks[i], 8);
    // Segments are 15 pixels apart but 16 across, so they overlap into one body, swaying up to 8
    // pixels on a sine. The last reaches y 152 and is cut off at the card's bottom.
    for (int i = 0; i < 5; ++i) ball(c, {120 + std::sin(i * 0.9f) * 8, 84 + i * 15.0f}, 8, snake);
    c.fillCircle({118, 82}, 2.5f, ink);
}

Image snakeVsBlock() {
    return card(Color::hex(0x3b2466), Color::hex(0x1e2230), [](VectorCanvas& c) { snakeAndBlocks(c, yellow, pink, orange); });
}

Image snakeBlocks() {
    return card(Color::hex(0x14645d), Color::hex(0x1e2230), [](VectorCanvas& c) { snakeAndBlocks(c, pink, teal, blue); });
}

Image chillySki() {
    return card(Color::hex(0xbfe6ff), Color::hex(0xffffff), [](VectorCanvas& c) {
        const Vec2 slope[] = {{0, 40}, {W, 120}, {W, H}, {0, H}};
        c.fillPolygon(slope, Color::hex(0xeef6ff));
        c.drawLine({0, 40}, {W, 120}, Color::hex(0x9cc7e8), 3);
        // Each point is the middle of a tree's foot: the crown rises 34 pixels above it and the
        // trunk hangs 8 below.
        for (const Vec2 at : {Vec2{40, 98}, Vec2{196, 136}, Vec2{150, 80}}) {
            const Vec2 tree[] = {at + Vec2(0, -34), at + Vec2(16, 0), at + Vec2(-16, 0)};
            c.fillPolygon(tree, greenDark);
            c.strokePolygon(tree, ink, inkLine);
            c.fillRect(at.x - 3, at.y, 6, 8, Color::hex(0x7a4a2a));
        }
        // The skis drop 12 pixels over 36, the same one in three as the hillside, so the skier
        // lies parallel to the slope.
        c.drawLine({86, 92}, {122, 104}, ink, 4);
        c.fillRoundedRect(96, 64, 16, 28, 6, pink);
        c.fillCircle({104, 58}, 8, Color::hex(0xffd7b0));
        c.fillRect(96, 52, 16, 5, blue);
    });
}

Image ballShoot() {
    return card(Color::hex(0xffb36b), Color::hex(0xd9622b), [](VectorCanvas& c) {
        c.fillRoundedRect(150, 40, 60, 34, 6, Color::white().withAlpha(0.85f));
        c.strokeRoundedRect(150, 40, 60, 34, 6, ink, 3);
        for (float x = 156; x < 206; x += 10) c.drawLine({x, 74}, {x + 4, 100}, Color::white(), 2);
        // The dots trace a curve whose rise grows with the square of i: heights 110, 104, 86 and
        // 56 at x 60, 86, 112 and 138.
        for (int i = 0; i < 4; ++i) c.fillCircle({60.0f + i * 26, 110.0f - i * i * 6.0f}, 3, Color::white().withAlpha(0.7f));
        ball(c, {172, 40}, 12, blue);
        // The rotation applies to whatever is drawn until restore, so only the barrel is tilted.
        c.save();
        c.rotateDegrees(-35, {46, 124});
        block(c, 26, 110, 48, 26, ink, 8);
        c.restore();
    });
}

Image cubeEscape() {
    return card(Color::hex(0x5c677d), Color::hex(0x2b3246), [](VectorCanvas& c) {
        const Color wall = Color::hex(0x8d99ae);
        block(c, 20, 20, 200, 14, wall, 4);
        block(c, 20, 116, 200, 14, wall, 4);
        block(c, 20, 34, 14, 50, wall, 4);
        block(c, 150, 58, 70, 14, wall, 4);
        block(c, 96, 34, 14, 44, wall, 4);
        // The speed streaks step 6 pixels left and down each time and end at x 68, 62 and 56, all
        // clear of the cube at 72.
        for (int i = 0; i < 3; ++i) c.drawLine({48.0f - i * 6, 94.0f + i * 6}, {68.0f - i * 6, 94.0f + i * 6}, Color::white().withAlpha(0.5f), 3);
        block(c, 72, 80, 30, 30, orange, 6);
    });
}

Image dropTheBall() {
    return card(Color::hex(0x2358b8), Color::hex(0x1b2a55), [](VectorCanvas& c) {
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 7; ++col) {
                // Odd rows shift by half the 30 pixel spacing, so their pegs sit between those
                // above. The rightmost peg is then at 30 + 180 + 15 = 225, still on the card.
                const float x = 30 + col * 30.0f + (row % 2) * 15.0f, y = 30 + row * 22.0f;
                c.fillCircle({x, y}, 4, Color::white().withAlpha(0.85f));
            }
        const Color cups[] = {pink, yellow, green, yellow, pink};
        for (int i = 0; i < 5; ++i) block(c, 12 + i * 44.0f, 122, 40, 26, cups[i], 5);
        ball(c, {106, 50}, 9, orange);
    });
}

Image geometryDash() {
    return card(Color::hex(0x3b2466), Color::hex(0x0d1030), [](VectorCanvas& c) {
        c.fillRect(0, 118, W, 40, Color::hex(0x1a1040));
        c.drawLine({0, 118}, {W, 118}, teal, 4);
        // The spikes are 28 wide and placed 28 apart, so their bases meet at x 158.
        for (float x : {130.0f, 158.0f}) {
            const Vec2 spike[] = {{x, 118}, {x + 14, 88}, {x + 28, 118}};
            c.fillPolygon(spike, pink);
            c.strokePolygon(spike, Color::white(), StrokeStyle{2, LineCap::Round, LineJoin::Round});
        }
        c.save();
        // The pivot is the centre of the 32 pixel square, so it tilts in place. The inner square
        // turns with it, while the trail drawn after restore stays level.
        c.rotateDegrees(20, {86, 66});
        c.fillRoundedRect(70, 50, 32, 32, 4, yellow);
        c.strokeRoundedRect(70, 50, 32, 32, 4, ink, 3);
        c.fillRect(78, 58, 16, 16, orange);
        c.restore();
        // The trail grows stronger towards the runner, with alpha 0.3, 0.5 and 0.7.
        for (int i = 0; i < 3; ++i) c.fillRect(20.0f + i * 14, 72, 8, 6, yellow.withAlpha(0.3f + i * 0.2f));
    });
}

Image ballJump() {
    return card(Color::hex(0x7fd6f0), Color::hex(0xbfe6ff), [](VectorCanvas& c) {
        block(c, 20, 120, 60, 12, green, 5);
        block(c, 100, 92, 60, 12, blue, 5);
        block(c, 170, 58, 56, 12, pink, 5);
        for (int i = 0; i <= 8; ++i) {
            const float t = i / 8.0f;
            // A half sine of 60 pixels on top of a steady climb of 28: the arc starts at y 112,
            // passes 38 at mid-jump and ends at 84, where the ball drawn afterwards covers the
            // last dot.
            c.fillCircle({50 + t * 80, 112 - std::sin(t * pi) * 60 - t * 28}, 2.5f, ink.withAlpha(0.5f));
        }
        ball(c, {130, 78}, 11, orange);
    });
}

Image knifeHit() {
    return card(Color::hex(0x5b2a86), Color::hex(0x1e2230), [](VectorCanvas& c) {
        const Vec2 log{120, 70};
        for (int i = 0; i < 5; ++i) {
            // Starting at -90 degrees points the first knife straight up, as y grows downwards;
            // the others follow at 72 degree steps.
            const float a = (i * 72.0f - 90) * pi / 180;
            const Vec2 dir{std::cos(a), std::sin(a)};
            c.drawLine(log + dir * 40.0f, log + dir * 64.0f, Color::hex(0xdfe7f5), 7);
            c.drawLine(log + dir * 60.0f, log + dir * 70.0f, ink, 8);
        }
        // Drawn after the knives, the log of radius 44 hides their inner ends, which start at 40,
        // so the blades look stuck in.
        c.fillCircle(log, 44, Color::hex(0xb9794a));
        for (float r : {34.0f, 22.0f, 10.0f}) c.strokeCircle(log, r, Color::hex(0x8d5a35), 3);
        c.strokeCircle(log, 44, ink, 4);
    });
}

Image jigsaw() {
    return card(Color::hex(0x24574a), Color::hex(0x14645d), [](VectorCanvas& c) {
        const Color colours[] = {orange, teal, yellow, pink};
        for (int i = 0; i < 4; ++i) {
            // The fourth piece is moved 6 pixels right and down, to 126, 84 instead of 120, 78, so
            // it looks not yet fitted.
            const float x = 64 + (i % 2) * 56.0f + (i == 3 ? 6.0f : 0.0f), y = 22 + (i / 2) * 56.0f + (i == 3 ? 6.0f : 0.0f);
            VectorPath piece;
            piece.addRoundedRect(x, y, 52, 52, 6);
            // The tabs are circles centred on the right and bottom edges, sticking out 11 pixels.
            // The gap between pieces is only 4, so a neighbour drawn later covers part of the tab.
            piece.addCircle({x + 52, y + 26}, 11);
            piece.addCircle({x + 26, y + 52}, 11);
            c.fill(piece, colours[i]);
            c.stroke(piece, ink, inkLine);
        }
    });
}

// One hub game; the number is the launch number, not the position in the table, and serves as the
// key for both title and sprite name.
struct Entry {
    int number;
    const char* title;
    Image (*draw)();
};

// Numbers must stay unique, since title() returns the first match and the sprite name is made from
// the number alone. A new game also needs the array size raised.
constexpr std::array<Entry, 15> entries = {{
    {2, "Stick Hero", stickHero},     {3, "Stack", stack},
    {4, "Pong", pong},                {5, "Space Defender", spaceDefender},
    {6, "Football", football},        {7, "Snake vs Block", snakeVsBlock},
    {8, "Chilly Ski", chillySki},     {9, "Ball Shoot", ballShoot},
    {10, "Cube Escape", cubeEscape},  {11, "Drop the Ball", dropTheBall},
    {12, "Geometry Dash", geometryDash}, {13, "Snake Blocks", snakeBlocks},
    {14, "Ball Jump", ballJump},      {15, "Knife Hit", knifeHit},
    {16, "Jigsaw Puzzle", jigsaw},
}};

constexpr const char* holderName = "MiniGameHubArt";
constexpr const char* cacheKey = "MiniGameHubArt-v1";  // bump whenever a picture's drawing changes

void draw(AtlasBuilder& builder) {
    for (const Entry& entry : entries) builder.add(pictureName(entry.number), entry.draw());
}

}  // namespace

// Does no range check: a number absent from the table still yields a name, but one that draw()
// adds no sprite for.
std::string pictureName(int launchNumber) { return "hubGame" + std::to_string(launchNumber); }

std::string title(int launchNumber) {
    for (const Entry& entry : entries)
        if (entry.number == launchNumber) return entry.title;
    // An unknown launch number gives an empty title.
    return {};
}

// At 100 pixels per unit a picture measures 2.4 by 1.5 units.
const SpriteAtlas& atlas(Scene& scene) { return kit::heldAtlas(scene, holderName, cacheKey, draw, 100); }

// Passes the same holder name, key and drawing function as atlas(), so what is made ahead is what
// atlas() later asks for. Keep the two calls in step.
void prepare(Scene& scene) { kit::prepareAtlas(scene, holderName, cacheKey, draw); }

}  // namespace content::hub_art
