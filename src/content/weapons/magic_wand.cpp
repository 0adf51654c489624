// The magic wand: a star that each spell turns redder, recharged by the gem at the handle's end
// (the star spins while it fills), a push-button to cast, a ring slid along the shaft to wake it.
#include <cmath>

#include "content/kit/art_shapes.h"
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

// The shaft is drawn along u in a frame turned 28 degrees up about this point.
constexpr Vec2 turnAbout{280, 170};
constexpr float tilt = -28;  // canvas degrees
constexpr Vec2 starAt{430, 92};

// Turns a point given in the shaft's own level frame, u along it and v across it, about turnAbout
// into picture coordinates. It has to agree with the canvas rotation in tilted, because the shaft
// is drawn there while hit areas, pivots and the fire dot are placed from here. For example (206,
// 168) lies (-74, -2) from turnAbout and comes out near (213.7, 203.0).
Vec2 onShaft(float u, float v) {
    const float a = glm::radians(tilt);
    const Vec2 d{u - turnAbout.x, v - turnAbout.y};
    return turnAbout + Vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
}

// Along the shaft toward the star, and across it into the shaft, in frame pixels.
Vec2 along(float pixels) { return onShaft(turnAbout.x + pixels, turnAbout.y) - turnAbout; }
// Taking turnAbout away again leaves a pure offset, which is what a pose needs: into(6) is about
// (2.8, 5.3), and along(22) about (19.4, -10.3).
Vec2 into(float pixels) { return onShaft(turnAbout.x, turnAbout.y + pixels) - turnAbout; }

// Runs draw with the canvas turned, so the shapes inside can be given as level rectangles. The
// save and restore keep the turn from leaking into whatever the same part draws next.
template <typename Draw> void tilted(ToyBrush& b, Draw draw) {
    b.canvas().save();
    b.canvas().rotateDegrees(tilt, turnAbout);
    draw();
    b.canvas().restore();
}

// These go through std::cos and std::sin, hence const and not constexpr. They depend on turnAbout
// and tilt alone, so changing either moves the touch areas along with the art.
const Vec2 gemAt = onShaft(80, 168);
const Vec2 buttonAt = onShaft(140, 143);
const Vec2 ringAt = onShaft(206, 168);

}  // namespace

WeaponDef magicWandDef() {
    WeaponDef d;
    d.key = "magicWand";
    d.position = 6;
    d.stage = {.zoom = 1.2f, .centre = {300, 150}};
    d.body = {.bulletFullNum = 8, .fireRate = 0.35f, .Spell = true, .pumpa = true};
    d.shake = {.roll = 5, .magazineRoll = 3, .recoil = {-10, -6}, .dry = {-3, 0}, .magazineOut = {0, 6}};
    // One sound in four takes, 0 to 3, as the other weapons have.
    d.shots = {{snd::wandShot, 0}, {snd::wandShot, 1}, {snd::wandShot, 2}, {snd::wandShot, 3}};
    d.trigger = {snd::triggerPull, 5};
    d.magazineOut = {snd::spellCharge};
    d.magazineIn = {snd::spellReady};
    d.lock = {snd::safetyClick, 5};
    d.openingBack = {snd::spellReady, 1};
    // The flash and the stars that stand in for shells both leave from the star's centre.
    d.effects = {.muzzle = starAt, .flash = FlashLook::Magic, .flashSize = 3.4f, .shellPort = starAt,
                 .shell = ShellLook::Stars};

    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(270, 292, 170); },
                       .area = {100, 278, 340, 28}, .pivot = {270, 292}, .order = 0});
    d.parts.push_back({.name = "frame",
                       .draw = [](ToyBrush& b) {
                           auto& c = b.canvas();
                           tilted(b, [&] {
                               b.block(170, 154, 250, 28, 14, pink);
                               for (int i = 0; i < 5; ++i)
                                   c.fillRoundedRect(236.0f + i * 30, 154, 10, 28, 4, lerp(pink, Color::white(), 0.5f));
                               // Stroked after the stripes, which span the shaft's full height of
                               // 28 and would otherwise lie over its edge line.
                               c.strokeRoundedRect(170, 154, 250, 28, 14, ink, weapon_drawing::outline);
                               b.block(90, 146, 86, 44, 14, blue);
                               b.block(396, 148, 30, 40, 8, yellow);
                           });
                           // Outside tilted because ringAt is already turned; inside, it would be
                           // turned twice.
                           fireDot(b, ringAt, 7);
                           b.sparkle({520, 40}, 16, Color::white());
                           b.sparkle({350, 30}, 12, Color::white());
                           b.sparkle({512, 172}, 12, yellow);
                       },
                       .area = {80, 22, 452, 262},
                       .pivot = {280, 160},
                       .order = 2});
    // At rest the ring spans u 194 to 218 and lies over the fire dot at u 206. Slid 22 along it
    // starts at 216, past the dot's edge at 213, so the dot shows when unlocked. The tilted 24 by
    // 40 block reaches about 20 by 23.3 from its centre, which the area's 24 each way holds.
    d.parts.push_back({.name = "rotate",
                       .draw = [](ToyBrush& b) { tilted(b, [&] { b.block(194, 148, 24, 40, 8, gold); }); },
                       .area = {ringAt.x - 24, ringAt.y - 24, 48, 48},
                       .pivot = ringAt,
                       .order = 3,
                       .touch = Rect{ringAt.x - 34, ringAt.y - 32, 68, 60},
                       .states = {move("UnLock", {}, {along(22)}, 0.1f), move("Lock", {along(22)}, {}, 0.1f)},
                       .defaultState = "Lock",
                       .mechanism = SafetyLever{}});
    // Start presses the button into the shaft and Stop lets it out, each beginning at the pose
    // where the other ends.
    d.parts.push_back({.name = "trigger",
                       .draw = [](ToyBrush& b) { tilted(b, [&] { b.block(126, 134, 30, 16, CornerRadii(8, 8, 2, 2), pink); }); },
                       .area = {buttonAt.x - 20, buttonAt.y - 18, 40, 34},
                       .pivot = buttonAt,
                       .order = 4,
                       .touch = Rect{buttonAt.x - 36, buttonAt.y - 30, 72, 60},
                       .states = {move("Start", {}, {into(6)}, 0.04f), move("Stop", {into(6)}, {}, 0.08f)},
                       .defaultState = "Stop"});
    d.parts.push_back({.name = "button",
                       .draw = [](ToyBrush& b) {
                           b.disc(gemAt, 20, teal);
                           b.sparkle(gemAt + Vec2(-6, -6), 7, Color::white());
                       },
                       .area = {gemAt.x - 20, gemAt.y - 20, 40, 40},
                       .pivot = gemAt,
                       .order = 5,
                       .touch = Rect{gemAt.x - 36, gemAt.y - 36, 72, 72}});
    // A glow behind the star, kept at 0.2 while idle. Start brings it up within 0.05 and Stop
    // takes four times as long to bring it back to 0.2, so a cast flares fast and fades slowly.
    d.parts.push_back({.name = "recoil",
                       .draw = [](ToyBrush& b) {
                           b.canvas().fillCircle(starAt, 100, Paint::radial(starAt, 100, yellow.withAlpha(0.85f),
                                                                            yellow.withAlpha(0)));
                       },
                       .area = {starAt.x - 100, starAt.y - 100, 200, 200},
                       .pivot = starAt,
                       .order = 6,
                       .states = {still("rest"),
                                  {"Start", 0.05f, {{"", {{0, {{}, 0, 0.2f}}, {0.05f, {}}}, false, true}}, {}, {}},
                                  {"Stop", 0.2f, {{"", {{0, {}}, {0.2f, {{}, 0, 0.2f}}}, false, true}}, {}, {}}},
                       .defaultState = "rest",
                       .inPicture = false,
                       .alpha = 0.2f});
    // The star plays the magazine's role here. Start lifts it 12 pixels and turns it 144 degrees;
    // iddle takes over from that same pose and turns on to 216 while lowering it, so the spin
    // never reverses. 216 is three times 72, which brings a five-pointed outline back onto itself
    // when rest follows.
    d.parts.push_back({.name = "magazine",
                       .draw = [](ToyBrush& b) {
                           b.polygon(art_shapes::starPoints(starAt, 68, 30), yellow);
                           b.canvas().fillCircle(starAt + Vec2(-16, -14), 7, Color::white().withAlpha(0.8f));
                       },
                       .area = {starAt.x - 68, starAt.y - 68, 136, 130},
                       .pivot = starAt,
                       .order = 7,
                       .states = {still("rest"), move("Start", {}, {{0, -12}, 144}, 0.45f),
                                  move("iddle", {{0, -12}, 144}, {{}, 216}, 0.3f, "rest")},
                       .defaultState = "rest"});
    return d;
}

}  // namespace content
