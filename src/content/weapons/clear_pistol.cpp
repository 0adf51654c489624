// The clear pistol: seven rounds that show through its clear grip and go one by one from the top
// as it fires, a clear cover over the slide that kicks back with each shot, a slide racked by
// dragging it (cover and all), a safety lever swiped down.
#include <cmath>
#include <string>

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
// Top of the magazine, and the point from which roundAt measures the stack, so the rounds follow
// when it moves.
constexpr Vec2 magazineTop{240, 168};
// In degrees; it tilts the magazine, the line of the stack and each round alike.
constexpr float magazineLean = 15.3f;
// Runs along the lean, so the magazine slides out on its own axis: 17 / 62 is about the tangent of
// 15.3 degrees. A new lean needs a new offset.
constexpr Vec2 magazineOut{-17, 62};
// Used by both the slide's states and the cover's "panelAnim", so the two kick by the same
// distance.
constexpr Vec2 coverKick{-40, 0};
constexpr Vec2 leverPivot{196, 168};
// Sets the full load, the number of round parts and the spacing origin in roundAt. Each extra
// round pushes the bottom one 14 further down the 118 long magazine; with seven it sits 94 down.
constexpr int rounds = 7;
constexpr Color shell = clear;

// Where round n sits in the stack (1 at the bottom, 7 at the top, the next to go).
Vec2 roundAt(int n) {
    // Distance down the stack: round 7 gives 10, round 1 gives 14 * 6 + 10 = 94.
    const float down = 14.0f * static_cast<float>(rounds - n) + 10;
    const float a = glm::radians(magazineLean);
    // Y grows downward, and the minus on the sine carries lower rounds to the left, as the grip
    // leans. Round 7 lands near {239.4, 177.7} and round 1 near {217.2, 258.7}.
    return magazineTop + Vec2(-std::sin(a) * down + 2, std::cos(a) * down);
}
}  // namespace

// Sets the sounds and effects, then pushes the parts, with "magazine" before its rounds and
// "recoil" before the cover that hangs on it. The order values, not the sequence of pushes, number
// the layers.
WeaponDef clearPistolDef() {
    WeaponDef d;
    d.key = "clearPistol";
    d.position = 13;
    d.stage = {.zoom = 1.25f, .centre = {306, 164}};
    d.body = {.bulletFullNum = rounds, .fireRate = 0.24f, .TranspBull = true, .repetirSaPanelom = true};
    d.shake = {.roll = 6, .magazineRoll = 4, .recoil = {-14, -7}, .dry = {-4, 0}, .magazineOut = {0, 10}};
    d.shots = {{snd::plasticShot, 0}, {snd::plasticShot, 1}, {snd::plasticShot, 2}, {snd::plasticShot, 3}};
    d.trigger = {snd::triggerPull, 7};
    // The snd:: prefix matters: a bare magazineOut here is the pose offset declared above.
    d.magazineOut = {snd::magazineOut, 3};
    d.magazineIn = {snd::magazineIn, 3};
    d.recoil = {snd::slideReturn, 3};
    d.lock = {snd::safetyClick, 7};
    // The same two takes are given to the Slide mechanism further down; keep the pairs alike if
    // opening and dragging are to sound the same.
    d.openingBack = {snd::slideBack, 3};
    d.openingForward = {snd::slideForward, 3};
    d.effects = {.muzzle = {480, 120}, .flash = FlashLook::Fire, .flashSize = 2.0f, .shellPort = {330, 84},
                 .shell = ShellLook::Brass};

    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(300, 292, 190); },
                       .area = {110, 278, 380, 28}, .pivot = {300, 292}, .order = 0});
    // Order 1 puts the magazine under its rounds (2) and under the frame's half-clear grip (3),
    // which is how the rounds show through. Its touch area starts at y = 226, leaving the upper
    // part to the catch and trigger. The weapon begins with the magazine out.
    d.parts.push_back({.name = "magazine",
                       .draw = [](ToyBrush& b) {
                           // Opacity stays set on the canvas until changed, so it goes back to 1
                           // after the magazine.
                           b.canvas().setOpacity(0.55f);
                           magazine(b, magazineTop, 58, 118, magazineLean, shell, pink);
                           b.canvas().setOpacity(1);
                       },
                       .area = {180, 158, 110, 152},
                       .pivot = magazineTop,
                       .order = 1,
                       .touch = Rect{180, 226, 112, 84},
                       .states = {hold("out", {magazineOut}), move("Start", {}, {magazineOut}, 0.2f),
                                  move("iddle", {magazineOut}, {}, 0.16f)},
                       .defaultState = "out",
                       .mechanism = MagazineSwipe{}});
    // Counts from 1 at the bottom, giving "bulletGO1" to "bulletGO7".
    for (int n = 1; n <= rounds; ++n) {
        // The draw function runs after this pass of the loop has ended, so it must capture the
        // point by value; a reference would dangle.
        const Vec2 at = roundAt(n);
        const std::string name = "bulletGO" + std::to_string(n);
        d.parts.push_back({.name = name,
                           .parent = "magazine",
                           .draw = [at](ToyBrush& b) {
                               // Turning about the round's own centre tilts it without shifting it
                               // off the stack, and restore keeps the tilt from later drawing. A
                               // tilted 40 by 13 round reaches about 21 across and 11.5 up from
                               // its centre, which fits the 24 and 12 allowed in the area.
                               b.canvas().save();
                               b.canvas().rotateDegrees(magazineLean, at);
                               roundSide(b, at, 40, 13);
                               b.canvas().restore();
                           },
                           .area = {at.x - 24, at.y - 12, 48, 24},
                           .pivot = at,
                           .order = 2});
        // The list runs from the bottom up, so the next round to go is the last name.
        d.magBullets.push_back(name);
    }
    d.parts.push_back({.name = "frame",
                       .draw = [](ToyBrush& b) {
                           auto& c = b.canvas();
                           b.block(390, 100, 80, 40, CornerRadii(4, 10, 10, 4), steel);
                           c.fillCircle({470, 120}, 8, ink);
                           // Only the grip and the small rear block are see-through; full opacity
                           // returns before the guard, socket and dot are drawn.
                           c.setOpacity(0.45f);
                           b.grip(190, 150, 92, 124, 34, shell);
                           b.block(132, 72, 28, 30, 8, shell);
                           c.setOpacity(1);
                           guardLoop(b, 280, 150, 74, 58);
                           // The same rectangle as the area of the hidden catch below, which sits
                           // in this socket at order 5.
                           socket(b, 266, 153, 24, 18);
                           // Written out as a point 28 to the right of leverPivot, under the
                           // resting lever; it must be moved by hand if the pivot moves.
                           fireDot(b, {224, 168}, 6);
                           b.sparkle({176, 236}, 10, Color::white());
                       },
                       .area = {124, 64, 356, 218},
                       .pivot = {280, 160},
                       .order = 3});
    d.parts.push_back(weapon_parts::bladeTrigger({.pivot = {318, 152}, .length = 42, .color = pink,
                                                    .area = {300, 148, 36, 50}, .order = 4, .touch = {292, 144, 66, 70}}));
    d.parts.push_back(weapon_parts::hiddenCatch({.area = {266, 153, 24, 18}, .radius = 6, .color = pink,
                                                   .pivot = {278, 162}, .order = 5, .touch = {256, 144, 40, 34}}));
    // The slide's works, seen through the cover: a spring over a dark bar.
    d.parts.push_back({.name = "recoil",
                       .draw = [](ToyBrush& b) {
                           auto& c = b.canvas();
                           b.block(160, 92, 270, 52, 12, greyDark);
                           VectorPath spring;
                           spring.moveTo({180, 118});
                           // Even steps go down to 132 and odd ones up to 104, 22 apart: {196,
                           // 132}, {218, 104} and so on to {394, 104}, still inside the bar, which
                           // ends at 430.
                           for (int i = 0; i < 10; ++i) spring.lineTo({196.0f + i * 22, i % 2 ? 104.0f : 132.0f});
                           c.stroke(spring, steel, StrokeStyle{5, LineCap::Round, LineJoin::Round});
                           // Stands from 66 to 82, mostly above the cover's top edge at 80, and
                           // travels with the slide since it belongs to this part.
                           c.fillRoundedRect(404, 66, 18, 16, CornerRadii(5, 5, 0, 0), ink);
                       },
                       .area = {160, 66, 270, 78},
                       .pivot = {280, 160},
                       .order = 9,
                       .touch = Rect{150, 78, 290, 82},
                       .states = {move("Start", {}, {coverKick}, 0.045f), move("Stop", {coverKick}, {}, 0.07f)},
                       .defaultState = "Stop",
                       .mechanism = Slide{.travel = 50, .grab = {snd::slideGrab, 3}, .back = {snd::slideBack, 3},
                                          .forward = {snd::slideForward, 3}}});
    // As a child of "recoil" the cover follows a dragged slide. Its own "panelAnim" reaches the
    // kick at 0.04, is home at 0.12, then passes to "rest"; that length is half the fireRate of
    // 0.24.
    d.parts.push_back({.name = "relPanel",
                       .parent = "recoil",
                       .draw = [](ToyBrush& b) {
                           auto& c = b.canvas();
                           c.fillRoundedRect(150, 80, 290, 78, 16, shell.withAlpha(0.45f));
                           c.fillRoundedRect(164, 86, 250, 12, 6, Color::white().withAlpha(0.5f));
                           // Drawn in full ink after the pale fills, so the edge stays sharp over
                           // the spring.
                           c.strokeRoundedRect(150, 80, 290, 78, 16, ink, weapon_drawing::outline);
                           b.sparkle({420, 96}, 12, Color::white());
                       },
                       .area = {150, 80, 290, 78},
                       .pivot = {280, 160},
                       .order = 10,
                       .states = {still("rest"),
                                  {"panelAnim", 0.12f, {{"", {{0, {}}, {0.04f, {coverKick}}, {0.12f, {}}}}}, "rest", {}}},
                       .defaultState = "rest"});
    // "Lock" ends unturned and is the default, so the lever starts over the dot and uncovers it
    // when it swings by -55.
    d.parts.push_back({.name = "rotate",
                       .draw = [](ToyBrush& b) { lever(b, leverPivot, 34, 14, pink); },
                       .area = {188, 160, 50, 16},
                       .pivot = leverPivot,
                       .order = 11,
                       .touch = Rect{172, 148, 76, 44},
                       .states = {move("UnLock", {}, {{}, -55}, 0.08f), move("Lock", {{}, -55}, {}, 0.08f)},
                       .defaultState = "Lock",
                       .mechanism = SafetyLever{}});
    return d;
}

}  // namespace content
