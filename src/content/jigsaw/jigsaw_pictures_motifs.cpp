/*
 * Draws reusable picture elements in a coordinate system where y grows downwards, so heights are
 * subtracted from a foot or ground position. The sky is computed pixel by pixel into an image,
 * while the other motifs issue vector canvas calls from back to front, so later shapes hide the
 * seams and loose ends of earlier ones. The motifs share no state and can be called in whatever
 * order the layers of a picture require. Seeded motifs build a local Rng and draw from it as they
 * go, so adding or moving a random draw changes the values that later draws receive.
 */
#include "content/jigsaw/jigsaw_pictures_motifs.h"

#include <algorithm>
#include <cmath>

namespace content::jigsaw_pictures::motifs {
namespace {

using namespace kit;
using rt::Color;
using rt::Paint;
using rt::Vec2;

// The weight is not clamped, so a t outside 0..1 extrapolates beyond a and b.
constexpr float lerpf(float a, float b, float t) { return a + (b - a) * t; }

// Outlines a union of shapes as one silhouette: the stroke goes down first and the fill then
// covers its inner half, so the overlaps between the parts show no lines.
void silhouette(rt::VectorCanvas& c, const rt::VectorPath& path, const rt::Paint& fill, Color outline,
                float outlineWidth) {
    // The stroke is centred on the path, so its width is doubled to leave outlineWidth visible
    // outside the fill. A flower of radius 100 passes 7, strokes 14 and shows 7. A width of zero
    // or less leaves just the fill.
    if (outlineWidth > 0) {
        rt::StrokeStyle style;
        style.width = outlineWidth * 2;
        style.join = rt::LineJoin::Round;
        c.stroke(path, outline, style);
    }
    c.fill(path, fill);
}

}  // namespace

// A sky that darkens upwards, warms around the sun and carries faint streaks of haze, so two
// patches of it never look alike.
void sky(rt::Image& image, float horizon, Color top, Color low, Vec2 sun, Color glow, float glowRadius,
         uint32_t seed) {
    // Precomputed for the glow falloff below; glowRadius must not be zero.
    const float invR2 = 1.0f / (glowRadius * glowRadius);
    // The rows run 4 units past the horizon, where clamp01 holds the gradient at its end colour.
    shadeRows(image, 0, horizon + 4, [&](float u, float v) {
        // An exponent below 1 brings the low colour in sooner: halfway down, 0.5 becomes about
        // 0.56.
        const float t = std::pow(clamp01(v / horizon), 0.85f);
        Color c = rt::lerp(top, low, t);
        const float dx = u - sun.x, dy = v - sun.y;
        // The glow weight is 1 at the sun, 0.5 at a distance of glowRadius and 0.2 at twice that,
        // so it fades without a visible edge.
        const float g = 1.0f / (1.0f + (dx * dx + dy * dy) * invR2);
        // Scaling by 0.85 keeps some of the sky gradient even at the centre of the sun.
        c = rt::lerp(c, glow, g * 0.85f);
        // The noise changes 7.5 times faster down the picture than across it (0.03 against 0.004),
        // which stretches it into horizontal streaks.
        const float haze = valueNoise(u * 0.004f, v * 0.03f, seed) - 0.5f;
        return shade(c, haze * 0.12f);
    });
}

// Each ray covers half of its angular step: with 12 rays the step is 30 degrees, a ray is 15
// degrees wide at its base and the gap is 15. Long and short rays alternate, so an even count is
// needed for the pattern to close; with an odd count the first and last rays are both long. A
// count of zero skips the loop and leaves the bare disc.
void sunWithRays(rt::VectorCanvas& c, Vec2 centre, float radius, Color core, Color rays, int count) {
    for (int i = 0; i < count; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(count);
        const float b = a + pi / static_cast<float>(count) * 0.5f;
        const float e = a - pi / static_cast<float>(count) * 0.5f;
        const float len = radius * (i % 2 == 0 ? 1.75f : 1.45f);
        const Vec2 tri[] = {centre + radius * 1.1f * Vec2(std::cos(e), std::sin(e)),
                            centre + len * Vec2(std::cos(a), std::sin(a)),
                            centre + radius * 1.1f * Vec2(std::cos(b), std::sin(b))};
        c.fillPolygon(tri, rays);
    }
    // This paler disc is slightly larger than the next one, which leaves a rim of 0.08 radius
    // showing.
    c.fillCircle(centre, radius * 1.08f, shade(core, 0.35f));
    // The gradient centre is shifted up and left, so the highlight sits off-centre.
    c.fillCircle(centre, radius, Paint::radial(centre - Vec2(radius * 0.3f), radius * 1.3f, shade(core, 0.5f), core));
}

// A snow-capped peak of two flat-shaded faces: the side towards the light is paler.
void peak(rt::VectorCanvas& c, Vec2 top, float halfWidth, float baseY, Color lit, Color dark, float snowLine,
          uint32_t seed) {
    // The right foot lands 0.8 to 1.2 half widths out and the ridge foot between -0.1 and 0.25, so
    // the ridge always meets the base between the two feet and neither face turns inside out.
    Rng rng(seed);
    const Vec2 left = {top.x - halfWidth, baseY}, right = {top.x + halfWidth * rng.range(0.8f, 1.2f), baseY};
    const Vec2 split = {top.x + halfWidth * rng.range(-0.1f, 0.25f), baseY};
    const Vec2 litFace[] = {left, top, split};
    const Vec2 darkFace[] = {split, top, right};
    c.fillPolygon(litFace, Paint::linear(top, split, shade(lit, 0.1f), shade(lit, -0.15f)));
    c.fillPolygon(darkFace, Paint::linear(top, split, dark, shade(dark, -0.2f)));
    if (snowLine > 0) {
        // Walks from the summit towards a foot: k = 0 is the summit and k = 1 the foot.
        auto along = [&](Vec2 to, float k) { return top + (to - top) * k; };
        // The lower edge zigzags around the ridge. With snowLine 0.4 the snow ends at 0.4 on both
        // slopes, hangs down to 0.44 on the ridge and is notched at 0.3 and 0.32 beside it.
        const Vec2 cap[] = {top,
                            along(right, snowLine),
                            along(split, snowLine * 0.75f) + Vec2(halfWidth * 0.08f, 0),
                            along(split, snowLine * 1.1f),
                            along(split, snowLine * 0.8f) - Vec2(halfWidth * 0.1f, 0),
                            along(left, snowLine)};
        c.fillPolygon(cap, Color::hex(0xf6f2ff));
        // The first three points repeat those of the cap, so the shaded part shares its edge on
        // the dark side; change both together.
        const Vec2 capShade[] = {top, along(right, snowLine), along(split, snowLine * 0.75f) + Vec2(halfWidth * 0.08f, 0),
                                 along(split, snowLine * 0.4f)};
        c.fillPolygon(capShade, Color::hex(0xc9c4e8));
    }
    // The outline is left open along the base, so no line is drawn where the mountain meets the
    // ground.
    const Vec2 outline[] = {left, top, right};
    c.strokePolyline(outline, shade(dark, -0.45f), {2.5f, rt::LineCap::Round, rt::LineJoin::Round});
}

void palmTree(rt::VectorCanvas& c, Vec2 foot, float height, float lean, uint32_t seed) {
    Rng rng(seed);
    const Color bark = Color::hex(0xa5703f), ink = Color::hex(0x3d2a1a);
    const Vec2 top = foot + Vec2(lean * height, -height);
    const Vec2 bend = foot + Vec2(lean * height * 0.2f, -height * 0.55f);
    // The trunk in rings, thinner towards the crown.
    for (int i = 0; i < 10; ++i) {
        const float t = static_cast<float>(i) / 10, t2 = static_cast<float>(i + 1) / 10;
        auto at = [&](float k) { return (1 - k) * (1 - k) * foot + 2 * (1 - k) * k * bend + k * k * top; };
        const Vec2 a = at(t), b = at(t2);
        // The half width shrinks from 0.06 to 0.035 of the height. Each ring ends with the width
        // the next one starts with, so the sides join without steps.
        const float w0 = height * (0.06f - 0.025f * t), w1 = height * (0.06f - 0.025f * t2);
        const Vec2 ring[] = {a + Vec2(-w0, 0), b + Vec2(-w1, 0), b + Vec2(w1, 0), a + Vec2(w0, 0)};
        fillOutlined(c, ring, shade(bark, i % 2 ? -0.08f : 0.08f), ink, height * 0.008f);
    }
    const int fronds = 7;
    for (int i = 0; i < fronds; ++i) {
        // Angles between pi and 2 pi point upwards here. The seven fronds fan from 189 to 351
        // degrees in steps of 27, each jittered by up to about 6. Dividing by fronds - 1 puts one
        // on both ends of the fan, so fronds must stay above 1.
        const float a = pi * (1.05f + 0.9f * static_cast<float>(i) / (fronds - 1)) + rng.range(-0.1f, 0.1f);
        const float len = height * rng.range(0.45f, 0.6f);
        const Vec2 dir = {std::cos(a), std::sin(a)};
        // The tip is dropped by 0.35 of the length while the middle is lifted slightly, which
        // makes the frond arch and droop.
        const Vec2 tip = top + dir * len + Vec2(0, len * 0.35f);
        const Vec2 mid = top + dir * len * 0.5f - Vec2(0, len * 0.08f);
        const Vec2 normal = glm::normalize(Vec2(-(tip - top).y, (tip - top).x));
        rt::VectorPath leaf;
        // The blade runs out along one side and back along the other. The unequal offsets, 0.18
        // and 0.1 of the length, make one side fuller.
        leaf.moveTo(top).quadTo(mid + normal * len * 0.18f, tip).quadTo(mid - normal * len * 0.1f, top).close();
        const Color green = hsv(110 + rng.range(-12.0f, 12.0f), 0.65f, rng.range(0.55f, 0.75f));
        c.fill(leaf, green);
        c.stroke(leaf, shade(green, -0.55f), {height * 0.008f, rt::LineCap::Round, rt::LineJoin::Round});
        rt::VectorPath vein;
        vein.moveTo(top).quadTo(mid, tip);
        c.stroke(vein, shade(green, -0.35f), {height * 0.006f});
    }
    // Drawn last so that these three discs cover the point where the fronds meet.
    for (int i = 0; i < 3; ++i) {
        c.fillCircle(top + Vec2(-height * 0.03f + height * 0.03f * static_cast<float>(i), height * 0.03f),
                     height * 0.028f, Color::hex(0x6b4a2a));
    }
}

void cloud(rt::VectorCanvas& c, Vec2 centre, float width, Color colour, uint32_t seed) {
    Rng rng(seed);
    rt::VectorPath body;
    const float h = width * 0.22f;
    body.addRoundedRect(centre.x - width * 0.5f, centre.y - h * 0.5f, width, h, h * 0.5f);
    const int bumps = rng.range(3, 6);
    for (int i = 0; i < bumps; ++i) {
        // Bumps sit at the middle of equal cells: four of them give 0.125, 0.375, 0.625 and 0.875.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(bumps);
        // The last factor favours the middle, 1.075 at t = 0.375 against 0.825 at t = 0.125, so
        // the cloud tapers to its ends.
        const float r = width * rng.range(0.14f, 0.24f) * (1.2f - std::fabs(t - 0.5f));
        body.addCircle({centre.x + (t - 0.5f) * width * 0.72f, centre.y - h * 0.2f - r * 0.35f}, r);
    }
    // The shadow is the same path shifted down and drawn first; the restore must come before the
    // body is filled, or the two would coincide.
    c.save();
    c.translate(0, width * 0.05f);
    c.fill(body, shade(colour, -0.12f));
    c.restore();
    c.fill(body, colour);
    c.fillEllipse({centre.x - width * 0.12f, centre.y - h * 0.55f}, {width * 0.14f, h * 0.3f}, shade(colour, 0.5f));
}

void flower(rt::VectorCanvas& c, Vec2 centre, float radius, int petals, Color petal, Color middle,
            float turnDegrees) {
    rt::VectorPath path;
    for (int i = 0; i < petals; ++i) {
        // Subtracting 90 degrees makes the first petal point straight up when turnDegrees is 0.
        const float a = (turnDegrees - 90) * pi / 180 + 2 * pi * static_cast<float>(i) / static_cast<float>(petals);
        // The offset and the petal radius add up to exactly radius (0.55 + 0.45), so the flower
        // fills its nominal size and just the outline goes beyond it.
        path.addCircle(centre + radius * 0.55f * Vec2(std::cos(a), std::sin(a)), radius * 0.45f);
    }
    silhouette(c, path, petal, shade(petal, -0.45f), radius * 0.07f);
    c.fillCircle(centre, radius * 0.33f, middle);
    c.fillCircle(centre - Vec2(radius * 0.1f), radius * 0.12f, shade(middle, 0.5f));
}

void roundTree(rt::VectorCanvas& c, Vec2 foot, float height, Color leaves, uint32_t seed) {
    Rng rng(seed);
    const Color trunk = Color::hex(0x7a4a2a);
    const Color ink = shade(leaves, -0.6f);
    const float tw = height * 0.1f;
    // The trunk ends at 0.55 of the height, inside the main crown circle that spans 0.32 to 0.92,
    // so its top edge is hidden.
    const Vec2 trunkShape[] = {{foot.x - tw * 0.6f, foot.y}, {foot.x - tw * 0.4f, foot.y - height * 0.55f},
                               {foot.x + tw * 0.4f, foot.y - height * 0.55f}, {foot.x + tw * 0.6f, foot.y}};
    fillOutlined(c, trunkShape, trunk, shade(trunk, -0.5f), height * 0.015f);
    const Vec2 crown = {foot.x, foot.y - height * 0.62f};
    const float r = height * 0.3f;
    rt::VectorPath path;
    path.addCircle(crown, r);
    const int blobs = rng.range(3, 6);
    for (int i = 0; i < blobs; ++i) {
        // The jitter is at most 0.6 of a step, so the blobs keep their order around the crown and
        // cannot land on the same angle.
        const float a = 2 * pi * (static_cast<float>(i) + rng.range(0.0f, 0.6f)) / static_cast<float>(blobs);
        // Flattening the ring to 0.8 limits the upward reach to 0.44 + 0.7 = 1.14 crown radii,
        // which keeps the fill just under the full height at about 0.96.
        path.addCircle(crown + r * 0.55f * Vec2(std::cos(a), std::sin(a) * 0.8f), r * rng.range(0.5f, 0.7f));
    }
    silhouette(c, path, leaves, ink, height * 0.012f);
    // Light from the upper left.
    c.fillCircle(crown + Vec2(-r * 0.3f, -r * 0.3f), r * 0.45f, shade(leaves, 0.18f));
    c.fillCircle(crown + Vec2(-r * 0.4f, -r * 0.45f), r * 0.18f, shade(leaves, 0.4f));
}

void pineTree(rt::VectorCanvas& c, Vec2 foot, float height, Color needles, bool snow) {
    const Color trunk = Color::hex(0x6b4226);
    c.fillRect(foot.x - height * 0.04f, foot.y - height * 0.18f, height * 0.08f, height * 0.18f, trunk);
    const Color ink = shade(needles, -0.55f);
    // Layers go from bottom to top, each hiding the tip of the one below: they span 0.12 to 0.58,
    // 0.36 to 0.82 and 0.60 to 1.06 of the height. The tree therefore stands slightly taller than
    // height.
    for (int layer = 0; layer < 3; ++layer) {
        const float bottom = foot.y - height * (0.12f + 0.24f * static_cast<float>(layer));
        const float top = bottom - height * 0.46f;
        const float half = height * (0.32f - 0.07f * static_cast<float>(layer));
        const Color fill = shade(needles, 0.08f * static_cast<float>(layer));
        const Vec2 tri[] = {{foot.x - half, bottom}, {foot.x, top}, {foot.x + half, bottom}};
        fillOutlined(c, tri, rt::Paint::linear({foot.x - half, top}, {foot.x + half, bottom}, shade(fill, 0.15f),
                                              shade(fill, -0.2f)),
                     ink, height * 0.012f);
        if (snow) {
            const float k = 0.42f;
            const float y = top + (bottom - top) * k;
            // The triangle's half width grows linearly from its tip, so scaling by the same k as
            // the height puts the cap's outer corners exactly on the slopes.
            const float w = half * k;
            const Vec2 cap[] = {{foot.x, top},           {foot.x + w, y},          {foot.x + w * 0.5f, y - height * 0.03f},
                                {foot.x, y + height * 0.02f}, {foot.x - w * 0.5f, y - height * 0.03f}, {foot.x - w, y}};
            c.fillPolygon(cap, Color::hex(0xf4f8ff));
        }
    }
}

void house(rt::VectorCanvas& c, float x, float groundY, float width, float height, Color walls, Color roof, bool lit,
           uint32_t seed) {
    Rng rng(seed);
    const Color ink = Color::hex(0x2a2230);
    const float line = width * 0.025f;
    const float wallTop = groundY - height * 0.6f;
    // The chimney goes behind the roof.
    c.fillRect(x + width * 0.68f, wallTop - height * 0.38f, width * 0.12f, height * 0.3f, shade(roof, -0.25f));
    const Vec2 wall[] = {{x, groundY}, {x, wallTop}, {x + width, wallTop}, {x + width, groundY}};
    fillOutlined(c, wall, rt::Paint::linear({x, wallTop}, {x + width, groundY}, walls, shade(walls, -0.18f)), ink,
                 line);
    const Vec2 roofShape[] = {{x - width * 0.08f, wallTop}, {x + width * 0.5f, groundY - height},
                              {x + width * 1.08f, wallTop}};
    fillOutlined(c, roofShape, roof, ink, line);
    // A stripe of tiles along the eaves.
    c.drawLine({x - width * 0.02f, wallTop - height * 0.04f}, {x + width * 1.02f, wallTop - height * 0.04f},
               shade(roof, -0.2f), line * 0.8f);
    const Color glass = lit ? Color::hex(0xffd75e) : Color::hex(0xa9d8ff);
    const float doorW = width * 0.22f, doorH = height * 0.34f;
    // The door's left edge falls at 0.15 to 0.6 of the width, so with its own 0.22 it stays within
    // the walls.
    const float doorX = x + width * rng.range(0.15f, 0.6f);
    c.fillRoundedRect(doorX, groundY - doorH, doorW, doorH, rt::CornerRadii(doorW * 0.5f, doorW * 0.5f, 0, 0),
                      shade(roof, -0.3f));
    c.fillCircle({doorX + doorW * 0.75f, groundY - doorH * 0.45f}, width * 0.015f, Color::hex(0xffe08a));
    const float winS = width * 0.18f;
    for (float wx : {x + width * 0.1f, x + width * 0.72f}) {
        // Skips a window that would touch the door or its margin of 0.02 widths. The left one goes
        // when the door starts before 0.3 of the width and the right one when it starts after
        // 0.48, so at least one window always remains.
        if (wx + winS > doorX - width * 0.02f && wx < doorX + doorW + width * 0.02f) continue;
        const float wy = wallTop + height * 0.12f;
        c.fillRect(wx, wy, winS, winS, glass);
        c.strokeRect(wx, wy, winS, winS, ink, line * 0.7f);
        // Butt caps stop the glazing bars at the frame instead of letting them poke past it.
        c.drawLine({wx + winS * 0.5f, wy}, {wx + winS * 0.5f, wy + winS}, ink, line * 0.5f, rt::LineCap::Butt);
        c.drawLine({wx, wy + winS * 0.5f}, {wx + winS, wy + winS * 0.5f}, ink, line * 0.5f, rt::LineCap::Butt);
    }
    // A round attic window in the gable.
    c.fillCircle({x + width * 0.5f, wallTop - height * 0.16f}, width * 0.07f, glass);
    c.strokeCircle({x + width * 0.5f, wallTop - height * 0.16f}, width * 0.07f, ink, line * 0.6f);
}

// The fish is built facing right around the origin and mirrored by the canvas transform, so the
// shape code needs no left-hand case and the random draws do not depend on the direction.
void fish(rt::VectorCanvas& c, Vec2 centre, float length, Color body, Color fins, bool facingLeft, uint32_t seed) {
    Rng rng(seed);
    c.save();
    c.translate(centre);
    if (facingLeft) c.scale(Vec2(-1, 1));
    const float hx = length * 0.36f, hy = length * rng.range(0.16f, 0.24f);
    const Color ink = shade(body, -0.6f);
    const float line = length * 0.025f;
    // The tail's root lies inside the body ellipse, which is painted later and hides the joint;
    // the fin is tucked in the same way.
    const Vec2 tail[] = {{-hx * 0.8f, 0}, {-hx - length * 0.22f, -hy * 0.9f}, {-hx - length * 0.16f, 0},
                         {-hx - length * 0.22f, hy * 0.9f}};
    fillOutlined(c, tail, fins, ink, line);
    const Vec2 fin[] = {{-hx * 0.3f, -hy * 0.8f}, {hx * 0.05f, -hy * 1.45f}, {hx * 0.35f, -hy * 0.85f}};
    fillOutlined(c, fin, fins, ink, line);
    // Stroked at double width before the fill, as in silhouette, so the visible outline is one
    // line wide.
    c.strokeEllipse({0, 0}, {hx, hy}, ink, line * 2);
    c.fillEllipse({0, 0}, {hx, hy}, rt::Paint::linear({0, -hy}, {0, hy}, shade(body, 0.25f), shade(body, -0.2f)));
    const int stripes = rng.range(1, 4);
    for (int i = 0; i < stripes; ++i) {
        const float dx = hx * (-0.5f + 0.4f * static_cast<float>(i));
        const float k = dx / hx;
        // The ellipse equation gives the body's half height at this stripe, and 0.92 keeps the
        // stripe off the outline. The first stripe, at k = -0.5, gets about 0.8 of hy. The max
        // keeps the square root valid if a stripe were placed beyond the body's end.
        const float half = hy * std::sqrt(std::max(0.0f, 1 - k * k)) * 0.92f;
        c.fillEllipse({dx, 0}, {length * 0.035f, half}, shade(fins, 0.35f));
    }
    const Vec2 eye = {hx * 0.55f, -hy * 0.22f};
    c.fillCircle(eye, length * 0.06f, Color::white());
    c.fillCircle(eye + Vec2(length * 0.015f, 0), length * 0.032f, Color::hex(0x1a1a24));
    c.strokeArc({hx * 0.7f, hy * 0.2f}, length * 0.06f, 30, 80, ink, line);
    c.restore();
}

void bird(rt::VectorCanvas& c, Vec2 centre, float width, Color colour) {
    rt::VectorPath path;
    const float h = width * 0.3f;
    // The control points are pulls, not points on the wings: with controls at h the wings peak at
    // a little under 0.6 h above the centre.
    path.moveTo({centre.x - width * 0.5f, centre.y - h * 0.3f})
        .quadTo({centre.x - width * 0.25f, centre.y - h}, {centre.x, centre.y})
        .quadTo({centre.x + width * 0.25f, centre.y - h}, {centre.x + width * 0.5f, centre.y - h * 0.3f});
    rt::StrokeStyle style;
    style.width = width * 0.09f;
    style.cap = rt::LineCap::Round;
    style.join = rt::LineJoin::Round;
    c.stroke(path, colour, style);
}

void sailBoat(rt::VectorCanvas& c, Vec2 base, float size, Color hull, Color sail, bool facingLeft) {
    c.save();
    c.translate(base);
    if (facingLeft) c.scale(Vec2(-1, 1));
    const Color ink = Color::hex(0x26213a);
    const float line = size * 0.025f;
    const Vec2 hullShape[] = {{-size * 0.5f, -size * 0.16f}, {size * 0.55f, -size * 0.16f}, {size * 0.35f, 0},
                              {-size * 0.38f, 0}};
    fillOutlined(c, hullShape, hull, ink, line);
    c.drawLine({-size * 0.42f, -size * 0.1f}, {size * 0.45f, -size * 0.1f}, shade(hull, 0.45f), line);
    c.drawLine({0, -size * 0.16f}, {0, -size * 1.05f}, ink, line * 1.2f);
    // Both sails start 0.04 size away from the mast, so the mast drawn before them stays visible
    // in between.
    const Vec2 mainSail[] = {{size * 0.04f, -size * 1.0f}, {size * 0.04f, -size * 0.24f}, {size * 0.45f, -size * 0.24f}};
    fillOutlined(c, mainSail, rt::Paint::linear({0, -size}, {size * 0.45f, -size * 0.24f}, shade(sail, 0.3f), sail),
                 ink, line);
    const Vec2 jib[] = {{-size * 0.04f, -size * 0.9f}, {-size * 0.04f, -size * 0.26f}, {-size * 0.36f, -size * 0.26f}};
    fillOutlined(c, jib, shade(sail, -0.12f), ink, line);
    const Vec2 flag[] = {{0, -size * 1.05f}, {size * 0.16f, -size * 1.0f}, {0, -size * 0.95f}};
    c.fillPolygon(flag, Color::hex(0xff4d5e));
    c.restore();
}

void waveMarks(rt::VectorCanvas& c, float top, float bottom, int count, Color colour, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Positions are random and unsorted, so marks may overlap in either order.
        const float y = rng.range(top, bottom);
        // Marks grow towards the viewer, which sells the depth of the water.
        const float near = (y - top) / std::max(1.0f, bottom - top);
        // The max above keeps a band thinner than one unit from dividing by zero. For a band from
        // 100 to 300, a mark at 200 gets a near of 0.5, a base radius of 14 and, after jitter,
        // between 9.8 and 18.2.
        const float r = lerpf(6, 22, near) * rng.range(0.7f, 1.3f);
        const Vec2 centre = {rng.range(0.0f, span), y};
        const Color tone = shade(colour, rng.range(-0.15f, 0.25f));
        c.strokeArc(centre, r, 210, 120, tone, lerpf(1.5f, 4.0f, near), rt::LineCap::Round);
    }
}


void sheep(rt::VectorCanvas& c, Vec2 foot, float size, bool facingLeft) {
    const Color ink = Color::hex(0x3a3340), wool = Color::hex(0xfdfbf5);
    c.save();
    c.translate(foot);
    if (facingLeft) c.scale(Vec2(-1, 1));
    // The legs come first so that the wool covers their tops.
    for (float lx : {-0.3f, -0.12f, 0.14f, 0.3f}) c.fillRect(size * lx, -size * 0.25f, size * 0.07f, size * 0.25f, ink);
    rt::VectorPath body;
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 6;
        body.addCircle({size * 0.3f * std::cos(a), -size * 0.45f + size * 0.17f * std::sin(a)}, size * 0.2f);
    }
    // The six circles sit in a ring and leave a small hole in the middle: the diagonal ones are
    // centred about 0.21 size away with a radius of 0.2. This ellipse closes it.
    body.addEllipse({0, -size * 0.45f}, {size * 0.36f, size * 0.22f});
    // Half of this stroke is covered by the wool, so the visible outline is 0.025 size.
    c.stroke(body, ink, {size * 0.05f, rt::LineCap::Butt, rt::LineJoin::Round});
    c.fill(body, wool);
    c.fillEllipse({size * 0.46f, -size * 0.52f}, {size * 0.13f, size * 0.1f}, ink);
    c.fillCircle({size * 0.5f, -size * 0.55f}, size * 0.025f, Color::white());
    c.restore();
}

}  // namespace content::jigsaw_pictures::motifs
