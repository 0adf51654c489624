// The bubble bottle: a squeeze bulb blows a bubble through the hoop, which twirls with each
// puff; the liquid thins with every bubble and the fill badge dips the wand and tops it up; a
// shoulder lever wakes it (swiped up or left).
#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"

namespace content {

using namespace rt;
using namespace palette;
using namespace weapon_part_art;
namespace snd = sounds;

namespace {
// Centre of the cap block drawn in "magazine" (174 + 82 / 2 = 215, 92 + 34 / 2 = 109), so the dip
// turns the wand about its cap; move the block and this must follow.
constexpr Vec2 capAt{215, 109};
// The muzzle, the shell port, the rings and the hoop's pivot all hang on this point. The wand's
// stick does not: its end {390, 94} is written out by hand and lies about 30 from here, inside the
// ring's 25 to 37 band, so moving the hoop alone would part them.
constexpr Vec2 hoopAt{420, 90};
constexpr Vec2 bulbAt{286, 196};
// Shared by the lever and the dot beneath it, so the two move together.
constexpr Vec2 leverPivot{162, 146};
constexpr PartPose dipped{{0, -44}, 14};  // the cap and wand lifted out to dip
}  // namespace

// Fills in the weapon's settings first, then its parts. Parts are tied together by name (parent,
// fading, canister), so renaming one means changing each string that refers to it.
WeaponDef bubbleBottleDef() {
    WeaponDef d;
    d.key = "bubbleBottle";
    d.position = 7;
    d.stage = {.zoom = 1.22f, .centre = {292, 160}};
    d.body = {.bulletFullNum = 10, .fireRate = 0.25f, .bottle = true, .pumpa = true};
    d.shake = {.roll = 3, .magazineRoll = 3, .recoil = {-6, 4}, .dry = {-3, 0}, .magazineOut = {0, 6}};
    // Four takes of one recipe, told apart only by the variation number.
    d.shots = {{snd::bubbleShot, 0}, {snd::bubbleShot, 1}, {snd::bubbleShot, 2}, {snd::bubbleShot, 3}};
    d.trigger = {snd::triggerPull, 6};
    // Refilling uses the same two slots that the pistols fill with their magazine sounds: the
    // glugs stand for taking it out, the cap for putting it back.
    d.magazineOut = {snd::bottleFill};
    d.magazineIn = {snd::bottleCap};
    d.lock = {snd::safetyClick, 6};
    // Both strings must match the .name of a part pushed below.
    d.fading = "liquid";
    d.canister = "canister";
    d.effects = {.muzzle = hoopAt, .flash = FlashLook::Bubbles, .flashSize = 1.3f, .shellPort = hoopAt,
                 .shell = ShellLook::Droplets};

    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(250, 292, 150); },
                       .area = {100, 278, 300, 28}, .pivot = {250, 292}, .order = 0});
    // The bottle is three layers: this body at order 2, the liquid at 3 and the shine with the
    // outline at 4. That leaves the liquid a part of its own, which can fade while the glass stays
    // as it is.
    d.parts.push_back({.name = "canister",
                       .draw = [](ToyBrush& b) { b.block(150, 120, 130, 160, 34, lerp(teal, Color::white(), 0.35f)); },
                       .area = {150, 120, 130, 160},
                       .pivot = {215, 200},
                       .order = 2});
    d.parts.push_back({.name = "liquid",
                       .draw = [](ToyBrush& b) {
                           // Inset 10 from the body's sides and bottom, with its top at 166
                           // against the body's 120, which leaves 46 of empty bottle above the
                           // liquid.
                           b.canvas().fillRoundedRect(160, 166, 110, 104, 28, blue.withAlpha(0.75f));
                           b.canvas().fillRoundedRect(172, 172, 86, 10, 5, Color::white().withAlpha(0.35f));
                       },
                       .area = {160, 166, 110, 104},
                       .pivot = {215, 218},
                       .order = 3});
    d.parts.push_back({.name = "shine",
                       .draw = [](ToyBrush& b) {
                           b.canvas().fillRoundedRect(166, 134, 20, 124, 10, Color::white().withAlpha(0.4f));
                           // Repeats the canister block's rectangle and radius of 34, so that the
                           // outline lies over the liquid; change both together.
                           b.canvas().strokeRoundedRect(150, 120, 130, 160, 34, ink, weapon_drawing::outline);
                           // At {186, 146} the dot lies along the resting lever, which is drawn
                           // above it at order 6, and it comes clear once the lever turns by 60.
                           fireDot(b, leverPivot + Vec2(24, 0), 6);
                       },
                       .area = {150, 120, 130, 160},
                       .pivot = {215, 200},
                       .order = 4});
    d.parts.push_back({.name = "button",
                       .draw = [](ToyBrush& b) {
                           b.block(186, 198, 58, 40, 12, yellow);
                           VectorPath drop;
                           // The drop is symmetric about x = 215: its control points sit 13 to
                           // either side, at 228 and 202.
                           drop.moveTo({215, 204}).quadTo({228, 222}, {215, 230}).quadTo({202, 222}, {215, 204}).close();
                           b.canvas().fill(drop, blue);
                       },
                       .area = {186, 198, 58, 40},
                       .pivot = {215, 218},
                       .order = 5,
                       .touch = Rect{176, 190, 78, 56}});
    // The bulb moves 7 toward the bottle and back. Each state starts where the other ends, so
    // there is no jump between them, and "Stop" can be the default because it ends at rest.
    // Together they take 0.15, within the fireRate of 0.25.
    d.parts.push_back({.name = "trigger",
                       .draw = [](ToyBrush& b) {
                           b.block(276, 176, 18, 40, 6, greyDark);
                           b.disc(bulbAt + Vec2(14, 0), 20, pink);
                       },
                       .area = {276, 174, 56, 44},
                       .pivot = bulbAt,
                       .order = 5,
                       .touch = Rect{270, 166, 72, 62},
                       .states = {move("Start", {}, {{-7, 0}}, 0.05f), move("Stop", {{-7, 0}}, {}, 0.1f)},
                       .defaultState = "Stop"});
    // The turn of 60 goes with inverse = true; the clear pistol's lever turns by -55 without it.
    d.parts.push_back({.name = "rotate",
                       .draw = [](ToyBrush& b) { lever(b, leverPivot, 28, 13, orange); },
                       .area = {154, 138, 44, 16},
                       .pivot = leverPivot,
                       .order = 6,
                       .touch = Rect{146, 126, 60, 40},
                       .states = {move("UnLock", {}, {{}, 60}, 0.08f), move("Lock", {{}, 60}, {}, 0.08f)},
                       .defaultState = "Lock",
                       .mechanism = SafetyLever{.inverse = true}});
    // The cap and wand play the magazine's role, with the same "Start" and "iddle" states as the
    // pistols, but the default is "rest": the bottle begins closed, where the pistols begin with
    // the magazine out.
    d.parts.push_back({.name = "magazine",
                       .draw = [](ToyBrush& b) {
                           // The wide ink line goes first and the narrow yellow one over it,
                           // leaving a 2.5 rim on each side. The cap block comes last and covers
                           // the stick's start, as it reaches x = 256.
                           b.line({250, 114}, {390, 94}, 10, ink);
                           b.line({250, 114}, {390, 94}, 5, yellow);
                           b.block(174, 92, 82, 34, 8, pink);
                           b.slots(184, 98, 5, 14, 6, 22, pink);
                       },
                       .area = {174, 88, 222, 40},
                       .pivot = capAt,
                       .order = 7,
                       .states = {still("rest"), move("Start", {}, dipped, 0.22f), move("iddle", dipped, {}, 0.25f)},
                       .defaultState = "rest"});
    // The hoop twirls about the wand's line with each puff: its turn is lerped, the states only
    // set the angle it turns toward.
    d.parts.push_back({.name = "recoil",
                       .parent = "magazine",
                       .draw = [](ToyBrush& b) {
                           // The outer radius of 37 also sets the area, 74 square, so the two
                           // change together. The yellow ring leaves 3 of ink showing inside and
                           // out.
                           b.canvas().fillRing(hoopAt, 25, 37, ink);
                           b.canvas().fillRing(hoopAt, 28, 34, yellow);
                       },
                       .area = {hoopAt.x - 37, hoopAt.y - 37, 74, 74},
                       .pivot = hoopAt,
                       .order = 8,
                       .states = {still("rest"), {"Start", 0.05f, {}, {}, {{0, "rotateBure", 180}}},
                                  {"Stop", 0.05f, {}, {}, {{0, "rotateBure", 0}}}},
                       .defaultState = "rest",
                       .mechanism = LerpTurn{.angle = 0, .blend = 0.22f}});
    return d;
}

}  // namespace content
