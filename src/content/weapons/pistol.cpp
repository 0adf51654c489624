// The pistols: a magazine that swipes out of the grip, a slide that is racked by dragging it
// back, a safety lever swiped down to fire. The plain pistol takes twelve rounds; the tactical
// one fifteen, with a rail under its barrel for the lamp and laser, a magazine catch that
// presses in, a squarer slide and a decocker tapped for its safety.
#include "content/kit/palette.h"
#include "content/sounds/synth_presets.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/accessory_parts.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"
#include "content/weapons/weapon_parts.h"

namespace content {

using namespace rt;
using namespace palette;
using namespace weapon_part_art;
namespace snd = sounds;

namespace {
constexpr Vec2 magazineTop{240, 168};
constexpr float magazineLean = 15.3f;       // degrees back, along the grip
// The slope has to match magazineLean, or the magazine would leave the grip at a slant: 62 × tan
// 15.3° is about 17, the sideways part.
constexpr Vec2 magazineOut{-17, 62};        // frame pixels along the grip, out of it
constexpr Vec2 slideBack{-44, 0};           // a shot's recoil
constexpr Vec2 leverPivot{196, 168};
// UnLock ends at this angle and Lock starts from it, so the lever doesn't jump when it is locked
// again.
constexpr float safeAngle = -55;            // the lever swung down: fire

// What differs between the two pistols. The tactical flag does more than change the drawing: it
// also picks the fire rate, the button's states and whether the safety takes a tap.
struct PistolLook {
    std::string_view key;
    int position;
    int rounds;
    Color slide, frame, magazine, catchColor;
    bool tactical;
    AudioClipPtr (*shot)(uint32_t);
};

// Parts refer to each other by name, as a parent or in magBullets, so renaming one means renaming
// each mention. The draw functions copy look because the callers pass a temporary, which is gone
// by the time they run.
WeaponDef pistol(const PistolLook& look) {
    WeaponDef d;
    d.key = look.key;
    d.position = look.position;
    d.stage = {.zoom = 1.25f, .centre = {306, 164}};
    // _buttonAnimated goes with the button's two states, which only the tactical look gets further
    // down; change the two together.
    d.body = {.bulletFullNum = look.rounds, .fireRate = look.tactical ? 0.18f : 0.22f,
              ._buttonAnimated = look.tactical};
    d.shake = {.roll = 7, .magazineRoll = 4, .recoil = {-16, -8}, .dry = {-5, 0}, .magazineOut = {0, 10}};
    for (uint32_t take = 0; take < 4; ++take) d.shots.push_back({look.shot, take});
    d.trigger = {snd::triggerPull};
    d.magazineOut = {snd::magazineOut};
    d.magazineIn = {snd::magazineIn};
    d.recoil = {snd::slideReturn};
    d.lock = {snd::safetyClick};
    d.openingBack = {snd::slideBack};
    d.openingForward = {snd::slideForward};
    d.magBullets = {"rounds"};
    d.effects = {.muzzle = {480, 120}, .flash = FlashLook::Fire, .flashSize = 2.2f, .shellPort = {330, 84},
                 .shell = ShellLook::Brass};

    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(300, 292, 190); },
                       .area = {110, 278, 380, 28}, .pivot = {300, 292}, .order = 0});
    // Begins in "out", so the weapon starts with its magazine pulled. Start runs from the seated
    // pose to the pulled one and iddle brings it home.
    d.parts.push_back({.name = "magazine",
                       .draw = [look](ToyBrush& b) {
                           magazine(b, magazineTop, 58, 118, magazineLean, look.magazine, look.catchColor);
                       },
                       .area = {180, 158, 110, 152},
                       .pivot = magazineTop,
                       .order = 1,
                       .touch = Rect{180, 226, 112, 84},
                       .states = {hold("out", {magazineOut}), move("Start", {}, {magazineOut}, 0.2f),
                                  move("iddle", {magazineOut}, {}, 0.16f)},
                       .defaultState = "out",
                       .mechanism = MagazineSwipe{}});
    // A child of the magazine, so it travels along without states of its own. Order 2 puts it over
    // the magazine and under the frame, whose grip hides it once seated.
    d.parts.push_back({.name = "rounds",
                       .parent = "magazine",
                       .draw = [](ToyBrush& b) {
                           auto& c = b.canvas();
                           c.save();
                           c.rotateDegrees(magazineLean, magazineTop);
                           roundSide(b, magazineTop + Vec2(4, -2), 40, 14);
                           c.restore();
                       },
                       .area = {218, 152, 50, 26},
                       .pivot = magazineTop,
                       .order = 2});
    d.parts.push_back({.name = "frame",
                       .draw = [look](ToyBrush& b) {
                           b.block(132, 72, 28, 30, 8, look.frame);
                           // The slide's front edge is at x 440 at rest and at 396 after a shot's
                           // recoil (440 - 44). Starting at 390, the barrel still reaches under
                           // that edge, so no gap opens.
                           b.block(390, 100, 80, 40, CornerRadii(4, 10, 10, 4), steel);
                           b.canvas().fillCircle({470, 120}, 8, ink);
                           if (look.tactical) {
                               // The rail the lamp and the laser clip onto.
                               b.block(344, 154, 110, 18, 5, greyDark);
                               b.slots(354, 158, 6, 16, 8, 10, greyDark);
                           }
                           b.grip(190, 150, 92, 124, 34, look.frame);
                           guardLoop(b, 280, 150, 74, 58);
                           socket(b, 266, 153, 24, 18);
                           // The locked lever covers this dot, reaching from x 196 to about 230;
                           // swung by safeAngle, it uncovers it.
                           fireDot(b, {224, 168}, 6);
                           b.screw({236, 196});
                       },
                       .area = {124, 64, 356, 218},
                       .pivot = {280, 160},
                       .order = 3});
    d.parts.push_back(weapon_parts::bladeTrigger({.pivot = {318, 152}, .length = 42, .color = greyDark,
                                                    .area = {300, 148, 36, 50}, .order = 4, .touch = {292, 144, 66, 70}}));
    // Held in a variable so the tactical look can still change it before it joins the list. As set
    // here it is fully clear and the socket drawn in the same place shows, yet it keeps its touch
    // rectangle.
    PartDef button{.name = "button",
                   .draw = [look](ToyBrush& b) { b.block(266, 153, 24, 18, 6, look.catchColor); },
                   .area = {266, 153, 24, 18},
                   .pivot = {278, 162},
                   .order = 5,
                   .touch = Rect{256, 144, 40, 34},
                   .alpha = 0};
    if (look.tactical) {
        // Its catch shows by pressing in and springing back, not by going clear.
        button.states = {move("buttonOn", {}, {{-5, 2}}, 0.05f), move("buttonOff", {{-5, 2}}, {}, 0.08f)};
        button.defaultState = "buttonOff";
        button.alpha = 1;
    }
    d.parts.push_back(std::move(button));
    // Two things move the slide: Start and Stop throw it 44 back and return it, while the Slide
    // mechanism handles the drag with a travel of 50. Order 10 keeps it over the frame and barrel.
    d.parts.push_back({.name = "recoil",
                       .draw = [look](ToyBrush& b) {
                           b.block(150, 80, 290, 78, look.tactical ? 6.0f : 16.0f, look.slide);
                           b.slots(176, 98, 6, 16, 8, 44, look.slide);
                           b.canvas().fillRoundedRect(404, 66, 18, 16, CornerRadii(5, 5, 0, 0), ink);
                           b.canvas().fillRoundedRect(160, 68, 22, 14, CornerRadii(4, 4, 0, 0), ink);
                           b.canvas().fillRoundedRect(318, 86, 46, 12, 5, weapon_drawing::dark(look.slide));
                       },
                       .area = {150, 66, 290, 92},
                       .pivot = {280, 160},
                       .order = 10,
                       .touch = Rect{150, 78, 290, 82},
                       .states = {move("Start", {}, {slideBack}, 0.045f), move("Stop", {slideBack}, {}, 0.07f)},
                       .defaultState = "Stop",
                       .mechanism = Slide{.travel = 50, .grab = {snd::slideGrab}, .back = {snd::slideBack},
                                          .forward = {snd::slideForward}}});
    // Order 11 keeps the lever over the slide. Lock is the default, so the gun begins locked.
    d.parts.push_back({.name = "rotate",
                       .draw = [look](ToyBrush& b) { lever(b, leverPivot, 34, 14, look.catchColor); },
                       .area = {188, 160, 50, 16},
                       .pivot = leverPivot,
                       .order = 11,
                       .touch = Rect{172, 148, 76, 44},
                       .states = {move("UnLock", {}, {{}, safeAngle}, 0.08f), move("Lock", {{}, safeAngle}, {}, 0.08f)},
                       .defaultState = "Lock",
                       .mechanism = SafetyLever{.tap = look.tactical}});
    return d;
}

}  // namespace

WeaponDef pistolDef() {
    return pistol({.key = "pistol", .position = 0, .rounds = 12, .slide = teal, .frame = orange, .magazine = greyDark,
                   .catchColor = yellow, .tactical = false, .shot = snd::pistolShot});
}

WeaponDef tacticalPistolDef() {
    WeaponDef d = pistol({.key = "tacticalPistol", .position = 12, .rounds = 15, .slide = orange, .frame = greyDark,
                          .magazine = grey, .catchColor = teal, .tactical = true, .shot = snd::heavyPistolShot});
    d.artVersion = 2;  // with its lamp
    // Hangs just under the rail, whose block runs from y 154 to 172 and from x 344 to 454. Only
    // the tactical look draws that rail.
    accessory_parts::addLamp(d, {.at = {362, 174}});
    return d;
}

}  // namespace content
