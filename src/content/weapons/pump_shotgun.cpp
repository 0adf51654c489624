// The pump shotgun: a box of shells that swipes in under the receiver, a fore-end dragged back
// to pump it, a cross-bolt safety pushed by a tap, six shells that eject red.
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
constexpr Vec2 boxTop{300, 150};
constexpr float boxLean = -6;           // degrees: the box leans forward
// Runs along the box's lean: 8 across for 72 down is a little over 6 degrees, tipped the opposite
// way from the pistol's magazine. It should follow boxLean if that changes.
constexpr Vec2 boxOut{8, 72};
// A shot moves the fore-end 46, ten less than the 56 a drag allows. This is an offset; the sound
// of the same name is reached through snd::, and the two do not clash.
constexpr Vec2 pumpBack{-46, 0};
constexpr Vec2 boltAt{222, 132};
constexpr Vec2 boltPushed{10, 0};       // the cross-bolt pushed through: fire
}  // namespace

WeaponDef pumpShotgunDef() {
    WeaponDef d;
    d.key = "pumpShotgun";
    d.position = 2;
    d.stage = {.zoom = 1.06f, .centre = {284, 158}};
    d.body = {.bulletFullNum = 6, .fireRate = 0.5f};
    d.shake = {.roll = 11, .magazineRoll = 5, .recoil = {-26, -10}, .dry = {-6, 0}, .magazineOut = {0, 10}};
    d.shots = {{snd::shotgunShot, 0}, {snd::shotgunShot, 1}, {snd::shotgunShot, 2}, {snd::shotgunShot, 3}};
    d.trigger = {snd::triggerPull, 4};
    d.magazineOut = {snd::magazineOut, 2};
    d.magazineIn = {snd::magazineIn, 2};
    d.recoil = {snd::pumpForward, 1};
    d.lock = {snd::safetyClick, 4};
    d.openingBack = {snd::pumpBack};
    d.openingForward = {snd::pumpForward};
    // One entry although the gun holds six: both drawn shells belong to a single part, so they can
    // only be shown or hidden together. The string must match that part's name.
    d.magBullets = {"shells"};
    d.effects = {.muzzle = {548, 111}, .flash = FlashLook::Fire, .flashSize = 3.0f, .shellPort = {252, 98},
                 .shell = ShellLook::Shotshell};

    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(290, 292, 250); },
                       .area = {40, 278, 500, 28}, .pivot = {290, 292}, .order = 0});
    // Starts in the out state, 72 pixels low, which puts the top of the box at y 222, well clear
    // of the receiver's lower edge at 168. Pushed home, the top 18 pixels sit behind the receiver,
    // as order 1 is below the frame's 3. Touch begins at y 170, just under the catch's area, which
    // ends at 168.
    d.parts.push_back({.name = "magazine",
                       .draw = [](ToyBrush& b) { magazine(b, boxTop, 52, 92, boxLean, greyDark, orange); },
                       .area = {264, 142, 78, 118},
                       .pivot = boxTop,
                       .order = 1,
                       .touch = Rect{262, 170, 84, 96},
                       .states = {hold("out", {boxOut}), move("Start", {}, {boxOut}, 0.2f), move("iddle", {boxOut}, {}, 0.16f)},
                       .defaultState = "out",
                       .mechanism = MagazineSwipe{}});
    // Drawn relative to boxTop and parented to the box, so the shells follow it in and out without
    // states of their own.
    d.parts.push_back({.name = "shells",
                       .parent = "magazine",
                       .draw = [](ToyBrush& b) {
                           shellSide(b, boxTop + Vec2(2, -2), 44, 13, laserRed);
                           shellSide(b, boxTop + Vec2(4, 11), 44, 13, laserRed);
                       },
                       .area = {276, 140, 52, 30},
                       .pivot = boxTop,
                       .order = 2});
    d.parts.push_back({.name = "frame",
                       .draw = [](ToyBrush& b) {
                           // The stock comes first because its front edge, at x 176, runs ten
                           // pixels under the receiver, which starts at 166 and is painted later
                           // to cover the joint.
                           const Vec2 stock[] = {{22, 122}, {176, 102}, {176, 158}, {46, 214}, {22, 208}};
                           b.polygon(stock, wood);
                           b.canvas().fillRoundedRect(30, 130, 14, 70, 6, weapon_drawing::dark(wood));
                           // Barrel and tube both start at x 276, inside the receiver that ends at
                           // 292, for the same reason: the block painted over them hides their
                           // square ends.
                           b.block(276, 98, 262, 26, CornerRadii(4, 8, 8, 4), steel);
                           b.block(276, 130, 226, 20, CornerRadii(0, 8, 8, 0), grey);
                           b.canvas().fillCircle({536, 111}, 7, ink);
                           b.block(166, 94, 126, 74, CornerRadii(10, 6, 6, 16), green);
                           b.canvas().fillRoundedRect(226, 102, 52, 14, 6, greenDark);
                           guardLoop(b, 206, 166, 60, 46);
                           // Shares its rectangle with the hidden catch below; keep the two equal.
                           socket(b, 252, 146, 24, 16);
                           fireDot(b, boltAt + Vec2(-6, 0), 5);
                           b.screw({180, 108});
                       },
                       .area = {22, 94, 520, 122},
                       .pivot = {280, 160},
                       .order = 3});
    d.parts.push_back(weapon_parts::bladeTrigger({.pivot = {236, 168}, .length = 34, .color = greyDark,
                                                    .area = {220, 164, 32, 40}, .order = 4, .touch = {206, 162, 64, 58}}));
    d.parts.push_back(weapon_parts::hiddenCatch({.area = {252, 146, 24, 16}, .radius = 6, .color = yellow,
                                                   .pivot = {264, 154}, .order = 5, .touch = {246, 138, 40, 30}}));
    // The fore-end, in the role that the slide has on a pistol. Dragged the full 56 its rear edge
    // goes from x 336 to 280, twelve pixels over the receiver's front, and its order of 6 keeps it
    // on top there.
    d.parts.push_back({.name = "recoil",
                       .draw = [](ToyBrush& b) {
                           b.block(336, 118, 118, 44, 14, orange);
                           b.slots(350, 126, 6, 17, 7, 28, orange);
                       },
                       .area = {336, 118, 118, 44},
                       .pivot = {280, 160},
                       .order = 6,
                       .touch = Rect{330, 112, 130, 56},
                       .states = {move("Start", {}, {pumpBack}, 0.08f), move("Stop", {pumpBack}, {}, 0.1f)},
                       .defaultState = "Stop",
                       .mechanism = Slide{.travel = 56, .grab = {snd::slideGrab, 1}, .back = {snd::pumpBack},
                                          .forward = {snd::pumpForward}}});
    // At rest the bolt's disc covers x 212 to 232 and so lies over the fire dot, which is centred
    // at 216 with radius 5. Pushed by 10 it starts at 222, just past the dot's edge at 221, so a
    // shorter push would leave part of the dot covered. The touch area stops at x 242 to stay off
    // the catch's, which begins at 246.
    d.parts.push_back({.name = "rotate",
                       .draw = [](ToyBrush& b) {
                           b.disc(boltAt, 10, laserRed);
                           b.canvas().fillCircle(boltAt, 4, ink);
                       },
                       .area = {boltAt.x - 10, boltAt.y - 10, 20, 20},
                       .pivot = boltAt,
                       .order = 7,
                       .touch = Rect{boltAt.x - 24, boltAt.y - 20, 44, 34},
                       .states = {move("UnLock", {}, {boltPushed}, 0.06f), move("Lock", {boltPushed}, {}, 0.06f)},
                       .defaultState = "Lock",
                       .mechanism = SafetyLever{.tap = true}});
    return d;
}

}  // namespace content
