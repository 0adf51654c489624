/*
 * Builds the whole definition of a magazine-fed gun from a look record whose switches add or leave
 * out the stock, safety, slide, foregrip, launcher and display. Sounds, effect points and jolts
 * come first, then the parts, which refer to one another by name: rounds ride on the magazine and
 * grenades on their box. Positions are frame pixels with y down, and `order` decides what covers
 * what. The controller is not chosen here, so the weapon's own file sets it on the returned value.
 * Draw functions are kept in the result and therefore capture copies.
 */
#include "content/weapons/magazine_gun.h"

#include <string>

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

// The magazine's top and pivot. The receiver reaches down to y 158, so the top 6 pixels of a
// seated magazine are hidden behind the frame.
constexpr Vec2 magazineTop{350, 152};
constexpr float magazineWidth = 48;
constexpr float magazineHeight = 108;
// Shared by the magazine's states and the loose round's flight. The round travels (350, 152) + (0,
// 72) - (482, 270) = (-132, -46), which lands it on the top of the lowered magazine; it would miss
// if the two used different drops.
constexpr Vec2 magazineDrop{0, 72};          // frame pixels the dropped magazine hangs below
constexpr Vec2 loosePlace{482, 270};         // the loose round on the bench
constexpr Vec2 handlePivot{166, 100};
constexpr Vec2 selectorPivot{228, 142};
constexpr float selectorFire = -70;          // degrees: the selector swung down to fire
constexpr Vec2 triggerPivot{296, 158};
constexpr Vec2 releaseAt{330, 138};
constexpr Vec2 foregripPivot{440, 150};
constexpr float foregripSwing = 28;          // degrees forward
// Used for the bore's picture, the grenade's effect point and the launcher's flash, so the three
// stay in line.
constexpr float tubeY = 164;                 // the launcher's bore
constexpr Vec2 boxAt{44, 238};               // the grenade box's top left on the bench

// Reaches 10 pixels to either side of `at`, 16 above and 14 below, the same box as the area given
// to the grenade parts. A change of shape here needs that area changed too.
void grenadeBody(ToyBrush& b, Vec2 at) {
    auto& c = b.canvas();
    b.block(at.x - 10, at.y - 16, 20, 30, CornerRadii(10, 10, 4, 4), greenDark);
    c.fillRoundedRect(at.x - 10, at.y + 6, 20, 8, 3, brass);
    c.strokeRoundedRect(at.x - 10, at.y + 6, 20, 8, 3, ink, 2.5f);
}

}  // namespace

// Needs at least one round in the look, since the magazine's window is divided by that number.
WeaponDef magazineGun(const MagazineGunLook& look) {
    WeaponDef d;
    d.key = look.key;
    d.position = look.position;
    d.stage = {.zoom = 1.0f, .centre = {286, 170}};
    d.shots = firearm_parts::shotTakes(look.shot, look.shotTake);
    d.magazineOut = {snd::magazineOut, 3};
    d.magazineIn = {snd::magazineIn, 3};
    d.grenadeShot = {snd::shotgunShot, 7};
    // Has to stay above 440, where the barrel begins; the compact gun's 500 leaves a barrel of 60
    // pixels.
    const float muzzleX = look.barrelEnd;
    // The flash point is 6 pixels past the barrel's end at y 124, the middle of a barrel drawn
    // from 114 to 134. Bursts start switched off, and the heavy rifle turns them on after this
    // function returns.
    d.effects = {.muzzle = {muzzleX + 6, 124}, .flash = look.flash, .flashSize = 2.2f, .shell = ShellLook::None,
                 .lightning = look.energy, .barrelFrom = {400, 124}, .bursts = false,
                 .grenadeMuzzle = {506, tubeY}};
    firearm_parts::GunJolts jolts;
    // Replaces only the push of a grenade shot; its roll keeps the default of 9 degrees.
    if (look.launcher) jolts.grenade = {-30, -14};
    d.gunStates = firearm_parts::gunStates(jolts);
    // `look` may refer to a caller's temporary, while the draw functions are kept in the result,
    // so they capture this copy.
    const MagazineGunLook l = look;

    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(290, 296, 250); },
                       .area = {40, 282, 500, 28}, .pivot = {290, 296}, .order = 0});
    // What lies on the bench: the loose round and, with the launcher, the box of grenades.
    d.parts.push_back({.name = "metak",
                       .parent = "^",
                       .draw = [](ToyBrush& b) { roundSide(b, loosePlace, 40, 12); },
                       .area = {460, 262, 44, 16},
                       .pivot = loosePlace,
                       .order = 9,  // over the magazine it drops into
                       .touch = Rect{446, 244, 76, 50},
                       .states = {firearm_parts::benchRest("metakiddle"),
                                  firearm_parts::flight("metakStart", magazineTop + magazineDrop - loosePlace, 0, 0.35f, 0.5f)},
                       .sound = {snd::loaderIn, 2},
                       .inPicture = false});
    // Box and grenades are added together because the grenades name the box as parent and move
    // with it. The box's touch rectangle begins 34 pixels above its rim, so it takes in the
    // grenades standing there as well.
    if (look.launcher) {
        d.parts.push_back({.name = "grenadeobj",
                           .parent = "^",
                           .draw = [](ToyBrush& b) {
                               b.block(boxAt.x, boxAt.y, 116, 44, 8, greyDark);
                               b.slots(boxAt.x + 12, boxAt.y + 30, 5, 20, 12, 6, greyDark);
                           },
                           .area = {boxAt.x, boxAt.y, 116, 44},
                           .pivot = boxAt + Vec2(58, 22),
                           .order = 1,
                           .touch = Rect{boxAt.x - 6, boxAt.y - 34, 128, 84},
                           .states = {hold("metakiddle", {}), move("metakStart", {{0, -8}}, {}, 0.2f)},
                           .sound = {snd::loaderIn, 3},
                           .inPicture = false});
        // Centres fall 24, 58 and 92 pixels along a box 116 wide, evenly about its middle at 58.
        // Each grenade stands 20 pixels above the rim and overlaps the box by 10, drawn in front
        // of it by its higher order.
        for (int i = 0; i < 3; ++i) {
            const Vec2 at = boxAt + Vec2(24.0f + 34.0f * i, -4);
            d.parts.push_back({.name = "granata" + std::to_string(i + 1),
                               .parent = "grenadeobj",
                               .draw = [at](ToyBrush& b) { grenadeBody(b, at); },
                               .area = {at.x - 10, at.y - 16, 20, 30},
                               .pivot = at,
                               .order = 2,
                               .inPicture = false});
        }
    }
    // Starts out of the gun, hanging at the drop offset. "down" ends at that offset and "up"
    // starts from it, so the states join without a jump. Order 2 keeps it behind the rounds (3)
    // and the frame (4).
    d.parts.push_back({.name = "magacin",
                       .draw = [l](ToyBrush& b) {
                           magazine(b, magazineTop, magazineWidth, magazineHeight, 0, l.magazine, l.accent);
                           // The window the rounds show through.
                           b.canvas().fillRoundedRect(magazineTop.x - 16, magazineTop.y + 8, 32, magazineHeight - 26, 5,
                                                      ink.withAlpha(0.8f));
                       },
                       .area = {magazineTop.x - 30, magazineTop.y, 60, magazineHeight + 8},
                       .pivot = magazineTop,
                       .order = 2,
                       .touch = Rect{magazineTop.x - 32, magazineTop.y + 4, 64, magazineHeight + 4},
                       .states = {hold("out", {magazineDrop}), move("down", {}, {magazineDrop}, 0.2f),
                                  move("up", {magazineDrop}, {}, 0.16f)},
                       .defaultState = "out"});
    // The rounds fill y offsets 12 to 86 below the magazine's top, 4 pixels inside the dark
    // window, which runs from 8 to 90. These figures and the window's rectangle above have to
    // change together.
    const float window = magazineHeight - 34;
    const float step = window / static_cast<float>(look.rounds);
    // Rounds are stacked from the bottom up, so the first is lowest. With 14 rounds the step is 74
    // / 14, about 5.29, the first centre is near y 235.4 and the last near 166.6. Thickness is the
    // step less a 1.5 pixel gap, here about 3.8, capped at 10 from six rounds down; it stays
    // positive up to 49 rounds.
    firearm_parts::bulletRow(d.parts, {.parent = "magacin", .count = look.rounds,
                                       .first = magazineTop + Vec2(0, 12 + window - step * 0.5f),
                                       .step = {0, -step}, .size = {std::min(step - 1.5f, 10.0f), 26},
                                       .lying = true, .order = 3});
    // Painted back to front, so later shapes hide the joints: the handguard (x 360 to 460) covers
    // the barrel's start at 440, and the receiver, ending at 372, covers the handguard's start.
    d.parts.push_back({.name = "frame",
                       .draw = [l, muzzleX](ToyBrush& b) {
                           auto& c = b.canvas();
                           if (l.stock) {
                               const Vec2 stock[] = {{26, 112}, {150, 106}, {150, 160}, {70, 196}, {26, 198}};
                               b.polygon(stock, l.body);
                               c.fillRoundedRect(20, 110, 16, 92, 6, l.grip);
                           } else {
                               // Without a stock a short end cap takes its place, running to x 160
                               // so that the receiver, which starts at 140, overlaps it.
                               b.block(120, 108, 40, 40, 12, l.grip);
                           }
                           b.grip(238, 154, 46, 88, 24, l.grip);
                           guardLoop(b, 268, 154, 58, 42);
                           // The barrel, then the handguard over it.
                           b.block(440, 114, muzzleX - 440, 20, CornerRadii(4, 6, 6, 4), l.metal);
                           // The muzzle ring ends 4 pixels past muzzleX, which is where the flash
                           // sprite at the end of this function starts.
                           c.fillRoundedRect(muzzleX - 14, 110, 18, 28, 5, ink);
                           if (l.energy) {
                               // The coils sit at fixed places, x 452 to 516 in steps of 16, and
                               // do not follow the barrel's end. A radius of 11 makes neighbours
                               // overlap.
                               for (int i = 0; i < 5; ++i) b.disc({452.0f + i * 16, 124}, 11, l.accent);
                           }
                           b.block(360, 102, 100, 46, 12, l.accent);
                           b.slots(376, 112, 4, 20, 10, 24, l.accent);
                           b.block(140, 92, 232, 66, 12, l.body);
                           b.block(176, 80, 150, 14, 4, l.metal);
                           b.slots(184, 83, 8, 18, 9, 8, l.metal);
                           socket(b, 326, 150, 48, 10);
                           if (l.safety) fireDot(b, selectorPivot + Vec2(-2, -18), 5);
                           b.screw({200, 140});
                           // The launcher's body ends at x 508, so the bore drawn at 506 sits on
                           // its front edge, the same point as the grenade's effect point.
                           if (l.launcher) {
                               b.block(384, 152, 124, 26, CornerRadii(6, 10, 10, 6), greyDark);
                               c.fillCircle({506, tubeY}, 9, ink);
                           }
                       },
                       .area = {16, 76, muzzleX - 10, 170},
                       .pivot = {280, 160},
                       .order = 4});
    if (look.display) {
        // Bars 20 wide in steps of 26 leave gaps of 6. They are separate parts so that they can be
        // shown or hidden singly.
        for (int i = 0; i < 3; ++i) {
            const Vec2 at{184.0f + 26.0f * i, 108};
            d.parts.push_back({.name = "Energija" + std::to_string(i + 1),
                               .draw = [at](ToyBrush& b) { b.block(at.x, at.y, 20, 22, 4, green); },
                               .area = {at.x, at.y, 20, 22},
                               .pivot = at + Vec2(10, 11),
                               .order = 5});
        }
        // Level with the middle of the bars (108 + 11), and its left edge at 265 clears the last
        // bar, which ends at 256.
        const Vec2 lamp{276, 119};
        const PartPose dim{{}, 0, 0.35f}, lit{{}, 0, 1};
        // At idle the lamp stays faintly visible at 0.35. The blink holds it lit until 0.25
        // seconds, and the stepped key makes it drop to dim at 0.26 instead of fading; the state
        // names itself as its successor, so it repeats every half second.
        d.parts.push_back({.name = "EnergijaRed",
                           .draw = [lamp](ToyBrush& b) { b.disc(lamp, 11, Color::hex(0xff3b3b)); },
                           .area = {lamp.x - 12, lamp.y - 12, 24, 24},
                           .pivot = lamp,
                           .order = 5,
                           .states = {{"redIdle", 0.01f, {{"", {{0, dim}, {0.01f, dim}}, false, true}}, {}, {}},
                                      {"redDisplay",
                                       0.5f,
                                       {{"", {{0, lit}, {0.25f, lit, KeyInterp::Step}, {0.26f, dim}, {0.5f, dim}}, false, true}},
                                       "redDisplay",
                                       {}}},
                           .defaultState = "redIdle"});
    }
    // The button dips 4 pixels to the left and is back after 0.16 seconds, so pressing it leaves
    // no offset.
    d.parts.push_back({.name = "ReleaseButt",
                       .draw = [l](ToyBrush& b) { b.disc(releaseAt, 8, l.accent); },
                       .area = {releaseAt.x - 9, releaseAt.y - 9, 18, 18},
                       .pivot = releaseAt,
                       .order = 6,
                       .touch = Rect{releaseAt.x - 14, releaseAt.y - 14, 28, 26},
                       .states = {hold("rest", {}),
                                  {"MagRelease", 0.16f, {{"", {{0, {}}, {0.05f, {{-4, 0}}}, {0.16f, {}}}}}, "", {}}},
                       .sound = {snd::safetyClick, 4}});
    d.parts.push_back(weapon_parts::bladeTrigger({.pivot = triggerPivot, .length = 34, .color = greyDark,
                                                    .area = {triggerPivot.x - 16, triggerPivot.y - 4, 32, 42}, .order = 6,
                                                    .touch = {triggerPivot.x - 22, triggerPivot.y - 8, 50, 56}, .travel = 16,
                                                    .name = "okidac", .pull = "trigStart", .release = "trigStopanim"}));
    // Must directly follow the push above, since `back()` means whichever part was added last.
    d.parts.back().sound = {snd::triggerPull, 5};
    // The same switch controls the fire dot on the frame, so a gun without a safety shows neither.
    // The `if` has no braces and covers just this one push.
    if (look.safety)
        d.parts.push_back({.name = "kocnica",
                       .draw = [l](ToyBrush& b) { lever(b, selectorPivot, 28, 11, yellow); },
                       .area = {selectorPivot.x - 8, selectorPivot.y - 8, 40, 16},
                       .pivot = selectorPivot,
                       .order = 7,
                       .touch = Rect{selectorPivot.x - 14, selectorPivot.y - 16, 50, 34},
                       .states = {hold("safe", {}), move("rotateStop", {}, {{}, selectorFire}, 0.08f),
                                  move("rotateStart", {{}, selectorFire}, {}, 0.08f)},
                       .defaultState = "safe",
                       .sound = {snd::safetyClick, 5}});
    // "right" draws the handle back 34 pixels and "left" returns it, the reverse of the names on
    // drumGun's handle. The end of one is the start of the other, so both offsets must match.
    if (look.slide)
        d.parts.push_back({.name = "repetir",
                           .draw = [l](ToyBrush& b) {
                               b.block(handlePivot.x - 18, handlePivot.y - 10, 60, 16, 6, l.metal);
                               b.disc(handlePivot + Vec2(-14, -2), 9, l.accent);
                           },
                           .area = {handlePivot.x - 26, handlePivot.y - 14, 72, 26},
                           .pivot = handlePivot,
                           .order = 8,
                           .touch = Rect{handlePivot.x - 36, handlePivot.y - 26, 90, 46},
                           .states = {hold("rest", {}), move("right", {}, {{-34, 0}}, 0.06f),
                                      move("left", {{-34, 0}}, {}, 0.08f)},
                           .defaultState = "rest",
                           .sound = {snd::slideBack, 3}});
    // The launcher takes precedence: its body covers x 384 to 508 below the barrel, just where the
    // foregrip would hang, so a look that asks for both gets the launcher alone.
    if (look.foregrip && !look.launcher)
        d.parts.push_back({.name = "rucka",
                           .draw = [l](ToyBrush& b) { b.block(foregripPivot.x - 12, foregripPivot.y - 4, 24, 62, 10, l.grip); },
                           .area = {foregripPivot.x - 12, foregripPivot.y - 4, 24, 62},
                           .pivot = foregripPivot,
                           .order = 3,
                           .touch = Rect{foregripPivot.x - 20, foregripPivot.y + 4, 40, 60},
                           .states = {hold("rest", {}), move("ruckalevo", {}, {{}, foregripSwing}, 0.15f),
                                      move("rucka", {{}, foregripSwing}, {}, 0.15f)},
                           .defaultState = "rest",
                           .sound = {snd::stockSwing, 2}});
    if (look.launcher) {
        // Slides 26 pixels back and returns, drawn over the launcher's body, which belongs to the
        // frame. Its states share their names with the main handle's, so the part's name is what
        // tells them apart.
        d.parts.push_back({.name = "RepetirGrenade",
                           .draw = [l](ToyBrush& b) {
                               b.block(424, 148, 56, 34, 8, l.accent);
                               b.slots(432, 154, 4, 12, 6, 22, l.accent);
                           },
                           .area = {424, 148, 56, 34},
                           .pivot = {452, 165},
                           .order = 8,
                           .touch = Rect{418, 144, 68, 42},
                           .states = {hold("rest", {}), move("right", {}, {{-26, 0}}, 0.07f), move("left", {{-26, 0}}, {}, 0.09f)},
                           .defaultState = "rest",
                           .sound = {snd::pumpBack, 2}});
        // Uses the same pull and release names as the main trigger but its own part name. Its
        // touch rectangle (x 384 to 420) lies well clear of the main trigger's, which ends at 324.
        d.parts.push_back(weapon_parts::bladeTrigger({.pivot = {400, 178}, .length = 24, .color = orange,
                                                        .area = {388, 174, 26, 32}, .order = 7,
                                                        .touch = {384, 176, 36, 40}, .travel = 16,
                                                        .name = "grenadeTrigger", .pull = "trigStart",
                                                        .release = "trigStopanim"}));
        d.parts.back().sound = {snd::triggerPull, 6};
        // Starts 6 pixels past the bore and is ordered one above the main flash's default of 30.
        // No sound is attached here; the grenade's shot sound is set on the definition near the
        // top.
        d.parts.push_back(firearm_parts::muzzleFlash({.name = "grenadeShoot", .at = {512, tubeY}, .length = 110,
                                                      .color = orange, .order = 31}));
    }
    // Keeps the default name "shoot", so on these guns the flash sprite itself carries the shot's
    // sound, added by the next line through `back()`. In drumGun the muzzle block has that name
    // and that sound instead.
    d.parts.push_back(firearm_parts::muzzleFlash({.at = {muzzleX + 4, 124}, .length = 96, .color = look.flashColor}));
    d.parts.back().sound = {look.shot, look.shotTake};
    return d;
}

}  // namespace content
