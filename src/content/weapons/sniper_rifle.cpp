// The sniper rifle's body: a bolt swiped open (right or down) and closed (left or up) to chamber
// each round, a box magazine under the receiver, a safety lever swiped down, a telescopic stock
// pushed in and pulled out by a touch, a rail on top for the scope and a lamp under the barrel;
// five rounds, slow and loud.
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
// Frame pixels of the magazine's top centre, shared by its drawing, its pivot and the rounds
// inside it, so all three move together if it is changed. At y 150 the top sits 4 pixels inside
// the receiver, whose lower edge is at y 154.
constexpr Vec2 magazineTop{300, 150};
// Straight down, since y grows downward: the top goes from y 150 to y 208, clear of the receiver.
constexpr Vec2 magazineOut{0, 58};
// How far the bolt is drawn back, toward the stock. Its length has to agree with the travel of the
// Slide on the "recoil" part, also 40, or the played states and the dragged bolt would stop in
// different places.
constexpr Vec2 boltOpen{-40, 0};
// The lever's turning point; the red dot in the frame is placed from it too, so the lever keeps
// covering the dot when this moves.
constexpr Vec2 leverPivot{208, 160};
constexpr Vec2 stockIn{72, 0};  // frame pixels the stock slides forward when pushed in
}  // namespace

WeaponDef sniperRifleDef() {
    WeaponDef d;
    d.key = "sniperRifle";
    d.position = 14;
    d.stage = {.zoom = 1.04f, .centre = {284, 152}};
    d.body = {.bulletFullNum = 5, .fireRate = 0.7f, .hasStock = true};
    d.shake = {.roll = 12, .magazineRoll = 4, .recoil = {-28, -10}, .dry = {-5, 0}, .magazineOut = {0, 10}};
    // Four takes of one recipe, differing only in the variation number.
    d.shots = {{snd::sniperShot, 0}, {snd::sniperShot, 1}, {snd::sniperShot, 2}, {snd::sniperShot, 3}};
    d.trigger = {snd::triggerPull, 9};
    d.magazineOut = {snd::magazineOut, 5};
    d.magazineIn = {snd::magazineIn, 5};
    d.recoil = {snd::boltClose};
    d.lock = {snd::safetyClick, 9};
    d.stock = {snd::stockSwing, 3};
    d.openingBack = {snd::boltOpen};
    d.openingForward = {snd::boltClose, 1};
    // Must match the name of the part below that draws the visible rounds, as the link is by
    // string.
    d.magBullets = {"rounds"};
    // The muzzle is at x 552, where the dark ring at the barrel's end stops (centre 546, radius
    // 6). The shell port is on the receiver's top edge, above the bolt's slot.
    d.effects = {.muzzle = {552, 123}, .flash = FlashLook::Fire, .flashSize = 2.6f, .shellPort = {268, 100},
                 .shell = ShellLook::Brass};

    // Hung on the weapon's root, so the ground shadow stays still while the body kicks and rolls.
    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(290, 292, 260); },
                       .area = {30, 278, 520, 28}, .pivot = {290, 292}, .order = 0});
    d.artVersion = 2;
    // Starts in "out", hanging 58 pixels low; "Start" drops it there and "iddle" raises it to its
    // seat. Order 1 puts it behind the frame, which hides its top once it is in.
    d.parts.push_back({.name = "magazine",
                       .draw = [](ToyBrush& b) { magazine(b, magazineTop, 50, 70, 0, greyDark, orange); },
                       .area = {268, 146, 64, 84},
                       .pivot = magazineTop,
                       .order = 1,
                       .touch = Rect{262, 168, 76, 70},
                       .states = {hold("out", {magazineOut}), move("Start", {}, {magazineOut}, 0.2f),
                                  move("iddle", {magazineOut}, {}, 0.16f)},
                       .defaultState = "out",
                       .mechanism = MagazineSwipe{}});
    // A child of the magazine, so it travels with it and has to be listed after it. Its order is
    // above the magazine's but below the frame's, so the receiver covers most of the round when
    // seated.
    d.parts.push_back({.name = "rounds",
                       .parent = "magazine",
                       .draw = [](ToyBrush& b) { roundSide(b, magazineTop + Vec2(0, 2), 40, 12); },
                       .area = {278, 144, 44, 18},
                       .pivot = magazineTop,
                       .order = 2});
    // The telescopic stock: a touch slides it in under the receiver, another pulls it out again.
    d.parts.push_back({.name = "stock",
                       .draw = [](ToyBrush& b) {
                           // The front edge at x 176 reaches 12 pixels under the receiver, which
                           // begins at x 164, so no gap shows when pulled out. Pushed in, that
                           // edge is at x 248, still behind the receiver.
                           const Vec2 stock[] = {{20, 118}, {176, 106}, {176, 162}, {70, 208}, {20, 204}};
                           b.polygon(stock, green);
                           b.canvas().fillRoundedRect(28, 126, 12, 70, 5, greenDark);
                       },
                       .area = {20, 106, 156, 102},
                       .pivot = {176, 134},
                       .order = 2,
                       .touch = Rect{20, 110, 140, 96},
                       .states = {move("stockOn", {}, {stockIn}, 0.18f), move("stockOff", {stockIn}, {}, 0.18f)},
                       .defaultState = "stockOff"});
    // The fixed body, with no states or touch of its own. Order 3 lets it cover the stock and
    // magazine that slide behind it, while the trigger, catch, bolt and lever lie in front.
    d.parts.push_back({.name = "frame",
                       .draw = [](ToyBrush& b) {
                           auto& c = b.canvas();
                           b.grip(200, 150, 46, 86, 20, greenDark);
                           guardLoop(b, 240, 152, 50, 42);
                           b.block(350, 116, 198, 16, CornerRadii(4, 6, 6, 4), steel);
                           c.fillCircle({546, 124}, 6, ink);
                           b.block(340, 130, 120, 28, 10, greyDark);
                           // Drawn after the barrel and fore-end so that it covers their rear
                           // ends, which start at x 350 and 340 while the receiver runs to x 364.
                           b.block(164, 100, 200, 54, 12, green);
                           c.fillRoundedRect(184, 102, 108, 20, 8, ink.withAlpha(0.75f));  // the bolt's way
                           b.block(186, 84, 160, 12, 4, greyDark);
                           b.slots(194, 87, 9, 17, 8, 6, greyDark);
                           c.fillRoundedRect(520, 100, 12, 16, CornerRadii(4, 4, 0, 0), ink);
                           // The dot is centred at x 230 and ends at x 235, under the level lever
                           // that reaches x 236. Turned 60 degrees down, the lever leaves it in
                           // view.
                           fireDot(b, leverPivot + Vec2(22, 0), 5);
                       },
                       .area = {20, 84, 530, 152},
                       .pivot = {280, 160},
                       .order = 3});
    d.parts.push_back(weapon_parts::bladeTrigger({.pivot = {264, 154}, .length = 32, .color = greyDark,
                                                    .area = {248, 150, 32, 40}, .order = 4, .touch = {240, 150, 56, 52}, .travel = 14}));
    d.parts.push_back(weapon_parts::hiddenCatch({.area = {330, 150, 18, 14}, .radius = 5, .color = yellow,
                                                   .pivot = {339, 157}, .order = 5, .touch = {324, 144, 34, 28}}));
    // The bolt, named for the body's field rather than its look. "Start" opens it and "Stop", its
    // resting state, closes it; the Slide adds the swipe and its own sounds.
    d.parts.push_back({.name = "recoil",
                       .draw = [](ToyBrush& b) {
                           b.block(190, 104, 96, 16, 8, steel);
                           b.line({206, 116}, {196, 142}, 7, ink);
                           b.disc({194, 146}, 9, greyDark);
                       },
                       .area = {186, 102, 102, 54},
                       .pivot = {280, 160},
                       .order = 6,
                       .touch = Rect{176, 96, 120, 54},
                       .states = {move("Start", {}, {boltOpen}, 0.12f), move("Stop", {boltOpen}, {}, 0.12f)},
                       .defaultState = "Stop",
                       .mechanism = Slide{.travel = 40, .swipe = true, .grab = {snd::slideGrab, 5},
                                          .back = {snd::boltOpen, 1}, .forward = {snd::boltClose, 2}}});
    // A negative angle is clockwise on screen, so "UnLock" swings the lever's end down and "Lock"
    // brings it level again.
    d.parts.push_back({.name = "rotate",
                       .draw = [](ToyBrush& b) { lever(b, leverPivot, 28, 12, yellow); },
                       .area = {200, 152, 42, 16},
                       .pivot = leverPivot,
                       .order = 7,
                       .touch = Rect{194, 150, 54, 32},
                       .states = {move("UnLock", {}, {{}, -60}, 0.08f), move("Lock", {{}, -60}, {}, 0.08f)},
                       .defaultState = "Lock",
                       .mechanism = SafetyLever{}});
    // The mount point is the middle of the rail's top edge: the rail block starts at x 186 and is
    // 160 wide, giving 266, with its top at y 84.
    accessory_parts::addScope(d, {.rail = {266, 84}, .length = 190, .tube = greenDark});
    // Just below the fore-end, whose lower edge is at y 158.
    accessory_parts::addLamp(d, {.at = {372, 160}, .length = 80});
    return d;
}

}  // namespace content
