// What images draw: a sprite over the rect, nine slices, and the parts a fill leaves showing.
#include "runtime/ui/ui_image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/ui/ui_mesh.h"
#include "runtime/ui/ui_test_helpers.h"

namespace rt {
namespace {

using uitest::describe;
using uitest::sameRect;
using uitest::UiApp;

// A 200x100 image with its lower-left corner at pixel (100, 100), showing the atlas area
// uv {0.5, 0.25, 0.25, 0.5}.
struct ImageScene : UiApp {
    // Anchored at {0, 0}, the image also has its pivot on its lower-left corner, so the aspect and
    // native-size tests expect that corner to stay at (100, 100). The uv area differs in width and
    // height, so mixing up the axes shows in the numbers.
    ImageScene() {
        GameObject& object = uitest::uiObject(scene(), "Image", root(), {0, 0}, {100, 100}, {200, 100});
        image = &object.addComponent<UiImage>();
        auto s = std::make_shared<Sprite>();
        s->texture = TextureId{7};
        s->uv = {0.5f, 0.25f, 0.25f, 0.5f};
        s->pixelSize = {64, 64};
        image->sprite = s;
    }
    // Clears the mesh first, so repeated calls do not pile up quads. The result is the scene's own
    // mesh: a later draw() changes what an earlier reference shows, so read a quad before drawing
    // again.
    const UiMesh& draw() {
        mesh.clear();
        canvas->collect(mesh);
        return mesh;
    }
    UiImage* image;
    UiMesh mesh;
};

// Takes the smallest and largest x and y of the four corners, in uv or in pixels. Corner order is
// lost: a mirrored or turned quad can have the same bounds as an upright one.
Rect boundsOf(const UiQuad& q, bool uv) {
    Vec2 lo{1e9f}, hi{-1e9f};
    for (int i = 0; i < 4; ++i) {
        lo = glm::min(lo, uv ? q.uv[i] : q.position[i]);
        hi = glm::max(hi, uv ? q.uv[i] : q.position[i]);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Half the cross product of the edges leaving corner 0; abs makes the winding irrelevant. Corner 3
// is not read, so this is the whole quad's area only when corner 3 repeats corner 2.
float triangleArea(const UiQuad& q) {
    const Vec2 a = q.position[1] - q.position[0], b = q.position[2] - q.position[0];
    return std::abs(a.x * b.y - a.y * b.x) * 0.5f;
}

TEST(UiImageTest, SimpleShowsTheSpriteOverTheRect) {
    ImageScene ui;
    ui.image->color = Color{1, 0.5f, 0, 0.5f};
    const UiMesh& mesh = ui.draw();
    ASSERT_EQ(mesh.size(), 1u);
    const UiQuad& q = mesh.quads()[0];
    EXPECT_TRUE(sameRect(boundsOf(q, false), {100, 100, 200, 100}));
    EXPECT_TRUE(sameRect(boundsOf(q, true), {0.5f, 0.25f, 0.25f, 0.5f}));
    EXPECT_EQ(q.texture, TextureId{7});
    // Halves round up: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(q.color, (Rgba8{255, 128, 0, 128}));

    ui.image->preserveAspect = true;  // a square sprite in a 2:1 rect, shrunk towards the pivot
    EXPECT_TRUE(sameRect(boundsOf(ui.draw().quads()[0], false), {100, 100, 100, 100}));
    ui.image->preserveAspect = false;

    ui.image->sprite = nullptr;
    EXPECT_EQ(ui.draw().quads()[0].texture, TextureId::None) << "no sprite: a plain rectangle";
    ui.image->color.a = 0;
    EXPECT_TRUE(ui.draw().empty()) << "invisible draws nothing";
}

TEST(UiImageTest, HorizontalAndVerticalFillsClipTheQuadAndItsUv) {
    using Origin = UiImage::FillOrigin;
    using Method = UiImage::FillMethod;
    // The uv is cut in the same proportion as the pixels. For the right quarter, x starts at 100 +
    // 0.75 * 200 = 250 in pixels and at 0.5 + 0.75 * 0.25 = 0.6875 in uv, with widths of 50 and
    // 0.0625.
    const struct {
        const char* name;
        Method method;
        Origin origin;
        float amount;
        Rect pixels;
        Rect uv;
    } cases[] = {
        {"left half", Method::Horizontal, Origin::Left, 0.5f, {100, 100, 100, 100}, {0.5f, 0.25f, 0.125f, 0.5f}},
        {"right quarter", Method::Horizontal, Origin::Right, 0.25f, {250, 100, 50, 100}, {0.6875f, 0.25f, 0.0625f, 0.5f}},
        {"bottom half", Method::Vertical, Origin::Bottom, 0.5f, {100, 100, 200, 50}, {0.5f, 0.25f, 0.25f, 0.25f}},
        {"top half", Method::Vertical, Origin::Top, 0.5f, {100, 150, 200, 50}, {0.5f, 0.5f, 0.25f, 0.25f}},
        {"full", Method::Horizontal, Origin::Left, 1, {100, 100, 200, 100}, {0.5f, 0.25f, 0.25f, 0.5f}},
        {"past full counts as full", Method::Horizontal, Origin::Right, 3, {100, 100, 200, 100}, {0.5f, 0.25f, 0.25f, 0.5f}},
    };
    for (const auto& c : cases) {
        ImageScene ui;
        ui.image->type = UiImage::Type::Filled;
        ui.image->fillMethod = c.method;
        ui.image->fillOrigin = c.origin;
        ui.image->fillAmount = c.amount;
        const UiMesh& mesh = ui.draw();
        ASSERT_EQ(mesh.size(), 1u) << c.name;
        EXPECT_TRUE(sameRect(boundsOf(mesh.quads()[0], false), c.pixels))
            << c.name << ": " << describe(boundsOf(mesh.quads()[0], false));
        EXPECT_TRUE(sameRect(boundsOf(mesh.quads()[0], true), c.uv, 1e-5f))
            << c.name << ": " << describe(boundsOf(mesh.quads()[0], true));
    }
    ImageScene ui;
    ui.image->type = UiImage::Type::Filled;
    // NaN compares false with everything, so a plain test for amount <= 0 would let it through; it
    // has to draw nothing, like zero and below.
    for (float nothing : {0.0f, -1.0f, NAN}) {
        ui.image->fillAmount = nothing;
        EXPECT_TRUE(ui.draw().empty()) << nothing;
    }
}

TEST(UiImageTest, RadialFillIsAFanThatKeepsThePictureInPlace) {
    // With y pointing up, a clockwise sweep from the top enters the right half first, and one from
    // the bottom the left. A quarter from the top stays on one side of both centre lines; a half
    // settles one axis and leaves the other 0.
    const struct {
        const char* name;
        UiImage::FillOrigin origin;
        bool clockwise;
        float amount;
        Vec2 towards;  // the side of the centre where the filled part lies (0: either)
    } cases[] = {
        {"quarter clockwise from the top", UiImage::FillOrigin::Top, true, 0.25f, {1, 1}},
        {"quarter anticlockwise from the top", UiImage::FillOrigin::Top, false, 0.25f, {-1, 1}},
        {"half clockwise from the top", UiImage::FillOrigin::Top, true, 0.5f, {1, 0}},
        {"half clockwise from the bottom", UiImage::FillOrigin::Bottom, true, 0.5f, {-1, 0}},
        {"half anticlockwise from the right", UiImage::FillOrigin::Right, false, 0.5f, {0, 1}},
        {"a sliver", UiImage::FillOrigin::Left, true, 0.01f, {-1, 0}},
        {"full", UiImage::FillOrigin::Top, true, 1, {0, 0}},
    };
    const Vec2 centre{200, 150};  // pixels
    for (const auto& c : cases) {
        ImageScene ui;
        ui.image->type = UiImage::Type::Filled;
        ui.image->fillMethod = UiImage::FillMethod::Radial360;
        ui.image->fillOrigin = c.origin;
        ui.image->fillClockwise = c.clockwise;
        ui.image->fillAmount = c.amount;
        const UiMesh& mesh = ui.draw();
        ASSERT_GE(mesh.size(), 1u) << c.name;
        // Five is the full sweep from the top: half the top edge, the right, bottom and left
        // edges, then the other half of the top.
        EXPECT_LE(mesh.size(), 5u) << c.name << ": one triangle per side piece the sweep crosses";
        float area = 0;
        for (const UiQuad& q : mesh.quads()) {
            EXPECT_EQ(q.position[2], q.position[3]) << c.name << ": a triangle";
            EXPECT_EQ(q.position[0], centre) << c.name << ": fanned from the centre";
            area += triangleArea(q);
            for (int i = 0; i < 4; ++i) {
                const Vec2 p = q.position[i];
                // Corners lie on the rect's edge, where rounding could put them just outside, so
                // each is first moved a ten-thousandth of the way to the centre: (300, 200) is
                // tested as (299.99, 199.995).
                EXPECT_TRUE((Rect{100, 100, 200, 100}.contains(p + (centre - p) * 1e-4f))) << c.name;
                // Each corner shows the picture's point under it, as the whole sprite would.
                const Vec2 expectedUv{0.5f + (p.x - 100) / 200 * 0.25f, 0.25f + (p.y - 100) / 100 * 0.5f};
                EXPECT_NEAR(q.uv[i].x, expectedUv.x, 1e-5f) << c.name;
                EXPECT_NEAR(q.uv[i].y, expectedUv.y, 1e-5f) << c.name;
                if (c.towards.x != 0) {
                    EXPECT_GE((p.x - centre.x) * c.towards.x, -1e-3f) << c.name;
                }
                if (c.towards.y != 0) {
                    EXPECT_GE((p.y - centre.y) * c.towards.y, -1e-3f) << c.name;
                }
            }
        }
        // Sweeps ending on a corner or an edge's middle cover that share of the picture.
        if (std::fmod(c.amount * 8, 1.0f) == 0) {
            // A quarter turn from an edge's middle covers a quarter of the rect: 5000 of 20000
            // square pixels, give or take 2. The 0.01 sliver is skipped (0.01 * 8 leaves a
            // remainder), since area does not grow evenly between those points.
            EXPECT_NEAR(area, 200 * 100 * c.amount, 200 * 100 * 1e-4f) << c.name;
        }
    }
}

TEST(UiImageTest, SlicedKeepsTheCornersAndStretchesTheRest) {
    ImageScene ui;
    ui.image->type = UiImage::Type::Sliced;
    ui.image->sliceBorder = {16, 16, 16, 16};  // of a 64-pixel sprite: a quarter each side
    const UiMesh& mesh = ui.draw();
    ASSERT_EQ(mesh.size(), 9u);
    EXPECT_TRUE(sameRect(boundsOf(mesh.quads()[0], false), {100, 100, 16, 16})) << "lower-left corner at size";
    // 16 of 64 sprite pixels is a quarter of the uv area: 0.25 / 4 = 0.0625 wide and 0.5 / 4 =
    // 0.125 high.
    EXPECT_TRUE(sameRect(boundsOf(mesh.quads()[0], true), {0.5f, 0.25f, 0.0625f, 0.125f}, 1e-5f));
    // Quads start at the lower-left slice and end at the upper-right one, so index 4 is the
    // middle: 200 - 2 * 16 = 168 by 100 - 2 * 16 = 68.
    EXPECT_TRUE(sameRect(boundsOf(mesh.quads()[4], false), {116, 116, 168, 68})) << "the middle stretches";
    EXPECT_TRUE(sameRect(boundsOf(mesh.quads()[8], false), {284, 184, 16, 16}));

    // Borders wider than the rect shrink together; zero-width slices are left out.
    ui.image->sliceBorder = {150, 0, 250, 0};
    const UiMesh& squeezed = ui.draw();
    // Left and right borders ask for 150 + 250 = 400 of 200 pixels, so both are halved to 75 and
    // 125. That leaves no width for the middle column and no height for the top and bottom rows:
    // two slices of nine remain.
    ASSERT_EQ(squeezed.size(), 2u);
    EXPECT_TRUE(sameRect(boundsOf(squeezed.quads()[0], false), {100, 100, 75, 100}));
    EXPECT_TRUE(sameRect(boundsOf(squeezed.quads()[1], false), {175, 100, 125, 100}));
}

TEST(UiImageTest, TurnedAndScaledWithItsTransform) {
    ImageScene ui;
    UiRect& rect = *ui.image->getComponent<UiRect>();
    // Pivot and position change together: with the pivot in the middle, (200, 150) keeps the rect
    // where it was, so the turn and the scale act around its centre.
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {200, 150};
    ui.image->transform().setLocalEulerAngles({0, 0, 90});
    ui.image->transform().setLocalScale({0.5f, 0.5f, 1});
    const UiQuad& q = ui.draw().quads()[0];
    EXPECT_TRUE(sameRect(boundsOf(q, false), {175, 100, 50, 100}, 1e-3f)) << describe(boundsOf(q, false));
    // The bounds would be the same for a turn the other way; this corner tells them apart. Its
    // offset (-100, -50) is halved to (-50, -25) and turned anticlockwise to (25, -50), giving x =
    // 200 + 25.
    EXPECT_NEAR(q.position[0].x, 225, 1e-3f) << "the lower-left corner turned to the lower right";
}

TEST(UiImageTest, NativeSizeIsTheSpritesPixels) {
    ImageScene ui;
    ui.image->setNativeSize();
    // The lower-left pivot holds the corner at (100, 100) while the size becomes the sprite's
    // pixelSize.
    EXPECT_TRUE(sameRect(ui.image->getComponent<UiRect>()->screenRect(), {100, 100, 64, 64}));
}

}  // namespace
}  // namespace rt
