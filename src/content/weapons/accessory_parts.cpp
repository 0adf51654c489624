/*
 * Appends the parts of a lamp with a laser, a scope, a blinking hexagon and a spiral to a weapon
 * definition that is being built. Each add function turns an anchor and a few sizes into pictures,
 * touch areas and states and pushes them onto def.parts. Nothing is drawn at that moment: the draw
 * lambdas are stored and keep their own copies of the measures. Parts are tied together by name,
 * through parents, default states and a mechanism's target, so a name changed in one place must
 * change in the others.
 */
#include "content/weapons/accessory_parts.h"

#include <cmath>

#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"

namespace content::accessory_parts {

using namespace rt;
using namespace palette;
using weapon_drawing::ToyBrush;

namespace {

// Offsets from the mounted place, with y growing downwards. Taking off uses the same offset as
// putting on, so a part leaves by the path it came.
constexpr Vec2 lampAway{0, 34};    // frame pixels below its place: where the lamp slides from
constexpr Vec2 scopeAway{0, -44};  // above the rail
constexpr float mountSeconds = 0.28f;

// The offset runs from the given one to zero, so the part ends exactly where it is drawn: the lamp
// starts 34 pixels low and is in place after 0.28 s. The state's length and its last key both come
// from seconds and so cannot drift apart.
PartState slideOn(std::string name, Vec2 from, float seconds) {
    return {std::move(name), seconds, {{"", {{0, {from, 0, 0}}, {seconds, {{}, 0, 1}}}, true, false}}, {}, {}};
}
// Starts at offset zero, where slideOn ends, so going from a finished slide on to a slide off
// shows no jump.
PartState slideOff(std::string name, Vec2 to, float seconds) {
    return {std::move(name), seconds, {{"", {{0, {{}, 0, 1}}, {seconds, {to, 0, 0}}}, true, false}}, {}, {}};
}

// Starts at 30 degrees and steps by 60, which puts a corner straight above and below the centre
// and leaves the left and right sides upright. With radius 10 the first point is about (8.7, 5)
// from the centre and the second (0, 10), so the figure is 20 high but only about 17.3 wide.
std::vector<Vec2> hexagonPoints(Vec2 centre, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < 6; ++i) {
        const float a = float(M_PI) / 3 * float(i) + float(M_PI) / 6;
        points.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

}  // namespace

// Every place is worked out from m.at, so moving the mount moves pictures, touch areas and beams
// together. The root part "Lamp" has no picture: it carries the slide and the switches, and the
// others name it as parent to ride along.
void addLamp(WeaponDef& def, const LampMount& m) {
    const Vec2 at = m.at;
    const float h = 26;
    const Vec2 lens{at.x + m.length - 6, at.y + h / 2};
    const Vec2 dot{at.x + 40, at.y + h + 9};
    def.parts.push_back({.name = "Lamp",
                         .pivot = at,
                         .order = 12,
                         .states = {slideOn("lampIn", lampAway, mountSeconds), slideOff("lampOut", lampAway, mountSeconds)},
                         .defaultState = "lampIn",
                         .sound = {sounds::toggleClick, 3},
                         .mechanism = LampSwitches{.snd1 = {sounds::toggleClick, 4}, .snd2 = {sounds::toggleClick, 5}},
                         .inPicture = false,
                         .startsHidden = true});
    // m is a reference, but the capture copies the mount itself, so the picture can be drawn after
    // addLamp has returned.
    def.parts.push_back({.name = "lampBody",
                         .parent = "Lamp",
                         .draw = [m, at, h](ToyBrush& b) {
                             b.block(at.x, at.y, m.length, h, 8, m.body);
                             b.block(at.x + 10, at.y - 6, 24, 8, 2, greyDark);  // the rail clamp
                             b.block(at.x + 14, at.y + h - 2, 44, 20, 6, greyDark);  // the laser under it
                         },
                         .area = {at.x, at.y - 8, m.length + 6, h + 30},
                         .pivot = at,
                         .order = 12,
                         .inPicture = false});
    def.parts.push_back({.name = "Lampa OFF",
                         .parent = "Lamp",
                         .draw = [lens](ToyBrush& b) { b.disc(lens, 10, grey); },
                         .area = {lens.x - 12, lens.y - 12, 24, 24},
                         .pivot = at,
                         .order = 13,
                         .inPicture = false});
    // The lit picture shares its place and order with the unlit one and starts with its sprite
    // hidden. The touch rectangle covers the whole body, not just the lens.
    def.parts.push_back({.name = "lamp",
                         .parent = "Lamp",
                         .draw = [lens](ToyBrush& b) {
                             b.disc(lens, 10, Color::hex(0xfff6c2));
                             b.canvas().fillCircle(lens, 5, Color::white());
                         },
                         .area = {lens.x - 12, lens.y - 12, 24, 24},
                         .pivot = at,
                         .order = 13,
                         .touch = Rect{at.x, at.y - 6, m.length + 10, h + 8},
                         .inPicture = false,
                         .spriteHidden = true});
    def.parts.push_back({.name = "Laser OFF",
                         .parent = "Lamp",
                         .draw = [dot](ToyBrush& b) { b.disc(dot, 5, Color::hex(0x5a1a1a)); },
                         .area = {dot.x - 7, dot.y - 7, 14, 14},
                         .pivot = at,
                         .order = 13,
                         .inPicture = false});
    def.parts.push_back({.name = "laser",
                         .parent = "Lamp",
                         .draw = [dot](ToyBrush& b) { b.disc(dot, 5, Color::hex(0xff2a2a)); },
                         .area = {dot.x - 7, dot.y - 7, 14, 14},
                         .pivot = at,
                         .order = 13,
                         .touch = Rect{at.x + 8, at.y + h - 4, 56, 28},
                         .inPicture = false});
    // Begins at the dot and ends in a round spot m.reach further on. The area's height of 12 and
    // its 6 extra pixels of width are that spot's diameter and radius: with reach 300 it is 306 by
    // 12.
    def.parts.push_back({.name = "laserSp",
                         .parent = "Lamp",
                         .draw = [m, dot](ToyBrush& b) {
                             b.canvas().fillRoundedRect(dot.x, dot.y - 2, m.reach, 4, 2, Color::hex(0xff2a2a).withAlpha(0.85f));
                             b.canvas().fillCircle({dot.x + m.reach, dot.y}, 6, Color::hex(0xff2a2a));
                         },
                         .area = {dot.x, dot.y - 6, m.reach + 6, 12},
                         .pivot = at,
                         .order = 14,
                         .inPicture = false,
                         .spriteHidden = true});
    const Vec2 spotAt{lens.x + 170, lens.y};
    // The cone is 16 pixels high at the lens and 180 at the spot, 170 further on, where a circle
    // of radius 100 fades out at its rim. The area joins both: 270 wide and 200 high. Unlike the
    // laser's beam it starts unseen through alpha 0, not through a hidden sprite.
    def.parts.push_back({.name = "spot",
                         .parent = "Lamp",
                         .draw = [lens, spotAt](ToyBrush& b) {
                             auto& c = b.canvas();
                             // The beam widening from the lens, and where it lands.
                             const Vec2 cone[] = {{lens.x, lens.y - 8}, {spotAt.x, spotAt.y - 90}, {spotAt.x, spotAt.y + 90},
                                                  {lens.x, lens.y + 8}};
                             c.fillPolygon(cone, Paint::linear(lens, spotAt, Color::white().withAlpha(0.55f),
                                                               Color::white().withAlpha(0.12f)));
                             c.fillCircle(spotAt, 100, Paint::radial(spotAt, 100, Color::white().withAlpha(0.8f),
                                                                     Color::white().withAlpha(0)));
                         },
                         .area = {lens.x, spotAt.y - 100, spotAt.x + 100 - lens.x, 200},
                         .pivot = at,
                         .order = 15,
                         .inPicture = false,
                         .alpha = 0});
}

// The scope is split so that only the tube moves: the rings stay still on "Optika", the part that
// starts hidden, and "Scope" carries the slide.
void addScope(WeaponDef& def, const ScopeMount& m) {
    const Vec2 r = m.rail;
    const float half = m.length / 2;
    def.parts.push_back({.name = "Optika",
                         .draw = [r](ToyBrush& b) {
                             // The rings' spacing does not follow m.length, so check them against
                             // the tube's ends when a mount is much shorter than the default 180.
                             for (float dx : {-46.0f, 46.0f}) b.block(r.x + dx - 9, r.y - 16, 18, 18, 4, ink);
                         },
                         .area = {r.x - 55, r.y - 16, 110, 18},
                         .pivot = r,
                         .order = 12,
                         .inPicture = false,
                         .startsHidden = true});
    def.parts.push_back({.name = "Scope",
                         .parent = "Optika",
                         .draw = [m, r, half](ToyBrush& b) {
                             // The tube's underside at r.y - 14 overlaps the rings' top at r.y -
                             // 16, so no gap shows. At length 180 the pieces reach from 98 left to
                             // 106 right of the rail's middle, inside the area's 100 and 110.
                             b.block(r.x - half, r.y - 44, m.length, 30, 14, m.tube);
                             b.block(r.x - half - 8, r.y - 50, 34, 42, 10, m.tube);
                             b.block(r.x + half - 30, r.y - 50, 38, 42, 10, m.tube);
                             b.disc({r.x + half + 4, r.y - 29}, 12, Color::hex(0x7fd6ff));
                             b.block(r.x - 12, r.y - 56, 24, 14, 4, weapon_drawing::dark(m.tube));  // the turret
                         },
                         .area = {r.x - half - 10, r.y - 58, m.length + 30, 52},
                         .pivot = r,
                         .order = 13,
                         .states = {slideOn("scopeIn", scopeAway, mountSeconds), slideOff("scopeOut", scopeAway, mountSeconds)},
                         .defaultState = "scopeIn",
                         .inPicture = false});
}

// The two states run between the same opacities in opposite directions, so playing them in turn
// blinks without a jump.
void addHexagon(WeaponDef& def, const Emblem& e) {
    const auto points = hexagonPoints(e.centre, e.radius);
    def.parts.push_back({.name = "HexEmblem",
                         .draw = [e, points](ToyBrush& b) {
                             b.polygon(points, e.color);
                             b.canvas().fillCircle(e.centre, e.radius * 0.35f, Color::white().withAlpha(0.8f));
                         },
                         .area = {e.centre.x - e.radius, e.centre.y - e.radius, 2 * e.radius, 2 * e.radius},
                         .pivot = e.centre,
                         .order = 9,
                         .states = {{"hexStart", 0.3f, {{"", {{0, {.alpha = 0.3f}}, {0.3f, {.alpha = 1}}}, false, true}}, {}, {}},
                                    {"hexStop", 0.3f, {{"", {{0, {.alpha = 1}}, {0.3f, {.alpha = 0.3f}}}, false, true}}, {}, {}}},
                         .defaultState = "hexStart",
                         .mechanism = Hexagon{},
                         .inPicture = false});
}

// The mechanism refers to its point by name, so .point and the second part's name must stay equal.
void addSpiral(WeaponDef& def, Color point) {
    def.parts.push_back({.name = "Spiral", .parent = "^", .mechanism = Spiral{.point = "spiralPoint"}, .inPicture = false});
    def.parts.push_back({.name = "spiralPoint",
                         .parent = "Spiral",
                         .draw = [point](ToyBrush& b) { b.sparkle({20, 20}, 10, point); },
                         .area = {8, 8, 24, 24},
                         .pivot = {20, 20},
                         .order = 1,
                         .inPicture = false,
                         .startsHidden = true});
}

}  // namespace content::accessory_parts
