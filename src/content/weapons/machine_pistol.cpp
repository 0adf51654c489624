// The machine pistol: a long magazine that swipes out of the grip, a cocking knob dragged back
// along the top, a wire stock that slides out of the body with a tap, a selector swiped up
// or left to fire, and a laser that flashes down the line of each shot; thirty rounds, fast.
#include "content/kit/palette.h"
#include "content/sounds/synth_presets.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"
#include "content/weapons/weapon_parts.h"

namespace content {

using namespace rt;
using namespace palette;
using namespace weapon_part_art;
namespace snd = sounds;

namespace {
// Anchors the magazine, its pivot and the round at its lips.
constexpr Vec2 magazineTop{248, 176};
// Straight down, because this magazine is drawn with a lean of 0.
constexpr Vec2 magazineOut{0, 66};
// The wire starts here and the frame's screw is drawn here, so the stock seems to be fixed by that
// screw when it is out.
constexpr Vec2 hinge{176, 110};
// Shifts the end plate from x = 30..52 to 148..170. The body begins at 164, so 16 of the plate
// still shows behind it.
constexpr Vec2 collapsed{118, 0};       // the wire stock slid into the body
constexpr Vec2 selectorPivot{330, 140};
// Shorter than the Slide's travel of 46: a shot moves the knob less far than a full pull by hand.
constexpr Vec2 knobBack{-30, 0};        // a shot's cycle of the cocking knob
// Middle of the barrel's front end (400 + 90 = 490, 104 + 32 / 2 = 120). The bore, flash and laser
// follow it, but the barrel block has its own numbers.
constexpr Vec2 muzzle{490, 120};
}  // namespace

// Fills in the settings, then pushes the parts from the lowest order to the highest. The strings
// in magBullets and parent refer to parts by name and have to match them.
WeaponDef machinePistolDef() {
    WeaponDef d;
    d.key = "machinePistol";
    d.position = 18;
    d.stage = {.zoom = 1.18f, .centre = {270, 170}};
    // The quick fireRate limits the moving parts: the trigger's pull and release take 0.08
    // together and the knob's cycle 0.07, so both are done within 0.12. Slower states would still
    // be running at the next shot.
    d.body = {.bulletFullNum = 30, .fireRate = 0.12f, .hasStock = true};
    d.shake = {.roll = 4, .magazineRoll = 4, .recoil = {-10, -5}, .dry = {-4, 0}, .magazineOut = {0, 10}};
    // Five takes, one more than the other two weapons have, so at this rate a full rotation lasts
    // 0.6 rather than 0.48.
    d.shots = {{snd::machinePistolShot, 0}, {snd::machinePistolShot, 1}, {snd::machinePistolShot, 2},
               {snd::machinePistolShot, 3}, {snd::machinePistolShot, 4}};
    d.trigger = {snd::triggerPull, 8};
    d.magazineOut = {snd::magazineOut, 4};
    d.magazineIn = {snd::magazineIn, 4};
    d.recoil = {snd::slideReturn, 4};
    d.lock = {snd::safetyClick, 8};
    d.stock = {snd::stockSwing};
    d.openingBack = {snd::slideBack, 4};
    d.openingForward = {snd::slideForward, 4};
    // One part stands for the whole load of thirty, unlike the clear pistol, which lists a part
    // for each round.
    d.magBullets = {"rounds"};
    // Eight past the muzzle is the front edge of the bore, which has a radius of 8.
    d.effects = {.muzzle = {muzzle.x + 8, muzzle.y}, .flash = FlashLook::Fire, .flashSize = 1.8f,
                 .shellPort = {318, 80}, .shell = ShellLook::Brass};

    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(290, 292, 220); },
                       .area = {60, 278, 460, 28}, .pivot = {290, 292}, .order = 0});
    // The pose as drawn is the stock pulled out; "collapsed" is the offset one and the default. At
    // order 1 it lies under the frame at 4, so the body hides the wire that slides behind it.
    d.parts.push_back({.name = "stock",
                       .draw = [](ToyBrush& b) {
                           VectorPath wire;
                           wire.moveTo(hinge).lineTo({40, 112}).lineTo({40, 190}).lineTo({186, 150});
                           // The same path is stroked twice: 14 of ink, then 6 of steel, which
                           // leaves a rim of 4 on each side.
                           b.canvas().stroke(wire, ink, StrokeStyle{14, LineCap::Round, LineJoin::Round});
                           b.canvas().stroke(wire, steel, StrokeStyle{6, LineCap::Round, LineJoin::Round});
                           // Comes after the wire, to cover its upright run at x = 40.
                           b.block(30, 104, 22, 94, 8, greyDark);
                       },
                       .area = {30, 100, 164, 98},
                       .pivot = hinge,
                       .order = 1,
                       .touch = Rect{26, 100, 150, 100},
                       .states = {hold("collapsed", {collapsed}), move("stockOn", {collapsed}, {}, 0.22f),
                                  move("stockOff", {}, {collapsed}, 0.22f)},
                       .defaultState = "collapsed"});
    // The grip hides this part down to y = 210 while it is home, and the touch area begins just
    // below that, at 214.
    d.parts.push_back({.name = "magazine",
                       .draw = [](ToyBrush& b) { magazine(b, magazineTop, 44, 118, 0, orange, greyDark); },
                       .area = {220, 176, 56, 130},
                       .pivot = magazineTop,
                       .order = 2,
                       .touch = Rect{214, 214, 68, 96},
                       .states = {hold("out", {magazineOut}), move("Start", {}, {magazineOut}, 0.2f),
                                  move("iddle", {magazineOut}, {}, 0.16f)},
                       .defaultState = "out",
                       .mechanism = MagazineSwipe{}});
    // Sits at {250, 174}, on the magazine's top edge. The opaque grip at order 4 covers it while
    // the magazine is in; as a child it drops 66 with the magazine, to y = 240, and shows below
    // the grip.
    d.parts.push_back({.name = "rounds",
                       .parent = "magazine",
                       .draw = [](ToyBrush& b) { roundSide(b, magazineTop + Vec2(2, -2), 36, 12); },
                       .area = {226, 166, 40, 18},
                       .pivot = magazineTop,
                       .order = 3});
    d.parts.push_back({.name = "frame",
                       .draw = [](ToyBrush& b) {
                           // Grip, guard, front grip and barrel go before the body block, which
                           // then covers their joints: it reaches y = 154 over grips that start at
                           // 150, and x = 414 over a barrel that starts at 400.
                           b.grip(210, 150, 70, 60, 10, greyDark);
                           guardLoop(b, 280, 150, 60, 48);
                           b.block(360, 150, 36, 64, 12, greyDark);
                           b.block(400, 104, 90, 32, CornerRadii(4, 10, 10, 4), steel);
                           b.canvas().fillCircle(muzzle, 8, ink);
                           b.block(164, 84, 250, 70, 14, blue);
                           b.slots(190, 98, 5, 18, 8, 40, blue);
                           // The dark slot the cocking knob rides in, from x = 200 to 350. Pulled
                           // back the full 46, the knob spans 254 to 294 and stays over it.
                           b.canvas().fillRoundedRect(200, 76, 150, 12, 5, ink);
                           // Lies under the resting selector, drawn at order 8, and is bared when
                           // the selector turns.
                           fireDot(b, selectorPivot + Vec2(20, 0), 5);
                           b.screw(hinge, 8);
                       },
                       .area = {160, 72, 338, 144},
                       .pivot = {280, 160},
                       .order = 4});
    // Sets its own pull and release times, which the clear pistol leaves out, to keep within the
    // fast rate.
    d.parts.push_back(weapon_parts::bladeTrigger({.pivot = {312, 152}, .length = 36, .color = greyDark,
                                                    .area = {294, 148, 36, 44}, .order = 5, .touch = {284, 146, 60, 60},
                                                    .pullSeconds = 0.03f, .releaseSeconds = 0.05f}));
    d.parts.push_back(weapon_parts::hiddenCatch({.area = {266, 156, 20, 16}, .radius = 5, .color = yellow,
                                                   .pivot = {276, 164}, .order = 6, .touch = {256, 150, 32, 28}}));
    // Carries the states and the Slide that the clear pistol gives its whole slide, but only the
    // knob is drawn here, so the body stays still as it cycles. "Stop" ends at rest and so serves
    // as the default.
    d.parts.push_back({.name = "recoil",
                       .draw = [](ToyBrush& b) {
                           b.block(300, 72, 40, 16, 6, yellow);
                           b.disc({320, 66}, 9, yellow);
                       },
                       .area = {300, 56, 40, 32},
                       .pivot = {280, 160},
                       .order = 7,
                       .touch = Rect{286, 46, 70, 48},
                       .states = {move("Start", {}, {knobBack}, 0.03f), move("Stop", {knobBack}, {}, 0.04f)},
                       .defaultState = "Stop",
                       .mechanism = Slide{.travel = 46, .grab = {snd::slideGrab, 4}, .back = {snd::slideBack, 4},
                                          .forward = {snd::slideForward, 4}}});
    // Turns by 60 with inverse = true, like the bubble bottle's lever, but in 0.06 instead of
    // 0.08.
    d.parts.push_back({.name = "rotate",
                       .draw = [](ToyBrush& b) { lever(b, selectorPivot, 28, 12, orange); },
                       .area = {322, 132, 42, 16},
                       .pivot = selectorPivot,
                       .order = 8,
                       .touch = Rect{316, 122, 56, 34},
                       .states = {move("UnLock", {}, {{}, 60}, 0.06f), move("Lock", {{}, 60}, {}, 0.06f)},
                       .defaultState = "Lock",
                       .mechanism = SafetyLever{.inverse = true}});
    d.parts.push_back({.name = "laserBm",
                       .draw = [](ToyBrush& b) {
                           // Both bars are centred on the muzzle's y of 120: red from 117 to 123,
                           // with a white core from 119 to 121. They start 6 past the muzzle,
                           // inside the bore's edge, so the beam leaves no gap; the area repeats
                           // the red bar's numbers.
                           b.canvas().fillRoundedRect(muzzle.x + 6, muzzle.y - 3, 220, 6, 3, laserRed.withAlpha(0.85f));
                           b.canvas().fillRoundedRect(muzzle.x + 6, muzzle.y - 1, 220, 2, 1, Color::white().withAlpha(0.8f));
                       },
                       .area = {muzzle.x + 6, muzzle.y - 3, 220, 6},
                       .pivot = muzzle,
                       .order = 9,
                       .inPicture = false});
    return d;
}

}  // namespace content
