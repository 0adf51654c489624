// The four-shot gun: a chunky toy whose magazine drops out of the grip at a touch on it or on
// the latch, takes its four rounds one by one from the loose round or all at once from the quick
// loader on the bench, and goes back up; the slide on top is cycled by a touch.
#include "content/kit/palette.h"
#include "content/sounds/synth_presets.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/firearm_parts.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"
#include "content/weapons/weapon_parts.h"

namespace content {

using namespace rt;
using namespace palette;
using namespace weapon_part_art;
namespace snd = sounds;

namespace {
constexpr Vec2 magazineTop{236, 166};
// Follows the magazine's lean so that it slides out in line with the grip: 54 × tan 10° is about
// 9.5, here 10.
constexpr Vec2 magazineDown{-10, 54};
constexpr float lean = 10;                 // degrees back, along the grip
// The loose round's area and touch rectangle are written out around this point (24 and 36 to
// either side) and have to be moved with it; the quick loader's are computed from loaderPlace.
constexpr Vec2 loosePlace{420, 272};
constexpr Vec2 loaderPlace{500, 262};
constexpr Vec2 latchPivot{170, 138};
constexpr Vec2 slideBack{-36, 0};
}  // namespace

// The parts written out here name no mechanism, unlike those of the pistols and revolvers: they
// offer named states, touch rectangles and sounds. The magazine starts seated, and both loose
// parts fly to where it hangs when down.
WeaponDef quickLoaderGunDef() {
    WeaponDef d;
    d.key = "quickLoaderGun";
    d.artVersion = 2;
    d.position = 9;
    d.stage = {.zoom = 1.15f, .centre = {300, 176}};
    d.controller = weapons::controlFields{};
    d.shots = firearm_parts::shotTakes(snd::revolverShot, 6);
    d.effects = {.muzzle = {496, 120}, .flash = FlashLook::Fire, .flashSize = 2.4f, .shell = ShellLook::None};
    d.gunStates = firearm_parts::gunStates({.kick = {-16, -10}, .roll = 8});
    // Where the magazine's top is once dropped: (236 - 10, 166 + 54) = (226, 220). Both flights
    // aim here, so they follow a change of magazineDown.
    const Vec2 dropped = magazineTop + magazineDown;

    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(300, 296, 220); },
                       .area = {70, 282, 460, 28}, .pivot = {300, 296}, .order = 0});
    // The flight's target is an offset from the round's own place: dropped - loosePlace = (-194,
    // -52). Its turn is -lean, the opposite sign to the canvas turn that slants the magazine.
    d.parts.push_back({.name = "metak",
                       .parent = "^",
                       .draw = [](ToyBrush& b) { roundSide(b, loosePlace, 44, 14); },
                       .area = {396, 262, 48, 20},
                       .pivot = loosePlace,
                       .order = 8,  // over the magazine it drops into
                       .touch = Rect{384, 248, 72, 48},
                       .states = {firearm_parts::benchRest("metakiddle"),
                                  firearm_parts::flight("metakStart", dropped - loosePlace, -lean, 0.3f, 0.45f)},
                       .sound = {snd::loaderIn, 4},
                       .inPicture = false});
    d.parts.push_back({.name = "moon",
                       .parent = "^",
                       .draw = [](ToyBrush& b) {
                           b.block(loaderPlace.x - 34, loaderPlace.y - 4, 68, 20, 8, orange);
                           for (int i = 0; i < 4; ++i) roundUp(b, loaderPlace + Vec2(-24.0f + 16 * i, -16), 12, 26);
                       },
                       .area = {loaderPlace.x - 36, loaderPlace.y - 32, 72, 50},
                       .pivot = loaderPlace,
                       .order = 8,
                       .touch = Rect{loaderPlace.x - 44, loaderPlace.y - 40, 88, 66},
                       .states = {firearm_parts::benchRest("metkoviiddle"),
                                  firearm_parts::flight("metkovi", dropped - loaderPlace, -lean, 0.5f, 0.9f)},
                       .sound = {snd::loaderIn, 5},
                       .inPicture = false});
    // Order 4 is above the frame's 3, so unlike the pistols' magazine this one stays in sight
    // while seated, with its rounds. The up state ends in the same pose that "in" holds.
    d.parts.push_back({.name = "magacin",
                       .draw = [](ToyBrush& b) {
                           magazine(b, magazineTop, 54, 92, lean, greyDark, yellow);
                           auto& c = b.canvas();
                           c.save();
                           c.rotateDegrees(lean, magazineTop);
                           // Drawn under the same turn as the magazine; the restore after it keeps
                           // that turn from reaching later drawing. The window spans 8 to 72 along
                           // the magazine, which bounds where the rounds may stand.
                           c.fillRoundedRect(magazineTop.x - 16, magazineTop.y + 8, 32, 64, 6, ink.withAlpha(0.85f));
                           c.restore();
                       },
                       .area = {magazineTop.x - 56, magazineTop.y - 4, 106, 110},
                       .pivot = magazineTop,
                       .order = 4,
                       .touch = Rect{magazineTop.x - 26, magazineTop.y + 10, 70, 90},
                       .states = {hold("in", {}), move("down", {}, {magazineDown}, 0.2f),
                                  move("up", {magazineDown}, {}, 0.16f)},
                       .defaultState = "in",
                       .sound = {snd::magazineOut, 6}});
    // The four rounds stand in the window, the top one fired first.
    for (int i = 0; i < 4; ++i) {
        // Distances from the magazine's top: 62, 47, 32 and 17, so metakD1 is the lowest round and
        // metakD4 the top one. At 12 thick they span 11 to 68 and stay inside the window.
        const float along = 62.0f - 15.0f * i;
        // Turns the distance along the magazine into a point: 62 at a lean of 10 gives about
        // (-10.8, 61.1) from the top. The negative sine sends lower rounds further left, as the
        // grip slants.
        const Vec2 at = magazineTop + Vec2(along * std::sin(glm::radians(-lean)), along * std::cos(glm::radians(lean)));
        d.parts.push_back({.name = "metakD" + std::to_string(i + 1),
                           .parent = "magacin",
                           .draw = [at](ToyBrush& b) {
                               auto& c = b.canvas();
                               c.save();
                               // Turned about its own centre, since the point already lies on the
                               // slanted line; a turn about magazineTop would apply the lean to
                               // its place twice.
                               c.rotateDegrees(lean, at);
                               roundSide(b, at, 28, 12);
                               c.restore();
                           },
                           .area = {at.x - 18, at.y - 12, 36, 24},
                           .pivot = at,
                           .order = 5});
    }
    d.parts.push_back({.name = "frame",
                       .draw = [](ToyBrush& b) {
                           b.grip(200, 150, 88, 128, 30, blue);
                           guardLoop(b, 286, 152, 70, 56);
                           b.block(150, 106, 250, 50, 14, blueDark);
                           b.block(386, 106, 110, 30, CornerRadii(4, 10, 10, 4), steel);
                           b.canvas().fillCircle({494, 120}, 8, ink);
                           b.screw({226, 196});
                           socket(b, 214, 156, 50, 14);
                       },
                       .area = {144, 100, 360, 184},
                       .pivot = {280, 160},
                       .order = 3});
    d.parts.push_back(weapon_parts::bladeTrigger({.pivot = {320, 156}, .length = 40, .color = greyDark,
                                                    .area = {302, 152, 36, 48}, .order = 4, .touch = {296, 148, 62, 66},
                                                    .name = "okidac", .pull = "trigStart", .release = "trigStopanim"}));
    // back() is the trigger only until the next push_back, so this has to stay directly below it.
    d.parts.back().sound = {snd::triggerPull, 7};
    // The latch swings out and back in a single state: -40 degrees at 0.07, zero again at 0.2.
    // Ending at zero, it matches the rest pose without a jump.
    d.parts.push_back({.name = "kocnica",
                       .draw = [](ToyBrush& b) { lever(b, latchPivot, 30, 12, yellow); },
                       .area = {latchPivot.x - 8, latchPivot.y - 8, 42, 16},
                       .pivot = latchPivot,
                       .order = 5,
                       .touch = Rect{latchPivot.x - 16, latchPivot.y - 18, 56, 36},
                       .states = {hold("rest", {}),
                                  {"rotateStart", 0.2f, {{"", {{0, {}}, {0.07f, {{}, -40}}, {0.2f, {}}}}}, "rest", {}}},
                       .defaultState = "rest",
                       .sound = {snd::magazineIn, 6}});
    // left goes 36 back in 0.06 and right returns in 0.09. Each starts where the other ends, so
    // left followed by right makes one full cycle.
    d.parts.push_back({.name = "repetir",
                       .draw = [](ToyBrush& b) {
                           b.block(160, 74, 250, 42, 14, teal);
                           b.slots(180, 84, 5, 14, 8, 22, teal);
                           b.canvas().fillRoundedRect(380, 62, 16, 14, CornerRadii(5, 5, 0, 0), ink);
                       },
                       .area = {160, 60, 250, 58},
                       .pivot = {280, 160},
                       .order = 6,
                       .touch = Rect{160, 70, 250, 44},
                       .states = {hold("rest", {}), move("left", {}, {slideBack}, 0.06f), move("right", {slideBack}, {}, 0.09f)},
                       .defaultState = "rest",
                       .sound = {snd::slideBack, 6}});
    d.parts.push_back(firearm_parts::muzzleFlash({.at = {500, 120}, .length = 100}));
    d.parts.back().sound = {snd::revolverShot, 6};
    return d;
}

}  // namespace content
