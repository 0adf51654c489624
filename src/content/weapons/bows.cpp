// The bows: a recurve bow and a crossbow, each with one arrow that is nocked on the string, drawn
// and loosed (bowScript). The string is two pictures, at rest and drawn, that swap as it is drawn
// and let go; the arrow rides on the nocking point, which the draw pulls back, and flies off to
// the right when loosed.
#include <functional>

#include "content/kit/palette.h"
#include "content/sounds/synth_presets.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"

namespace content {

using namespace rt;
using namespace palette;
using namespace weapon_part_art;
namespace snd = sounds;

namespace {

// Added to the arrow's place on the nocking point: with the string at rest, the bow's arrow has
// its point at x 526 and ends the flight with it at 1166.
constexpr float flightDistance = 640;  // frame pixels the arrow travels before it is gone
// The two string pictures swap within the first half, 0.11 s, while the nocking point takes the
// whole time to travel back.
constexpr float drawSeconds = 0.22f;
// The limbs' first swing, "telo", also lasts 0.06 s but has its own number, so a change here does
// not reach it.
constexpr float releaseSeconds = 0.06f;

// What differs between the two weapons, in one set of frame pixels. The pieces must agree: the
// limbs have to end at tipTop and tipBottom, where the string is tied, and drawnX lies left of
// restX because the arrow flies to the right. key only views its characters; both callers pass
// string literals, which live as long as the program.
struct BowLook {
    std::string_view key;
    int position;
    float restX;        // frame pixels: the nocking point at rest
    float drawnX;       // and drawn back
    float nockY;        // the arrow's line
    Vec2 tipTop, tipBottom;  // the string's ends on the limbs
    float arrowLength;  // frame pixels from the nock to the point
    Color fletching;
    std::function<void(ToyBrush&)> limbs;  // the bow's body: limbs, riser or stock
    Rect limbsArea;
    Vec2 limbsPivot;
    float limbsFlex;    // degrees the limbs spring with a shot
    StagePlacement stage;
};

// Both dark lines go down before the light ones. Drawn half by half, the second outline would
// cover the end of the first light core at the nock. The widths of 5 and 2.4 leave 1.3 pixels of
// outline on each side.
void stringLine(ToyBrush& b, Vec2 top, Vec2 nock, Vec2 bottom) {
    b.line(top, nock, 5, ink);
    b.line(nock, bottom, 5, ink);
    b.line(top, nock, 2.4f, paper);
    b.line(nock, bottom, 2.4f, paper);
}

// The smallest box round the points, grown by margin on each side. The start values are beyond any
// frame coordinate, so the first point replaces all four; an empty list would leave them in place
// and give a meaningless box, so pass at least one point.
Rect around(std::initializer_list<Vec2> points, float margin) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 p : points) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

// Turns a look into a whole weapon. The parts hang in a chain: "repetir" on "bow", "nockPoint" on
// "repetir", "arrow" on "nockPoint". Moving the nocking point therefore takes the arrow along, and
// a swing of the limbs carries string and arrow with it. States reach other parts by name, so
// rename a part together with its tracks.
WeaponDef bowWeapon(const BowLook& look) {
    WeaponDef d;
    d.key = look.key;
    d.position = look.position;
    d.controller = BowRoot{};
    d.stage = look.stage;
    d.shake = {.roll = 3, .magazineRoll = 0, .recoil = {-8, 0}, .dry = {0, 0}, .magazineOut = {0, 0}};
    d.nock = {snd::click, 3};

    const Vec2 rest{look.restX, look.nockY};
    const Vec2 drawn{look.drawnX, look.nockY};
    // Negative, as the draw goes left: 120 - 196 = -76 for the bow and 322 - 436 = -114 for the
    // crossbow.
    const float pull = look.drawnX - look.restX;
    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(290, 292, 220); },
                       .area = {70, 278, 440, 28}, .pivot = {290, 292}, .order = 0});
    // A shot turns the limbs from 0 to limbsFlex degrees in 0.06 s; "telospring", named as the
    // follow-up, starts at that angle and brings them back in 0.2 s.
    d.parts.push_back({.name = "bow",
                       .draw = look.limbs,
                       .area = look.limbsArea,
                       .pivot = look.limbsPivot,
                       .order = 2,
                       .states = {move("telo", {}, {{}, look.limbsFlex}, 0.06f, "telospring"),
                                  move("telospring", {{}, look.limbsFlex}, {}, 0.2f), hold("telostop", {})},
                       .defaultState = "telostop"});
    // The string: its collider runs its whole length; its two pictures swap as it is drawn.
    const Rect stringTouch = around({look.tipTop, look.tipBottom, drawn}, 26);
    // One state drives three children at once: it fades the two string pictures against each other
    // and moves the nocking point. "bowstop" begins with the values "bow" ends on, and ends with
    // the children's own starting values, so it also serves as the default. For the bow the touch
    // box spans x 94 to 222; the resting arrow's begins at 256, but drawn back by 76 it begins at
    // 180 and overlaps, which is where the order of 8 against 6 matters.
    d.parts.push_back({.name = "repetir",
                       .parent = "bow",  // the string springs with the limbs
                       .area = stringTouch,
                       .pivot = rest,
                       .order = 8,  // draws nothing: the order puts its collider before the drawn arrow's
                       .touch = stringTouch,
                       .states = {{"bow", drawSeconds,
                                   {{"stringRest", {{0, {.alpha = 1}}, {drawSeconds * 0.5f, {.alpha = 0}}}, false, true},
                                    {"stringDrawn", {{0, {.alpha = 0}}, {drawSeconds * 0.5f, {.alpha = 1}}}, false, true},
                                    {"nockPoint", {{0, {}}, {drawSeconds, {{pull, 0}}}}, true, false}},
                                   {}, {}},
                                  {"bowstop", releaseSeconds,
                                   {{"stringRest", {{0, {.alpha = 0}}, {releaseSeconds, {.alpha = 1}}}, false, true},
                                    {"stringDrawn", {{0, {.alpha = 1}}, {releaseSeconds, {.alpha = 0}}}, false, true},
                                    {"nockPoint", {{0, {{pull, 0}}}, {releaseSeconds, {}}}, true, false}},
                                   {}, {}}},
                       .defaultState = "bowstop",
                       .sound = {snd::bowString, 0}});
    // The margin of 4 also gives a straight string some width: the bow's tips and nock all lie at
    // x 196, so its area is 8 pixels wide from 192. The lines reach 2.5 pixels from their middle
    // and fit inside.
    d.parts.push_back({.name = "stringRest",
                       .parent = "repetir",
                       .draw = [look, rest](ToyBrush& b) { stringLine(b, look.tipTop, rest, look.tipBottom); },
                       .area = around({look.tipTop, look.tipBottom, rest}, 4),
                       .pivot = rest,
                       .order = 3});
    // Drawn with its nock already pulled back, so it needs no movement of its own, only the fade.
    // It starts at alpha 0 and stays out of the picture, which shows the string at rest.
    d.parts.push_back({.name = "stringDrawn",
                       .parent = "repetir",
                       .draw = [look, drawn](ToyBrush& b) { stringLine(b, look.tipTop, drawn, look.tipBottom); },
                       .area = around({look.tipTop, look.tipBottom, drawn}, 4),
                       .pivot = rest,
                       .order = 3,
                       .inPicture = false,
                       .alpha = 0});
    // Has no picture; it exists to be moved, so that the arrow can follow the draw and still play
    // its own states on top.
    d.parts.push_back({.name = "nockPoint", .parent = "repetir", .pivot = rest});
    // The arrow: touched along its shaft, clear of the string; unseen until it is nocked.
    const float tail = look.restX;
    const float head = look.restX + look.arrowLength;
    const Vec2 back{-36, -40};  // where a new arrow comes from, frame pixels off the string
    // Drawn as it lies with the string at rest; the draw comes from its parent. "new" holds it
    // unseen at the offset where "arow" begins, so nocking slides it in without a jump. "shoot"
    // ends at opacity 0.2, not 0, so it takes "new" to make the arrow vanish and put it back for
    // the next round.
    d.parts.push_back({.name = "arrow",
                       .parent = "nockPoint",
                       .draw = [look, tail, head](ToyBrush& b) {
                           const float y = look.nockY;
                           // The shaft stops 26 pixels short of the tip, while the point starts 34
                           // short of it, so the point covers the shaft's end. The bow's arrow of
                           // 330 gets a shaft of 300, the crossbow's of 190 one of 160.
                           b.block(tail + 4, y - 6, head - tail - 30, 12, 6, yellow);
                           const Vec2 point[] = {{head - 34, y - 16}, {head, y}, {head - 34, y + 16}};
                           b.polygon(point, steel);
                           const Vec2 vane1[] = {{tail + 8, y - 6}, {tail + 52, y - 6}, {tail + 30, y - 28}, {tail - 2, y - 28}};
                           const Vec2 vane2[] = {{tail + 8, y + 6}, {tail + 52, y + 6}, {tail + 30, y + 28}, {tail - 2, y + 28}};
                           b.polygon(vane1, look.fletching);
                           b.polygon(vane2, look.fletching);
                           b.block(tail - 4, y - 8, 12, 16, 4, ink);
                       },
                       .area = {tail - 6, look.nockY - 30, head - tail + 10, 60},
                       .pivot = rest,
                       .order = 6,
                       .touch = Rect{tail + 60, look.nockY - 34, head - tail - 60, 68},
                       .states = {{"arow", 0.18f, {{"", {{0, {back, 0, 0}}, {0.18f, {{}, 0, 1}}}, true, true}}, {}, {}},
                                  {"shoot", 0.3f,
                                   {{"", {{0, {{}, 0, 1}}, {0.3f, {{flightDistance, 0}, 0, 0.2f}, KeyInterp::Linear}}, true, true}},
                                   {}, {}},
                                  {"new", 0.01f, {{"", {{0, {back, 0, 0}}, {0.01f, {back, 0, 0}}}, true, true}}, {}, {}}},
                       .defaultState = "new",
                       .sound = {snd::whoosh, 2},
                       .alpha = 0});
    return d;
}

}  // namespace

// The string at rest is straight, since restX equals the tips' x. The tips are shared with the
// limbs' drawing, so string and limbs always meet.
WeaponDef bowDef() {
    const Vec2 tipTop{196, 30}, tipBottom{196, 290};
    return bowWeapon({.key = "bow",
                      .position = 11,
                      .restX = 196,
                      .drawnX = 120,
                      .nockY = 160,
                      .tipTop = tipTop,
                      .tipBottom = tipBottom,
                      .arrowLength = 330,
                      .fletching = pink,
                      .limbs =
                          [tipTop, tipBottom](ToyBrush& b) {
                              auto& c = b.canvas();
                              VectorPath limb;
                              // Two curves mirrored about y 160, the arrow's line, that join
                              // behind the grip. The strokes of 24 and 14 leave an outline 5
                              // pixels wide. Half of 24 above tipTop and below tipBottom gives 18
                              // and 302, exactly the top and bottom of limbsArea, so a thicker
                              // stroke needs a larger area.
                              limb.moveTo(tipTop).quadTo({338, 70}, {304, 160}).quadTo({338, 250}, tipBottom);
                              c.stroke(limb, ink, StrokeStyle{24, LineCap::Round, LineJoin::Round});
                              c.stroke(limb, wood, StrokeStyle{14, LineCap::Round, LineJoin::Round});
                              b.block(290, 118, 36, 84, 12, orange);
                              b.block(294, 146, 28, 28, 6, orangeDark);
                              c.fillCircle(tipTop, 7, ink);
                              c.fillCircle(tipBottom, 7, ink);
                          },
                      .limbsArea = {180, 18, 170, 284},
                      .limbsPivot = {306, 160},
                      .limbsFlex = 3,
                      .stage = {.zoom = 1.08f, .centre = {300, 160}}});
}

// Here the string is bent even at rest, its nock 16 pixels left of the tips. The bolt's line at y
// 132 runs along the middle of the rail, which spans 126 to 138, and drawnX 322 falls within the
// latch at 314 to 334. Move these together.
WeaponDef crossbowDef() {
    const Vec2 tipTop{452, 34}, tipBottom{452, 286};
    return bowWeapon({.key = "crossbow",
                             .position = 21,
                             .restX = 436,
                             .drawnX = 322,
                             .nockY = 132,
                             .tipTop = tipTop,
                             .tipBottom = tipBottom,
                             .arrowLength = 190,
                             .fletching = teal,
                             .limbs =
                                 [tipTop, tipBottom](ToyBrush& b) {
                                     auto& c = b.canvas();
                                     const Vec2 stock[] = {{24, 168}, {150, 136}, {150, 178}, {70, 226}, {24, 222}};
                                     b.polygon(stock, wood);
                                     b.grip(196, 160, 50, 90, 20, weapon_drawing::dark(wood));
                                     guardLoop(b, 238, 156, 46, 40);
                                     b.block(140, 140, 350, 34, 12, wood);
                                     b.block(300, 126, 170, 12, 4, greyDark);  // the rail the bolt lies in
                                     VectorPath prod;
                                     prod.moveTo(tipTop).quadTo({500, 160}, tipBottom);
                                     c.stroke(prod, ink, StrokeStyle{22, LineCap::Round, LineJoin::Round});
                                     c.stroke(prod, greyDark, StrokeStyle{12, LineCap::Round, LineJoin::Round});
                                     b.block(460, 132, 34, 48, 8, steel);
                                     b.block(314, 140, 20, 20, 4, steel);  // the latch
                                 },
                             .limbsArea = {14, 18, 500, 286},
                             .limbsPivot = {300, 160},
                             .limbsFlex = 1.5f,
                             .stage = {.zoom = 1.1f, .centre = {290, 156}}});
}

}  // namespace content
