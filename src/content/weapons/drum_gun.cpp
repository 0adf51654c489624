/*
 * Builds the whole definition of a drum-fed gun from a small look record: stage, sounds, effect
 * points, whole-gun jolts, then a list of parts with their pictures and states. Parts refer to one
 * another by name, so the ten rounds that name the drum as parent travel with it when it is
 * lowered. Positions are frame pixels with y down, and the constants below feed picture, area,
 * pivot and touch rectangle alike. The draw functions are stored in the result and capture copies
 * of what they need. A caller may still adjust the returned value, as the drum shotgun does with
 * its controller and bursts.
 */
#include "content/weapons/drum_gun.h"

#include <cmath>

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
// With the radius below, the raised drum spans y 154 to 266. The receiver's lower edge is at 156,
// so the drum's top tucks 2 pixels behind the frame, which has the higher order.
constexpr Vec2 drumCentre{338, 210};
constexpr float drumRadius = 56;
// A round of radius 9 on this ring spans 29 to 47 pixels from the centre, which keeps it between
// the hub (12) and the edge of the dark well (38 + 12 = 50).
constexpr float ringRadius = 38;           // where the rounds sit on its face
// Both drum states use this one offset: one starts from it and the other ends on it, so the drum
// does not jump when they follow each other.
constexpr Vec2 drumLowered{0, 64};
constexpr Vec2 boxPlace{478, 262};
constexpr Vec2 releaseAt{398, 164};
constexpr Vec2 leverPivot{214, 140};
constexpr Vec2 boltAt{250, 96};
}  // namespace

WeaponDef drumGun(const DrumGunLook& look) {
    WeaponDef d;
    d.key = look.key;
    d.position = look.position;
    d.stage = {.zoom = 0.98f, .centre = {290, 176}};
    d.controller = weapons::control6Fields{};
    d.shots = firearm_parts::shotTakes(look.shot, look.shotTake);
    // Has to stay above 420, because the barrel is drawn from x 420 with a width of muzzleX - 420:
    // 120 pixels for the default 540, 90 for the shotgun's 510.
    const float muzzleX = look.barrelEnd;
    // The flash point lies 6 pixels past the barrel's end at y 126, the middle of a barrel drawn
    // from 114 to 138. Moving the barrel means moving this, the "shoot" part and the flash sprite
    // too.
    d.effects = {.muzzle = {muzzleX + 6, 126}, .flash = FlashLook::Fire, .flashSize = look.shells ? 2.8f : 2.2f,
                 .shell = ShellLook::None, .grenadeMuzzle = {muzzleX + 6, 126}};
    d.gunStates = firearm_parts::gunStates({.kick = {-14, -6}, .roll = 5});
    // The draw functions below outlive this call, while `look` may refer to a caller's temporary,
    // so they capture this copy by value.
    const DrumGunLook l = look;

    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(290, 296, 250); },
                       .area = {40, 282, 500, 28}, .pivot = {290, 296}, .order = 0});
    d.parts.push_back({.name = "metak",
                       .parent = "^",
                       .draw = [l](ToyBrush& b) {
                           b.block(boxPlace.x - 40, boxPlace.y - 10, 80, 30, 8, orangeDark);
                           // Four rounds, 18 pixels apart and centred on the box: x offsets -27,
                           // -9, 9 and 27. They are drawn after the box, so their lower ends show
                           // in front of its rim.
                           for (int i = 0; i < 4; ++i) {
                               const Vec2 at = boxPlace + Vec2(-27.0f + 18 * i, -18);
                               if (l.shells) b.block(at.x - 7, at.y - 12, 14, 24, 4, Color::hex(0xd94040));
                               else roundUp(b, at, 12, 26);
                           }
                       },
                       .area = {boxPlace.x - 42, boxPlace.y - 34, 84, 56},
                       .pivot = boxPlace,
                       .order = 1,
                       .touch = Rect{boxPlace.x - 50, boxPlace.y - 44, 100, 76},
                       .states = {hold("rest", {}),
                                  {"spriteOff", 0.3f, {{"", {{0, {}}, {0.1f, {{0, -10}}}, {0.3f, {}}}}}, "rest", {}}},
                       .defaultState = "rest",
                       .sound = {snd::loaderIn, 7},
                       .inPicture = false});
    // The touch rectangle is the drum's square moved 10 pixels down, so it starts at y 164, clear
    // of the receiver's lower edge at 156.
    d.parts.push_back({.name = "drum",
                       .draw = [l](ToyBrush& b) {
                           b.disc(drumCentre, drumRadius, l.drum);
                           b.canvas().fillCircle(drumCentre, ringRadius + 12, ink.withAlpha(0.8f));
                           b.disc(drumCentre, 12, l.metal);
                       },
                       .area = {drumCentre.x - drumRadius - 2, drumCentre.y - drumRadius - 2, drumRadius * 2 + 4,
                                drumRadius * 2 + 4},
                       .pivot = drumCentre,
                       .order = 1,
                       .touch = Rect{drumCentre.x - drumRadius, drumCentre.y - drumRadius + 10, drumRadius * 2, drumRadius * 2},
                       .states = {move("podignicil", {drumLowered}, {}, 0.3f), move("spusticilindar", {}, {drumLowered}, 0.3f)},
                       .sound = {snd::cylinderClose, 6},
                       .mechanism = Drum{}});
    // The step of 36 degrees is 360 / 10, and the 9 is the last index; a different number of
    // rounds needs the loop bound and both figures changed together.
    for (int i = 0; i < 10; ++i) {
        // metak10 at the top, fired first; the rest round the face clockwise.
        const float a = glm::radians(-90.0f - 36.0f * (9 - i));
        // With y down, i = 9 gives -90 degrees and the point (338, 172) at the top; i = 0 gives
        // -414, the same as -54, about (360, 179) at the upper right. Rising numbers therefore run
        // clockwise on screen. The points are for the raised drum; the parent adds the lowering.
        const Vec2 at = drumCentre + ringRadius * Vec2(std::cos(a), std::sin(a));
        d.parts.push_back({.name = "metak" + std::to_string(i + 1),
                           .parent = "drum",
                           .draw = [at, l](ToyBrush& b) {
                               if (l.shells) {
                                   b.disc(at, 9, Color::hex(0xd94040));
                                   b.canvas().fillCircle(at, 4, brass);
                               } else {
                                   b.disc(at, 8, brass);
                               }
                           },
                           .area = {at.x - 11, at.y - 11, 22, 22},
                           .pivot = at,
                           .order = 2});
    }
    // Painted back to front: the barrel starts at x 420 and the receiver, drawn later, reaches
    // 440, so their joint is hidden. Order 3 puts the frame over the drum (1) and its rounds (2).
    d.parts.push_back({.name = "frame",
                       .draw = [l, muzzleX](ToyBrush& b) {
                           const Vec2 stock[] = {{24, 118}, {170, 112}, {170, 160}, {80, 200}, {24, 202}};
                           b.polygon(stock, l.wood);
                           b.canvas().fillRoundedRect(18, 116, 16, 90, 6, weapon_drawing::dark(l.wood));
                           b.grip(196, 150, 44, 84, 22, l.wood);
                           guardLoop(b, 226, 152, 54, 40);
                           b.block(420, 114, muzzleX - 420, 24, CornerRadii(4, 8, 8, 4), l.metal);
                           b.block(150, 98, 290, 58, 14, l.body);
                           b.block(400, 140, 90, 30, 12, l.wood);
                           b.slots(300, 108, 5, 18, 10, 18, l.body);
                       },
                       .area = {14, 92, muzzleX - 4, 150},
                       .pivot = {280, 160},
                       .order = 3});
    d.parts.push_back({.name = "ReleaseButt",
                       .draw = [](ToyBrush& b) { b.disc(releaseAt, 9, yellow); },
                       .area = {releaseAt.x - 10, releaseAt.y - 10, 20, 20},
                       .pivot = releaseAt,
                       .order = 4,
                       .touch = Rect{releaseAt.x - 16, releaseAt.y - 16, 32, 32},
                       .states = {hold("rest", {}),
                                  {"MagRelease", 0.16f, {{"", {{0, {}}, {0.05f, {{0, 4}}}, {0.16f, {}}}}}, "rest", {}}},
                       .defaultState = "rest",
                       .sound = {snd::safetyClick, 6}});
    d.parts.push_back(weapon_parts::bladeTrigger({.pivot = {252, 156}, .length = 32, .color = greyDark,
                                                    .area = {236, 152, 32, 40}, .order = 4, .touch = {228, 148, 54, 54},
                                                    .name = "okidac", .pull = "trigStart", .release = "trigStopanim"}));
    // `back()` is the trigger only while nothing has been pushed since, so this line must stay
    // directly after the push above.
    d.parts.back().sound = {snd::triggerPull, 9};
    // The lever swings about its left end. "rotateStop" leaves the safe position for -70 degrees
    // and "rotateStart" brings it back.
    d.parts.push_back({.name = "kocnica",
                       .draw = [](ToyBrush& b) { lever(b, leverPivot, 26, 11, yellow); },
                       .area = {leverPivot.x - 8, leverPivot.y - 8, 38, 16},
                       .pivot = leverPivot,
                       .order = 5,
                       .touch = Rect{leverPivot.x - 16, leverPivot.y - 18, 50, 34},
                       .states = {hold("safe", {}), move("rotateStop", {}, {{}, -70}, 0.08f), move("rotateStart", {{}, -70}, {}, 0.08f)},
                       .defaultState = "safe",
                       .sound = {snd::safetyClick, 7}});
    // Here "left" draws the handle back 30 pixels and "right" returns it; the part of the same
    // name in magazineGun uses the two names the other way round.
    d.parts.push_back({.name = "repetir",
                       .draw = [l](ToyBrush& b) {
                           b.block(boltAt.x - 20, boltAt.y - 8, 56, 14, 6, l.metal);
                           b.disc(boltAt + Vec2(-16, -4), 9, orange);
                       },
                       .area = {boltAt.x - 26, boltAt.y - 14, 64, 24},
                       .pivot = boltAt,
                       .order = 6,
                       .touch = Rect{boltAt.x - 36, boltAt.y - 28, 84, 44},
                       .states = {hold("rest", {}), move("left", {}, {{-30, 0}}, 0.07f), move("right", {{-30, 0}}, {}, 0.09f)},
                       .defaultState = "rest",
                       .sound = {snd::slideBack, 7}});
    // The muzzle block starts 6 pixels back and slides home, and it carries the shot's sound. It
    // takes the name "shoot", so the flash below needs a name of its own.
    d.parts.push_back({.name = "shoot",
                       .draw = [muzzleX](ToyBrush& b) { b.block(muzzleX - 20, 110, 26, 32, 6, greyDark); },
                       .area = {muzzleX - 22, 108, 30, 36},
                       .pivot = {muzzleX - 7, 126},
                       .order = 7,
                       .states = {hold("shootiddle", {}), move("shoot", {{-6, 0}}, {}, 0.12f)},
                       .defaultState = "shootiddle",
                       .sound = {look.shot, look.shotTake}});
    auto flash = firearm_parts::muzzleFlash({.name = "shootSprite", .at = {muzzleX + 6, 126}, .length = 110});
    flash.alpha = 1;  // shown and hidden whole with each shot
    // The default state names "shootiddle", one of the states removed here, so both have to be
    // cleared together.
    flash.states.clear();
    flash.defaultState.clear();
    d.parts.push_back(std::move(flash));
    return d;
}

}  // namespace content
