/*
 * Draws DropTheBall's pictures in code and gathers them into a scene's atlas. Each picture
 * function returns a finished image, draw files it under the name that sprites ask for, and atlas
 * sets the arrow's pivot before handing the result out. Canvas coordinates are pixels with y
 * running down, and 128 of them make a world unit. Balls and shots share one shading routine, so
 * they look lit from the same side.
 */
#include "content/minigames/droptheball/drop_the_ball_art.h"

#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "content/minigames/mini_game_ui_art.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::drop_the_ball_art {
namespace {

using namespace rt;
using namespace palette;

const StrokeStyle inkLine{6, LineCap::Round, LineJoin::Round};

Image field() {
    Image image(64, 512);
    VectorCanvas c(image);
    // Only the height carries a gradient, darker at both ends, so the narrow picture can be
    // stretched sideways without showing it.
    c.fillRect(0, 0, 64, 512, Paint::linear({0, 0}, {0, 512}, {{0, Color::hex(0x1b2a55)}, {0.5f, Color::hex(0x22397a)},
                                                                 {1, Color::hex(0x1b2a55)}}));
    return image;
}

Image lane() {
    Image image(128, 64);
    VectorCanvas c(image);
    // The alpha falls to zero at both sides, so lanes set next to each other show no hard edge
    // between them.
    c.fillRect(0, 0, 128, 64, Paint::linear({0, 0}, {128, 0}, {{0, Color::white().withAlpha(0)}, {0.5f, Color::white().withAlpha(0.06f)},
                                                                {1, Color::white().withAlpha(0)}}));
    return image;
}

Image dash() {
    Image image(40, 16);
    VectorCanvas c(image);
    // The clear margin, 2 pixels at the sides and 3 above and below, keeps the rounded ends from
    // touching the picture's border.
    c.fillRoundedRect(2, 3, 36, 10, 5, pink);
    return image;
}

Image floor() {
    Image image(1024, 96);
    VectorCanvas c(image);
    // The glow rises from clear to 0.55 alpha over 96 pixels, and the solid strip then covers the
    // lowest 12. The width of 1024 pixels is 8 world units.
    c.fillRect(0, 0, 1024, 96, Paint::linear({0, 0}, {0, 96}, teal.withAlpha(0), teal.withAlpha(0.55f)));
    c.fillRect(0, 84, 1024, 12, teal);
    return image;
}

// A glossy ball of `fill`, outlined.
void glossyBall(VectorCanvas& c, float r, Color fill, Color shade) {
    const Vec2 centre{r + 4, r + 4};
    // The gradient's centre sits up and to the left, with a radius of 1.3 r so the shade deepens
    // towards the lower right. The highlight is shifted the same way, and the outline comes last
    // to cover the fill's rim.
    c.fillCircle(centre, r, Paint::radial(centre - Vec2(r * 0.3f, r * 0.35f), r * 1.3f, fill, shade));
    c.fillEllipse(centre - Vec2(r * 0.35f, r * 0.45f), {r * 0.32f, r * 0.2f}, Color::white().withAlpha(0.6f));
    c.strokeCircle(centre, r, ink, 6);
}

Image ball() {
    Image image(136, 136);
    VectorCanvas c(image);
    // White to pale grey, so a tint multiplied over it gives the ball its colour and keeps the
    // shading. With half the outline on each side it is 130 pixels across, about one unit.
    glossyBall(c, 62, Color::white(), Color::hex(0xb8c2d6));
    return image;
}

Image gem() {
    Image image(136, 136);
    VectorCanvas c(image);
    // Its blue is painted in, unlike the numbered ball, whose white is there to be tinted.
    glossyBall(c, 62, Color::hex(0x9ff3ff), Color::hex(0x1e9bd7));
    // A diamond under the count, so the gem ball reads at a glance.
    const Vec2 outline[] = {{52, 92}, {84, 92}, {98, 106}, {68, 128}, {38, 106}};
    c.fillPolygon(outline, Color::white().withAlpha(0.85f));
    c.strokePolygon(outline, ink, StrokeStyle{3, LineCap::Round, LineJoin::Round});
    return image;
}

Image shot() {
    Image image(84, 84);
    VectorCanvas c(image);
    // With its outline the shot is 2 * (36 + 3) = 78 pixels across, about 0.6 of a unit.
    glossyBall(c, 36, Color::white(), Color::hex(0x9fb0cc));
    return image;
}

Image arrow() {
    Image image(64, 200);
    VectorCanvas c(image);
    // Dots shrink and fade on the way to the head: the radius goes from 7 to 4.6 and the alpha
    // from 0.85 to 0.45, at heights 56 to 160. The stretch nearest the pivot stays empty.
    for (int i = 0; i < 5; ++i) c.fillCircle({32, 56.0f + i * 26}, 7 - i * 0.6f, Color::white().withAlpha(0.85f - i * 0.1f));
    const Vec2 head[] = {{12, 168}, {52, 168}, {32, 196}};
    c.fillPolygon(head, yellow);
    c.strokePolygon(head, ink, StrokeStyle{4, LineCap::Round, LineJoin::Round});
    return image;
}

Image target() {
    Image image(64, 64);
    VectorCanvas c(image);
    c.strokeCircle({32, 32}, 24, Color::white().withAlpha(0.7f), 5);
    c.fillCircle({32, 32}, 6, Color::white().withAlpha(0.7f));
    return image;
}

Image cross() {
    Image image(128, 128);
    VectorCanvas c(image);
    // The sign flips the line: 1 gives (24, 24) to (104, 104), and -1 gives (24, 104) to (104,
    // 24). Each bar is ink 30 wide under red 18 wide, which leaves a 6-pixel border, and the
    // second bar's border crosses over the first.
    for (const float sign : {1.0f, -1.0f}) {
        c.drawLine({24, 64 - 40 * sign}, {104, 64 + 40 * sign}, ink, 30);
        c.drawLine({24, 64 - 40 * sign}, {104, 64 + 40 * sign}, Color::hex(0xe63946), 18);
    }
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::field, field());
    builder.add(names::lane, lane());
    builder.add(names::dash, dash());
    builder.add(names::floor, floor());
    builder.add(names::ball, ball());
    builder.add(names::gem, gem());
    builder.add(names::shot, shot());
    builder.add(names::arrow, arrow());
    builder.add(names::target, target());
    builder.add(names::cross, cross());
    builder.add(names::spark, mini_game_ui_art::sparkPicture());
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) {
    SpriteAtlas& atlas = kit::heldAtlas(scene, "DropTheBallArt", "DropTheBallArt-v2", draw, pixelsPerUnit);
    // Pivot coordinates run upwards, so y = 1 is the top edge: the arrow is placed and turned
    // about its tail. Setting it on each call does no harm and means no caller gets the atlas
    // without it.
    atlas.setPivot(names::arrow, {0.5f, 1});
    return atlas;
}

}  // namespace content::drop_the_ball_art
