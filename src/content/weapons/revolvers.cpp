// The revolvers: a cylinder that swings out on a latch (or a swipe down) and back (a swipe up),
// loaded from the speed loader beside the gun, a hammer that falls with each shot, a safety
// switch tapped off and on, six rounds. The plain one and the golden, engraved one share it all
// but their look and their takes of the shot.
#include <cmath>
#include <string>

#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/accessory_parts.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"
#include "content/weapons/weapon_parts.h"

namespace content {
namespace {

using namespace rt;
using namespace palette;
using namespace weapon_part_art;
namespace snd = sounds;

struct RevolverLook {
    std::string_view key;
    int position;
    Color metal, drum, grip, latch;
    bool engraved;
    uint32_t firstTake;  // which takes of the shot it plays
};

// Centre of the cylinder's block as drawn below: 220 + 100 / 2 = 270 and 82 + 80 / 2 = 122. The
// flutes circle this point, so block and axis have to move together.
constexpr Vec2 drumAxis{270, 122};
constexpr float fluteRadius = 34;
// Flutes sit 360 / 10 = 36 degrees apart, the same as one round's turn, so each step ends with
// every flute where its neighbour was.
constexpr int fluteCount = 10;               // a tenth of a turn per round, as the cylinder turns
constexpr PartPose cylinderOut{{-6, 50}, 9};  // swung out below the frame
constexpr Vec2 loaderAt{446, 252};
// An offset, not a place: the loader lands at (446 - 170, 252 - 96) = (276, 156), over the opened
// cylinder. Moving loaderAt alone would shift the landing by as much.
constexpr Vec2 loaderToCylinder{-170, -96};  // from its place on the bench into the open cylinder
constexpr Vec2 hammerPivot{168, 100};
constexpr Vec2 switchPivot{182, 132};

// Each swirl is 40 wide and they start 42 apart, so the four run from x 330 to 496 and stay on the
// barrel, which spans 300 to 510. The curves reach only halfway to their control points, so they
// keep between y 106 and 118.
void engraving(ToyBrush& b, Color metal) {
    auto& c = b.canvas();
    for (int i = 0; i < 4; ++i) {
        VectorPath swirl;
        const float x = 330.0f + i * 42;
        swirl.moveTo({x, 112}).quadTo({x + 10, 100}, {x + 20, 112}).quadTo({x + 30, 124}, {x + 40, 112});
        c.stroke(swirl, weapon_drawing::dark(metal), StrokeStyle{3, LineCap::Round, LineJoin::Round});
    }
}

// The cylinder takes the part name "magazine" and the hammer the name "recoil", which in the
// pistols belong to the magazine and the slide. The state names are shared in the same way, so
// they don't describe what is seen here.
WeaponDef revolver(const RevolverLook& look) {
    WeaponDef d;
    d.key = look.key;
    d.artVersion = 2;
    d.position = look.position;
    d.stage = {.zoom = 1.2f, .centre = {318, 162}};
    d.body = {.bulletFullNum = 6, .fireRate = 0.3f, .cylindar = true, .pumpa = true, ._buttonAnimated = true};
    d.shake = {.roll = 9, .magazineRoll = 5, .recoil = {-14, -12}, .dry = {-4, 0}, .magazineOut = {0, 8}};
    for (uint32_t take = 0; take < 4; ++take) d.shots.push_back({snd::revolverShot, look.firstTake + take});
    d.trigger = {snd::triggerPull, 1};
    d.magazineOut = {snd::cylinderOpen};
    d.magazineIn = {snd::cylinderClose};
    d.recoil = {snd::hammerCock};
    d.lock = {snd::safetyClick, 1};
    d.openingBack = {snd::hammerCock, 1};
    d.effects = {.muzzle = {520, 112}, .flash = FlashLook::Fire, .flashSize = 2.4f, .shell = ShellLook::None};
    const Color metal = look.metal;

    d.parts.push_back({.name = "shadow", .parent = "^", .draw = [](ToyBrush& b) { b.shadow(300, 292, 210); },
                       .area = {90, 278, 420, 28}, .pivot = {300, 292}, .order = 0});
    d.parts.push_back({.name = "frame",
                       .draw = [look, metal](ToyBrush& b) {
                           auto& c = b.canvas();
                           b.grip(160, 140, 86, 132, 52, look.grip);
                           b.block(300, 96, 210, 32, CornerRadii(4, 8, 8, 4), metal);
                           b.block(300, 124, 170, 18, CornerRadii(0, 6, 6, 0), weapon_drawing::dark(metal));
                           const Vec2 frame[] = {{150, 96}, {240, 86}, {320, 86}, {320, 160}, {250, 166}, {160, 150}};
                           b.polygon(frame, metal);
                           // The window the cylinder sits in.
                           c.fillRoundedRect(222, 84, 96, 76, 16, ink.withAlpha(0.85f));
                           c.fillRoundedRect(488, 82, 14, 16, CornerRadii(5, 5, 0, 0), ink);
                           c.fillCircle({510, 112}, 7, ink);
                           guardLoop(b, 250, 160, 62, 52);
                           // The lever is 24 long from the same pivot, so it covers this dot, 22
                           // out, while locked and bares it once turned by -80 degrees.
                           fireDot(b, switchPivot + Vec2(22, 0), 5.5f);
                           if (look.engraved) {
                               engraving(b, metal);
                               c.fillCircle({204, 214}, 11, pink);
                               c.strokeCircle({204, 214}, 11, ink, 3);
                               c.fillCircle({200, 210}, 3.5f, Color::white().withAlpha(0.8f));
                               b.sparkle({470, 70}, 18, Color::white());
                           } else {
                               b.screw({196, 212});
                           }
                       },
                       .area = {100, 64, 418, 214},
                       .pivot = {280, 160},
                       .order = 3});
    d.parts.push_back(weapon_parts::bladeTrigger({.pivot = {282, 162}, .length = 36, .color = greyDark,
                                                    .area = {264, 158, 34, 44}, .order = 4, .touch = {252, 156, 70, 62}}));
    // Begins open, ready for loading. Order 5 puts it over the frame's dark window, and its block
    // is 2 larger on each side (100 by 80 against 96 by 76), so the closed cylinder hides the
    // window fully.
    d.parts.push_back({.name = "magazine",
                       .draw = [look, metal](ToyBrush& b) {
                           b.block(300, 130, 80, 12, 6, weapon_drawing::dark(metal));  // the ejector rod
                           b.block(220, 82, 100, 80, 20, look.drum);
                       },
                       .area = {220, 82, 160, 80},
                       .pivot = {322, 158},
                       .order = 5,
                       .touch = Rect{216, 78, 108, 88},
                       .states = {hold("out", cylinderOut), move("Start", {}, cylinderOut, 0.22f),
                                  move("iddle", cylinderOut, {}, 0.2f)},
                       .defaultState = "out",
                       .mechanism = MagazineSwipe{}});
    // Draws nothing itself: it is a turning point on the axis. As a child of "magazine" it swings
    // out with it, and it carries the flutes as its own children.
    d.parts.push_back({.name = "cylinder", .parent = "magazine", .pivot = drumAxis, .order = 5,
                       .mechanism = Cylinder{}});
    // Every flute is drawn at the axis; only orbit sets them apart, at angles 0, 36, 72 and so on
    // up to 324.
    for (int i = 0; i < fluteCount; ++i)
        d.parts.push_back({.name = "flute" + std::to_string(i + 1),
                           .parent = "cylinder",
                           .draw = [look](ToyBrush& b) { flute(b, drumAxis, 84, 13, look.drum); },
                           .area = {drumAxis.x - 42, drumAxis.y - 7, 84, 14},
                           .pivot = drumAxis,
                           .order = 5,
                           .orbit = {fluteRadius, 360.0f * i / fluteCount}});
    // Start turns the hammer by -28 degrees in 0.04 and Stop brings it back in 0.12. It has
    // neither touch rectangle nor mechanism, unlike the pistols' slide of the same name.
    d.parts.push_back({.name = "recoil",
                       .draw = [metal](ToyBrush& b) {
                           const Vec2 hammer[] = {{150, 98}, {128, 70}, {144, 64}, {174, 92}, {176, 104}};
                           b.polygon(hammer, weapon_drawing::dark(metal));
                       },
                       .area = {128, 64, 50, 42},
                       .pivot = hammerPivot,
                       .order = 6,
                       .states = {move("Start", {}, {{}, -28}, 0.04f), move("Stop", {{}, -28}, {}, 0.12f)},
                       .defaultState = "Stop"});
    // These two states go with _buttonAnimated in the body above, as in the tactical pistol; the
    // latch shows a press by sliding 9 along the frame and back.
    d.parts.push_back({.name = "button",
                       .draw = [look](ToyBrush& b) {
                           b.block(186, 100, 28, 14, 6, look.latch);
                           b.slots(192, 103, 3, 6, 3, 8, look.latch);
                       },
                       .area = {186, 100, 28, 14},
                       .pivot = {200, 107},
                       .order = 7,
                       .touch = Rect{176, 84, 48, 34},
                       .states = {move("buttonOn", {}, {{9, 0}}, 0.06f), move("buttonOff", {{9, 0}}, {}, 0.08f)},
                       .defaultState = "buttonOff"});
    d.parts.push_back({.name = "rotate",
                       .draw = [look](ToyBrush& b) { lever(b, switchPivot, 24, 12, look.latch); },
                       .area = {174, 124, 38, 16},
                       .pivot = switchPivot,
                       .order = 8,
                       .touch = Rect{168, 118, 52, 36},
                       .states = {move("UnLock", {}, {{}, -80}, 0.08f), move("Lock", {{}, -80}, {}, 0.08f)},
                       .defaultState = "Lock",
                       .mechanism = SafetyLever{.tap = true}});
    // Order 12, with the rounds at 13, keeps the loader over the gun as it flies across. Its
    // states are left unset here and filled in at the end.
    d.parts.push_back({.name = "MetakLoad",
                       .draw = [](ToyBrush& b) {
                           b.disc(loaderAt, 36, greyDark);
                           b.disc(loaderAt, 10, orange);
                       },
                       .area = {loaderAt.x - 36, loaderAt.y - 36, 72, 72},
                       .pivot = loaderAt,
                       .order = 12,
                       .touch = Rect{loaderAt.x - 48, loaderAt.y - 44, 96, 88},
                       .sound = {snd::loaderIn}});
    // The track with the empty name moves the loader itself; the round tracks added in the loop
    // run alongside it. The state leads on to iddle, which starts at the cylinder and takes the
    // loader back to the bench.
    PartState toCylinder{"spriteOff", 0.3f, {{"", {{0, {}}, {0.3f, {loaderToCylinder}}}}}, "iddle", {}};
    for (int i = 0; i < 6; ++i) {
        // The -90 puts round1 at the top, (446, 230), and the rest follow clockwise. At 22 from
        // the centre, neighbours are 22 apart too, so circles of radius 10 don't touch, and their
        // outer edge at 32 stays inside the disc's 36.
        const float a = glm::radians(60.0f * i - 90);
        const Vec2 at = loaderAt + 22.0f * Vec2(std::cos(a), std::sin(a));
        // One string serves as part name, track target and magBullets entry, and the three have to
        // agree. The loop yields six, matching bulletFullNum.
        const std::string name = "round" + std::to_string(i + 1);
        d.parts.push_back({.name = name,
                           .parent = "MetakLoad",
                           .draw = [at](ToyBrush& b) {
                               b.canvas().fillCircle(at, 10, brass);
                               b.canvas().strokeCircle(at, 10, ink, 2.5f);
                               b.canvas().fillCircle(at, 4, Color::hex(0xc9912a));
                           },
                           .area = {at.x - 10, at.y - 10, 20, 20},
                           .pivot = at,
                           .order = 13});
        // The round keeps its pose until 0.22 and changes only in the last 0.08, when the loader
        // is close to the cylinder.
        toCylinder.tracks.push_back({name, {{0, {}}, {0.22f, {}}, {0.3f, {{}, 0, 0}}}, false, true});
        d.magBullets.push_back(name);
    }
    // The loader's states move its rounds too, so they are set once the rounds are listed.
    for (PartDef& part : d.parts)
        if (part.name == "MetakLoad")
            part.states = {still("rest"), std::move(toCylinder), move("iddle", {loaderToCylinder}, {}, 0.25f)};
    return d;
}

}  // namespace

WeaponDef revolverDef() {
    return revolver({.key = "revolver", .position = 1, .metal = steel, .drum = lerp(steel, palette::blue, 0.3f), .grip = wood,
                     .latch = palette::yellow, .engraved = false, .firstTake = 0});
}

WeaponDef goldenRevolverDef() {
    WeaponDef d = revolver({.key = "goldenRevolver", .position = 19, .metal = gold, .drum = Color::hex(0xe39b2a),
                            .grip = Color::hex(0xf6eee0),
                            .latch = palette::pink, .engraved = true, .firstTake = 4});
    d.artVersion = 3;  // with its accessories
    // The rail point is the middle of the barrel's top edge: (300 + 510) / 2 = 405, at y 96.
    accessory_parts::addScope(d, {.rail = {405, 96}, .length = 150, .tube = weapon_drawing::dark(gold)});
    // Sits at the barrel's mid-height, 96 + 32 / 2 = 112, in line with the swirls.
    accessory_parts::addHexagon(d, {.centre = {452, 112}, .radius = 9, .color = palette::pink});
    accessory_parts::addSpiral(d, gold);
    return d;
}

}  // namespace content
