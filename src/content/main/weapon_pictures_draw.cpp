/*
 * Paints the toy pictures for weapon kinds that have no definition to be drawn from, plus the
 * mini-games gamepad. drawWeaponPicture makes the frame, wraps it in a canvas and a ToyBrush, and
 * picks one painter by kind. Coordinates are fixed pixels with y growing downward, and the weapons
 * point right. Painters work back to front, so the order of calls decides which part hides the end
 * of another.
 */
#include "content/main/weapon_pictures_draw.h"

#include <cmath>

#include "content/kit/palette.h"
#include "content/main/weapon_drawing.h"
#include "runtime/core/log.h"

namespace content {
namespace {

using namespace rt;
using namespace palette;
using weapon_drawing::ToyBrush;
using weapon_drawing::dark;

const Color wood = Color::hex(0xb5703a);
const Color gold = Color::hex(0xf2b731);
const Color steel = Color::hex(0x9aa6b8);
const Color laser = Color::hex(0xff3b3b);

constexpr float floorY = 292;  // pixels: the shadow's centre line

// A flat dot without an outline, painted straight on the canvas. Call it after the barrel it sits
// on, or the barrel covers it.
void muzzle(ToyBrush& b, Vec2 at, float r) { b.canvas().fillCircle(at, r, ink); }

// The front edge at x1 is 56 high; the rear edge at x0 runs from top + 20 to bottom - 6, with the
// lower corner cut 24 pixels in. For 20, 160, 104, 200 the points are (20,124), (160,104),
// (160,160), (44,200), (20,194). Keep bottom well below top + 56, or the outline loses this shape.
void stock(ToyBrush& b, float x0, float x1, float top, float bottom, Color color) {
    const Vec2 p[] = {{x0, top + 20}, {x1, top}, {x1, top + 56}, {x0 + 24, bottom}, {x0, bottom - 6}};
    b.polygon(p, color);
}

// The magazine and grip start at y 160 while the grey receiver reaches y 162, so painting the
// receiver later hides the joints. The teal fore-end likewise covers the first 14 pixels of the
// steel barrel.
void assaultRifle(ToyBrush& b) {
    b.shadow(290, floorY, 250);
    stock(b, 20, 160, 104, 200, greyDark);
    const Vec2 mag[] = {{272, 160}, {316, 160}, {334, 248}, {292, 258}};
    b.polygon(mag, orange);
    b.grip(200, 160, 46, 84, 18, greyDark);
    b.block(330, 150, 156, 36, CornerRadii(6, 16, 16, 6), orange);
    muzzle(b, {484, 168}, 10);
    b.block(440, 112, 94, 20, CornerRadii(4, 6, 6, 4), steel);
    b.block(150, 98, 206, 64, 12, grey);
    b.block(330, 98, 124, 50, 12, teal);
    b.slots(346, 112, 5, 20, 10, 24, teal);
    b.block(188, 62, 128, 24, CornerRadii(10, 10, 0, 0), greyDark);
    b.block(468, 84, 14, 30, 4, greyDark);
    muzzle(b, {534, 122}, 6);
}

// The rear stub, grip, barrel and guard go first and tuck under the pink body, which spans x 150
// to 406 and y 88 to 178. Only the yellow sight, the slots and the screw belong on top of it.
void compactGun(ToyBrush& b) {
    b.shadow(290, floorY, 180);
    b.block(96, 116, 70, 30, CornerRadii(8, 0, 0, 8), greyDark);
    b.grip(262, 170, 58, 116, 8, greyDark);
    b.block(394, 112, 80, 32, CornerRadii(4, 10, 10, 4), steel);
    b.guard(200, 170, 60, 46);
    b.block(150, 88, 256, 90, 22, pink);
    b.slots(172, 104, 4, 22, 12, 30, pink);
    b.block(330, 70, 40, 22, CornerRadii(8, 8, 0, 0), yellow);
    muzzle(b, {474, 128}, 8);
    b.screw({380, 150});
}

void energyBlaster(ToyBrush& b) {
    auto& c = b.canvas();
    b.shadow(280, floorY, 200);
    b.grip(200, 170, 62, 104, 24, blueDark);
    b.guard(266, 174, 58, 44);
    // Painted before the cone and the nozzle disc so the light seems to come from behind them; it
    // fades to nothing 70 pixels out.
    c.fillCircle({470, 132}, 70, Paint::radial({470, 132}, 70, yellow.withAlpha(0.85f), yellow.withAlpha(0)));
    const Vec2 cone[] = {{380, 104}, {450, 86}, {450, 178}, {380, 160}};
    b.polygon(cone, teal);
    VectorPath body;
    body.addRoundedRect(120, 84, 280, 96, 48);
    // The two numbers are the path's own top and bottom, 84 and 84 + 96 = 180. Change them
    // together with the path.
    b.shape(body, 84, 180, blue);
    c.fillRoundedRect(150, 92, 200, 14, 7, Color::white().withAlpha(0.35f));
    for (int i = 0; i < 3; ++i) {
        const float x = 300.0f + i * 26;
        c.fillRoundedRect(x, 86, 12, 92, 6, yellow);
        c.strokeRoundedRect(x, 86, 12, 92, 6, ink, 3);
    }
    const Vec2 fin[] = {{170, 86}, {214, 42}, {250, 42}, {240, 86}};
    b.polygon(fin, pink);
    b.disc({456, 132}, 20, yellow);
    b.disc({196, 132}, 22, pink);
}

// One painter for two kinds: twin gives two stacked barrels, closed and level; otherwise a single
// barrel hangs open with a shell beside it.
void breakOpen(ToyBrush& b, bool twin) {
    auto& c = b.canvas();
    b.shadow(290, floorY, 250);
    stock(b, 20, 190, 108, 220, wood);
    b.guard(200, 170, 56, 44);
    b.block(176, 104, 96, 68, CornerRadii(8, 20, 20, 12), grey);
    c.save();
    // Turns the barrel group about the hinge at (266,120), so its coordinates can be written as if
    // it were level. At 14 degrees the muzzle, 270 pixels away, moves about 65 pixels vertically.
    // The screw is inside the group and turns too.
    c.rotateDegrees(twin ? 0.0f : 14.0f, {266, 120});
    if (twin) {
        b.block(262, 96, 276, 28, CornerRadii(4, 8, 8, 4), steel);
        b.block(262, 124, 276, 28, CornerRadii(4, 8, 8, 4), steel);
        b.block(300, 150, 120, 24, 10, wood);
        muzzle(b, {536, 110}, 7);
        muzzle(b, {536, 138}, 7);
    } else {
        b.block(262, 100, 276, 34, CornerRadii(4, 8, 8, 4), steel);
        b.block(300, 132, 130, 26, 10, wood);
        muzzle(b, {536, 117}, 9);
    }
    b.screw({276, 132}, 7);
    c.restore();
    // Painted after the restore so the shell stays upright. Its gold base starts at y 96, over the
    // last 8 pixels of the pink case.
    if (!twin) {
        // A shell waiting at the open breech.
        b.block(254, 60, 22, 44, CornerRadii(10, 10, 2, 2), pink);
        b.block(250, 96, 30, 12, 3, gold);
    }
}

void fourShot(ToyBrush& b) {
    auto& c = b.canvas();
    b.shadow(270, floorY, 200);
    b.grip(130, 140, 78, 120, 40, wood);
    b.guard(210, 150, 56, 48);
    b.block(120, 88, 130, 64, 14, yellow);
    b.block(240, 84, 190, 36, CornerRadii(4, 10, 10, 4), steel);
    b.block(240, 118, 190, 36, CornerRadii(4, 10, 10, 4), steel);
    muzzle(b, {430, 102}, 8);
    muzzle(b, {430, 136}, 8);
    // The quick loader: four rounds on a disc, ready beside the gun.
    const Vec2 centre{450, 226};
    b.disc(centre, 44, orange);
    for (int i = 0; i < 4; ++i) {
        // Starts at 45 degrees and steps by 90, giving a square of rounds; the first lands near
        // (465.6, 241.6). At distance 22 with radius 11 they stay inside the 44 pixel disc and
        // clear of the hub of radius 9.
        const float a = 0.785f + 1.5708f * i;
        const Vec2 p = centre + 22.0f * Vec2(std::cos(a), std::sin(a));
        c.fillCircle(p, 11, gold);
        c.strokeCircle(p, 11, ink, 3);
    }
    b.disc(centre, 9, greyDark);
}

void drumGun(ToyBrush& b) {
    b.shadow(290, floorY, 250);
    stock(b, 20, 160, 104, 206, wood);
    b.grip(180, 150, 48, 90, 22, wood);
    b.block(350, 146, 38, 80, 14, wood);
    b.block(150, 92, 210, 60, 12, greyDark);
    b.block(350, 102, 186, 26, CornerRadii(4, 8, 8, 4), steel);
    b.slots(366, 104, 8, 18, 6, 22, steel);
    // The drum's top is at y 134 and the receiver's bottom at 152, so the drum must follow the
    // receiver to sit in front of it.
    b.disc({282, 196}, 62, green);
    b.disc({282, 196}, 18, greenDark);
    b.screw({282, 150});
    muzzle(b, {534, 115}, 7);
}

void bow(ToyBrush& b) {
    auto& c = b.canvas();
    b.shadow(290, floorY, 220);
    b.line({186, 28}, {186, 292}, 3, ink);
    VectorPath limb;
    // Two curves mirrored about y 160. They meet at a kink at (300,160), which the orange grip
    // painted later hides. The ink stroke of 22 under the wood stroke of 12 leaves a 5 pixel
    // outline, and both cover the ends of the string.
    limb.moveTo({180, 24}).quadTo({330, 80}, {300, 160}).quadTo({330, 240}, {180, 296});
    c.stroke(limb, ink, StrokeStyle{22, LineCap::Round, LineJoin::Round});
    c.stroke(limb, wood, StrokeStyle{12, LineCap::Round, LineJoin::Round});
    b.block(286, 126, 34, 68, 10, orange);
    b.block(120, 152, 370, 14, 7, yellow);
    const Vec2 head[] = {{486, 138}, {534, 159}, {486, 180}};
    b.polygon(head, steel);
    const Vec2 fletch1[] = {{120, 152}, {150, 152}, {118, 122}, {96, 122}};
    const Vec2 fletch2[] = {{120, 166}, {150, 166}, {118, 196}, {96, 196}};
    b.polygon(fletch1, pink);
    b.polygon(fletch2, pink);
}

void heavyRifle(ToyBrush& b) {
    b.shadow(290, floorY, 260);
    stock(b, 20, 150, 96, 214, greyDark);
    b.block(240, 160, 66, 100, CornerRadii(4, 4, 12, 12), yellow);
    b.grip(170, 166, 54, 96, 22, greyDark);
    b.block(140, 86, 260, 80, 16, grey);
    b.slots(160, 104, 4, 24, 12, 40, grey);
    b.block(396, 104, 140, 30, CornerRadii(4, 10, 10, 4), steel);
    b.block(300, 40, 210, 46, 22, orange);
    b.block(486, 34, 52, 58, CornerRadii(10, 26, 26, 10), pink);
    // The two mounts fill the 18 pixels between the orange tube's bottom at y 86 and the barrel's
    // top at y 104.
    b.block(350, 86, 16, 18, 2, greyDark);
    b.block(460, 86, 16, 18, 2, greyDark);
    muzzle(b, {534, 119}, 9);
}

void plasmaCannon(ToyBrush& b) {
    auto& c = b.canvas();
    b.shadow(290, floorY, 250);
    c.fillCircle({502, 140}, 56, Paint::radial({502, 140}, 56, pink.withAlpha(0.8f), pink.withAlpha(0)));
    b.grip(210, 190, 56, 92, 20, greyDark);
    b.block(60, 100, 110, 90, 30, yellow);
    b.block(150, 88, 360, 104, 46, greyDark);
    for (int i = 0; i < 5; ++i) {
        // The bands start at x 250, 294, 338, 382 and 426. Each is 120 high against the body's
        // 104, so it stands out 8 pixels above and below.
        const float x = 250.0f + i * 44;
        c.fillRoundedRect(x, 80, 20, 120, 10, pink);
        c.fillRoundedRect(x + 4, 86, 6, 108, 3, Color::white().withAlpha(0.45f));
        c.strokeRoundedRect(x, 80, 20, 120, 10, ink, 3.5f);
    }
    b.disc({510, 140}, 32, pink);
    b.disc({510, 140}, 14, Color::white());
    b.disc({116, 146}, 18, green);
}

void drumShotgun(ToyBrush& b) {
    auto& c = b.canvas();
    b.shadow(290, floorY, 250);
    b.block(20, 100, 140, 80, CornerRadii(16, 6, 6, 30), greyDark);
    b.grip(196, 160, 50, 92, 20, greyDark);
    b.block(140, 78, 300, 96, 18, orange);
    b.block(190, 50, 180, 30, CornerRadii(12, 12, 0, 0), greyDark);
    b.block(420, 96, 120, 50, CornerRadii(6, 14, 14, 6), steel);
    // Four holes at x 440, 464, 488 and 512, on the barrel's centre line: 96 + 50 / 2 = 121.
    for (int i = 0; i < 4; ++i) c.fillCircle({440.0f + i * 24, 121}, 6, ink);
    b.disc({330, 196}, 56, teal);
    c.fillRing({330, 196}, 26, 34, tealDark);
    b.disc({330, 196}, 12, yellow);
}

void crossbow(ToyBrush& b) {
    auto& c = b.canvas();
    b.shadow(290, floorY, 240);
    stock(b, 20, 170, 128, 220, wood);
    b.grip(190, 170, 50, 86, 20, wood);
    b.block(160, 132, 330, 40, 14, wood);
    VectorPath prod;
    prod.moveTo({452, 30}).quadTo({500, 152}, {452, 290});
    // The string is drawn pulled back, from both tips to (330,152). The bow's strokes then cover
    // its outer ends, and the steel block painted last covers the point where the halves meet.
    c.drawLine({452, 30}, {330, 152}, ink, 3);
    c.drawLine({452, 290}, {330, 152}, ink, 3);
    c.stroke(prod, ink, StrokeStyle{20, LineCap::Round, LineJoin::Round});
    c.stroke(prod, greyDark, StrokeStyle{10, LineCap::Round, LineJoin::Round});
    b.block(200, 116, 300, 14, 7, yellow);
    const Vec2 head[] = {{498, 108}, {540, 123}, {498, 138}};
    b.polygon(head, laser);
    b.block(330, 140, 30, 30, 8, steel);
}

void miniGames(ToyBrush& b) {
    auto& c = b.canvas();
    b.shadow(280, floorY, 200);
    VectorPath pad;
    // The outline is symmetric about x 280: each x on the right has a partner on the left that
    // sums to 560, such as 410 and 150. Move points in pairs to keep it so.
    pad.moveTo({150, 90}).lineTo({410, 90}).quadTo({470, 90}, {486, 170}).lineTo({496, 230});
    pad.quadTo({500, 270}, {460, 270}).quadTo({430, 270}, {400, 230}).lineTo({160, 230});
    pad.quadTo({130, 270}, {100, 270}).quadTo({60, 270}, {64, 230}).lineTo({74, 170});
    pad.quadTo({90, 90}, {150, 90}).close();
    b.shape(pad, 90, 270, blue);
    c.fillRoundedRect(150, 100, 260, 16, 8, Color::white().withAlpha(0.3f));
    c.fillRoundedRect(138, 122, 24, 72, 6, ink);
    c.fillRoundedRect(114, 146, 72, 24, 6, ink);
    const Vec2 buttons[] = {{400, 130}, {432, 158}, {368, 158}, {400, 186}};
    const Color colours[] = {yellow, pink, green, orange};
    // Buttons and colours are paired by index, so both arrays need four entries. The buttons sit
    // around (400,158), level with the cross on the left, whose bars both centre on (150,158).
    for (int i = 0; i < 4; ++i) {
        c.fillCircle(buttons[i], 14, colours[i]);
        c.strokeCircle(buttons[i], 14, ink, 3);
    }
    c.fillRoundedRect(246, 150, 28, 12, 6, ink);
    c.fillRoundedRect(290, 150, 28, 12, 6, ink);
    b.sparkle({120, 50}, 18, yellow);
    b.sparkle({470, 46}, 22, yellow);
    b.sparkle({290, 40}, 12, Color::white());
}

}  // namespace

Image drawWeaponPicture(WeaponKind kind) {
    Image image(weapon_drawing::width, weapon_drawing::height);
    VectorCanvas canvas(image);
    ToyBrush b(canvas);
    using K = WeaponKind;
    // Each kind is listed and there is no default, so a compiler with switch warnings on can point
    // out a new kind that has no case.
    switch (kind) {
        case K::AssaultRifleLauncher: assaultRifle(b); break;
        case K::CompactGun: compactGun(b); break;
        case K::EnergyBlaster: energyBlaster(b); break;
        case K::BreakOpenSingle: breakOpen(b, false); break;
        case K::FourShotQuickLoader: fourShot(b); break;
        case K::DrumGun: drumGun(b); break;
        case K::Bow: bow(b); break;
        case K::HeavyRifleLauncher: heavyRifle(b); break;
        case K::PlasmaCannon: plasmaCannon(b); break;
        case K::TwinBarrel: breakOpen(b, true); break;
        case K::DrumShotgun: drumShotgun(b); break;
        case K::Crossbow: crossbow(b); break;
        case K::MiniGames: miniGames(b); break;
        // These are drawn from their weapon definitions, as the stage builds them.
        case K::Pistol:
        case K::Revolver:
        case K::PumpShotgun:
        case K::MagicWand:
        case K::BubbleBottle:
        case K::PistolLampLaser:
        case K::ClearPistol:
        case K::ScopedRifle:
        case K::MachinePistol:
        case K::DecoratedRevolver:
            // Reached when the caller found no definition for such a kind. The menu then still
            // gets a picture of the right size, but with nothing painted on it.
            logWarning("weapon picture: kind ", static_cast<int>(kind), " is drawn from its definition");
            break;
    }
    return image;
}

}  // namespace content
