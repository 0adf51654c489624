/*
 * Builds the definition of a gun whose barrel tips on a hinge to take a round, with one barrel or
 * two. The look supplies colours, sounds and the choice between the variants, while the geometry
 * is fixed here in frame pixels. Each part gets a picture, an area and, where it can be touched, a
 * larger rectangle with named states to play. The function only fills in data; which state plays
 * when is left to the controller stored in the definition.
 */
#include "content/weapons/break_open_gun.h"

#include "content/kit/palette.h"
#include "content/sounds/synth_presets.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/firearm_parts.h"
#include "content/weapons/weapon_part_art.h"
#include "content/weapons/weapon_parts.h"

namespace content {

using namespace rt;
using namespace palette;
using namespace weapon_part_art;
namespace snd = sounds;

namespace {
// The barrel's pivot, close to its lower back corner, so that the muzzle swings far while the
// breech end hardly moves.
constexpr Vec2 hinge{300, 150};
constexpr float openAngle = -24;      // degrees: the barrel tipped down
constexpr Vec2 breech{312, 126};      // where the round goes in
constexpr Vec2 roundPlace{430, 274};
constexpr Vec2 latchPivot{250, 104};
}  // namespace

WeaponDef breakOpenGun(const BreakOpenLook& look) {
    WeaponDef d;
    d.key = look.key;
    d.position = look.position;
    d.stage = {.zoom = 1.0f, .centre = {290, 168}};
    d.controller = weapons::control2Fields{};
    d.shots = firearm_parts::shotTakes(look.shot, look.shotTake);
    d.effects = {.muzzle = {548, look.twin ? 124.0f : 128.0f}, .flash = FlashLook::Fire, .flashSize = look.twin ? 3.0f : 2.4f,
                 .shell = ShellLook::None};
    d.gunStates = firearm_parts::gunStates({.kick = {-22, -12}, .roll = 10});
    // The draw lambdas capture this by value, so the pictures do not depend on the caller's look
    // once the function has returned.
    const BreakOpenLook l = look;

    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(290, 296, 250); },
                       .area = {40, 282, 500, 28}, .pivot = {290, 296}, .order = 0});
    // Flies from the bench by (312 - 430, 126 - 274 + 30) = (-118, -118), which ends 30 pixels
    // below the breech point. Its order of 1 is under the frame's 2 and the barrel's 3, so it
    // slips behind them as it arrives.
    d.parts.push_back({.name = "metak",
                       .parent = "^",
                       .draw = [l](ToyBrush& b) {
                           // Both kinds must fit the shared area of 56 by 22; the larger, the
                           // shell, is 52 by 18.
                           if (l.shell) shellSide(b, roundPlace, 52, 18, Color::hex(0xd94040));
                           else roundSide(b, roundPlace, 50, 16);
                       },
                       .area = {roundPlace.x - 28, roundPlace.y - 11, 56, 22},
                       .pivot = roundPlace,
                       .order = 1,
                       .touch = Rect{roundPlace.x - 40, roundPlace.y - 28, 80, 52},
                       .states = {firearm_parts::benchRest("metakiddle"),
                                  firearm_parts::flight("metakpuni", breech - roundPlace + Vec2(0, 30), 0, 0.3f, 0.4f)},
                       .sound = {snd::loaderIn, 6},
                       .inPicture = false});
    d.parts.push_back({.name = "frame",
                       .draw = [l](ToyBrush& b) {
                           const Vec2 stock[] = {{24, 116}, {200, 112}, {210, 162}, {90, 206}, {24, 208}};
                           b.polygon(stock, l.wood);
                           b.canvas().fillRoundedRect(18, 114, 16, 98, 6, weapon_drawing::dark(l.wood));
                           b.block(190, 108, 124, 56, 12, l.metal);
                           guardLoop(b, 226, 160, 66, 46);
                           b.screw({280, 136});
                       },
                       .area = {14, 104, 304, 110},
                       .pivot = {280, 160},
                       .order = 2});
    // "left" tips the barrel open and "right" starts at that same angle to close it, so they are
    // meant to alternate. The touch rectangle starts at x 330, clear of the latch's, which ends at
    // 304, and of the trigger's, which ends at 294.
    d.parts.push_back({.name = "magacin",
                       .draw = [l](ToyBrush& b) {
                           // Two tubes of 22 with a gap of 2 fill y 104 to 150, a single one 112
                           // to 142. Both are centred on 127 and end at x 548, so area and touch
                           // serve either variant.
                           if (l.twin) {
                               b.block(304, 104, 244, 22, CornerRadii(6, 8, 8, 6), l.metal);
                               b.block(304, 128, 244, 22, CornerRadii(6, 8, 8, 6), l.metal);
                               b.canvas().fillCircle({544, 115}, 7, ink);
                               b.canvas().fillCircle({544, 139}, 7, ink);
                           } else {
                               b.block(304, 112, 244, 30, CornerRadii(6, 10, 10, 6), l.metal);
                               b.canvas().fillCircle({544, 127}, 9, ink);
                           }
                           b.block(340, 146, 130, 26, 12, l.wood);
                       },
                       .area = {300, 100, 252, 76},
                       .pivot = hinge,
                       .order = 3,
                       .touch = Rect{330, 98, 218, 78},
                       .states = {hold("rest", {}), move("left", {}, {{}, openAngle}, 0.14f), move("right", {{}, openAngle}, {}, 0.12f)},
                       .defaultState = "rest",
                       .sound = {snd::cylinderClose, 4}});
    d.parts.push_back(weapon_parts::bladeTrigger({.pivot = {262, 162}, .length = 34, .color = greyDark,
                                                    .area = {246, 158, 32, 42}, .order = 4, .touch = {236, 154, 58, 56},
                                                    .name = "okidac", .pull = "trigStart", .release = "trigStopanim"}));
    // Applies to the part pushed last, so it must stay directly behind the trigger's push_back.
    d.parts.back().sound = {snd::triggerPull, 8};
    // Swings 30 degrees in 0.08 s, returns by 0.22 s and then goes on to "rest", so one touch
    // needs no second state to bring it back.
    d.parts.push_back({.name = "kocnica",
                       .draw = [l](ToyBrush& b) { lever(b, latchPivot, 40, 12, l.latch); },
                       .area = {latchPivot.x - 8, latchPivot.y - 8, 54, 16},
                       .pivot = latchPivot,
                       .order = 5,
                       .touch = Rect{latchPivot.x - 16, latchPivot.y - 20, 70, 36},
                       .states = {hold("rest", {}),
                                  {"rotateStart", 0.22f, {{"", {{0, {}}, {0.08f, {{}, 30}}, {0.22f, {}}}}}, "rest", {}}},
                       .defaultState = "rest",
                       .sound = {snd::cylinderOpen, 4}});
    d.parts.push_back(firearm_parts::muzzleFlash({.at = {552, l.twin ? 124.0f : 127.0f}, .length = 120}));
    // The flash, pushed just above, carries the shot's sound, with the same take as in d.shots.
    d.parts.back().sound = {look.shot, look.shotTake};
    return d;
}

}  // namespace content
