// Render tests of the SceneRenderer: real scenes (cameras, sprites, cubes, text) drawn offscreen by
// the GL device and read back pixel by pixel.
#include "runtime/render/scene_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"
#include "runtime/render/scene_render_fixture.h"

namespace rt::test {
namespace {

using gl_test::screenHeight;
using gl_test::screenWidth;

// The Color constants go into the scenes and the Rgba8 ones are what the readback must give. Their
// channels are only 0 or 1, which land exactly on 0 or 255, so the tests can compare pixels for
// equality without a tolerance.
constexpr Color redColor{1, 0, 0, 1};
constexpr Color greenColor{0, 1, 0, 1};
constexpr Color blueColor{0, 0, 1, 1};
constexpr Rgba8 red{255, 0, 0, 255};
constexpr Rgba8 green{0, 255, 0, 255};
constexpr Rgba8 blue{0, 0, 255, 255};
constexpr Rgba8 black{0, 0, 0, 255};

class SceneRendererTest : public SceneRenderTest {
protected:
    // Takes a point as worldToScreenPoint gives it and looks up the pixel that holds it. The casts
    // drop the fraction, so 10.9 reads pixel 10, and z is ignored. There is no range check here:
    // callers pass points that lie on the screen.
    static Rgba8 at(const Image& image, Vec3 screenPoint) {
        return pixelUp(image, static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
    }

};

// One camera and one sprite. orthographicSize is assigned even for a perspective camera, where the
// table leaves it 0.
struct PlacementCase {
    const char* name;
    Vec3 cameraAt;
    bool orthographic;
    float orthographicSize;
    Vec3 spriteAt;
    Vec2 spriteSize;  // world units
};

// The expected places come from the same camera that drew the frame, so the test ties the renderer
// to worldToScreenPoint rather than to fixed pixel numbers that depend on the screen's size.
TEST_F(SceneRendererTest, ASpriteLandsWhereTheCameraMathsSaysInItsColour) {
    const PlacementCase cases[] = {
        {"centred", {0, 0, -10}, true, 5, {0, 0, 0}, {2, 2}},
        {"off centre", {0, 0, -10}, true, 5, {3, -2, 0}, {1, 1.5f}},
        {"moved and zoomed camera", {4, 1, -10}, true, 2, {3.5f, 1.5f, 0}, {1, 0.5f}},
        {"perspective", {0, 0, -10}, false, 0, {2, 1, 0}, {2, 2}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshApp();
        Camera& eye = camera(c.cameraAt);
        eye.orthographic = c.orthographic;
        eye.orthographicSize = c.orthographicSize;
        sprite(c.spriteAt, c.spriteSize, greenColor);
        const Image image = drawFrame();

        const Vec3 centre = eye.worldToScreenPoint(c.spriteAt);
        // Half the size to each side of the centre: the "off centre" sprite at (3, -2), sized 1 x
        // 1.5, runs from (2.5, -2.75) to (3.5, -1.25).
        const Vec3 lowerLeft = eye.worldToScreenPoint(c.spriteAt - Vec3(c.spriteSize * 0.5f, 0));
        const Vec3 upperRight = eye.worldToScreenPoint(c.spriteAt + Vec3(c.spriteSize * 0.5f, 0));
        // The probes below step up to two pixels in from the corners. On a sprite only a few
        // pixels wide they would meet or pass the far side, so such a case stops here.
        ASSERT_GT(upperRight.x - lowerLeft.x, 6) << "the sprite should cover several pixels";
        EXPECT_EQ(at(image, centre), green);
        // One pixel in from the corners, so that rounding at the very edge does not decide the
        // result.
        EXPECT_EQ(at(image, lowerLeft + Vec3(1, 1, 0)), green);
        EXPECT_EQ(at(image, upperRight - Vec3(1, 1, 0)), green);
        // Each of these four steps 1.5 pixels out across one edge and 2 pixels along it, in the
        // order left, right, bottom, top. A sprite too large or shifted towards one side fails the
        // probe of that side.
        EXPECT_EQ(at(image, lowerLeft - Vec3(1.5f, 0, 0) + Vec3(0, 2, 0)), black);
        EXPECT_EQ(at(image, upperRight + Vec3(1.5f, 0, 0) - Vec3(0, 2, 0)), black);
        EXPECT_EQ(at(image, lowerLeft + Vec3(2, -1.5f, 0)), black);
        EXPECT_EQ(at(image, upperRight + Vec3(-2, 1.5f, 0)), black);
    }
}

// Red spans x -1.5 to 1.5 and blue -0.5 to 2.5, so they share -0.5 to 1.5. The camera looks from z
// = -10, so a smaller z is nearer. In the first three cases the expected winner is made first, so
// creation order alone would show the other colour.
TEST_F(SceneRendererTest, SortingOrderThenDistanceDecideWhichSpriteCoversTheOther) {
    struct Case {
        const char* name;
        int redOrder, blueOrder;
        float redZ, blueZ;
        bool redFirst;  // made first
        Rgba8 expected;
    } cases[] = {
        {"higher order on top", 1, 0, 0, 0, true, red},
        {"higher order on top, made first", 0, 1, 0, 0, false, blue},
        {"order beats distance", 1, 0, 5, 0, true, red},
        {"same order: the nearer on top", 0, 0, 0, 3, false, red},
        {"same order and distance: the one made later", 0, 0, 0, 0, true, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshApp();
        Camera& eye = camera();
        auto makeRed = [&] { sprite({0, 0, c.redZ}, {3, 3}, redColor, c.redOrder); };
        auto makeBlue = [&] { sprite({1, 0, c.blueZ}, {3, 3}, blueColor, c.blueOrder); };
        if (c.redFirst) {
            makeRed();
            makeBlue();
        } else {
            makeBlue();
            makeRed();
        }
        const Image image = drawFrame();
        // The middle of the shared strip, where only the draw order decides the colour.
        EXPECT_EQ(at(image, eye.worldToScreenPoint({0.5f, 0, 0})), c.expected);
        EXPECT_EQ(at(image, eye.worldToScreenPoint({-1, 0, 0})), red);   // only red reaches here
        EXPECT_EQ(at(image, eye.worldToScreenPoint({2, 0, 0})), blue);   // only blue
    }
}

// The small cube's front face is at z = -1 and the big one's at z = 3.5, reaching to x = 2.5.
// Swapping the order of creation must change nothing, so the result has to come from depth and not
// from which cube is drawn last.
TEST_F(SceneRendererTest, ThroughAPerspectiveCameraTheNearerCubeIsInFrontWhateverTheOrder) {
    for (const bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near cube made first" : "far cube made first");
        freshApp();
        Camera& eye = camera({0, 0, -10});
        eye.orthographic = false;
        eye.transform().setLocalEulerAngles({10, 10, 0});  // a three-quarter view, as of a stack
        if (nearFirst) {
            cube({0, 0, 0}, 2, redColor);
            cube({0, 0, 6}, 5, blueColor);
        } else {
            cube({0, 0, 6}, 5, blueColor);
            cube({0, 0, 0}, 2, redColor);
        }
        const Image image = drawFrame();
        // The centre of the small cube's front face, with the big cube straight behind it.
        EXPECT_EQ(at(image, eye.worldToScreenPoint({0, 0, -1})), red);
        // Beside the small cube only the big one is seen.
        EXPECT_EQ(at(image, eye.worldToScreenPoint({2.3f, 0, 3.5f})), blue);
        EXPECT_EQ(at(image, eye.worldToScreenPoint({8, 0, 0})), black);
    }
}

// Flat tiles at one depth (jigsaw pieces on a table): a press takes the tile that shows on top.
TEST_F(SceneRendererTest, APressTakesTheBoxDrawnOnTopAtOneDepth) {
    // Red always sits at x = -0.5 and blue at 0.5; only the order of creation changes. Both are 2
    // wide, so they share x -0.5 to 0.5 with their front faces in one plane. The test does not fix
    // which colour wins there, only that pick() agrees with the picture.
    for (const bool redFirst : {true, false}) {
        SCOPED_TRACE(redFirst ? "red made first" : "blue made first");
        freshApp();
        Camera& eye = camera();
        // pick() is handed the scene and a point but no camera, so this camera carries the main
        // camera's tag, unlike those of the other tests.
        eye.gameObject().setTag("MainCamera");
        auto tile = [&](Vec3 at, Color color) {
            MeshRenderer& r = cube(at, 2, color);
            // Replaces the uniform scale that cube() has set, making a flat tile.
            r.gameObject().transform().setLocalScale({2, 2, 0.1f});
            r.gameObject().addComponent<BoxCollider>();
            return &r.gameObject();
        };
        GameObject* first = tile(redFirst ? Vec3(-0.5f, 0, 0) : Vec3(0.5f, 0, 0), redFirst ? redColor : blueColor);
        GameObject* second = tile(redFirst ? Vec3(0.5f, 0, 0) : Vec3(-0.5f, 0, 0), redFirst ? blueColor : redColor);
        const Image image = drawFrame();
        const Vec3 overlap = eye.worldToScreenPoint({0, 0, 0});
        const Rgba8 shown = at(image, overlap);
        // Any other colour would fall through to `second` in the comparison below and could pass
        // for a right answer.
        ASSERT_TRUE(shown == red || shown == blue) << shown;
        GameObject* picked = app->pointerEvents().pick(scene(), {overlap.x, overlap.y});
        // `first` is red when redFirst is true and blue otherwise. With blue made first and red
        // showing, the comparison is false and the expected object is `second`, the red tile.
        EXPECT_EQ(picked, shown == (redFirst ? red : blue) ? first : second);
    }
}

// The cube fills -1.5 to 1.5 on each axis. A sprite's sorting order ranks it among sprites, while
// the cube's depth still hides what lies behind it: the probe at x = 1.25 is inside the cube's
// outline, so it must be green although the sprite there has order 10.
TEST_F(SceneRendererTest, SpritesSitOverCubesByOrderAndBehindThemByDepth) {
    Camera& eye = camera();
    cube({0, 0, 0}, 3, greenColor);
    sprite({0, 0, -2}, {1, 1}, redColor, 5);       // in front, on top
    sprite({0, 0, 5}, {8, 8}, blueColor, -5);      // a backdrop behind the cube
    sprite({1.25f, 0, 5}, {1, 1}, redColor, 10);   // behind the cube: a high order does not lift it
    const Image image = drawFrame();
    EXPECT_EQ(at(image, eye.worldToScreenPoint({0, 0, 0})), red);
    EXPECT_EQ(at(image, eye.worldToScreenPoint({-1, 1, 0})), green);
    EXPECT_EQ(at(image, eye.worldToScreenPoint({1.25f, 0, 0})), green);
    EXPECT_EQ(at(image, eye.worldToScreenPoint({3, 3, 0})), blue);
}

TEST_F(SceneRendererTest, TextDrawsInsideItsBoxAndNowhereElse) {
    Camera& eye = camera();
    GameObject& object = scene().createObject("Score");
    TextMesh& text = object.addComponent<TextMesh>();
    text.characterSize = 2;
    text.anchor = TextAnchor::MiddleCenter;
    text.alignment = TextAlign::Center;
    text.color = Color::white();

    // Drawn while the text is still empty, to show that the lit pixels counted later come from the
    // text alone.
    const Image blank = drawFrame();
    text.text = "H8";
    const Image shown = drawFrame();

    // Read after the text is set, so that the box belongs to the string in the second picture.
    const Bounds box = text.worldBounds();
    const Vec3 lo = eye.worldToScreenPoint(box.min), hi = eye.worldToScreenPoint(box.max);
    int litBefore = 0, inside = 0, outside = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            // The blank frame must be exactly black, while the drawn one counts a pixel as lit
            // only above 60 in green, which passes over faint glyph edges. The box is widened by a
            // pixel on each side to allow for rounding.
            litBefore += pixelUp(blank, x, y) != black ? 1 : 0;
            const bool lit = pixelUp(shown, x, y).g > 60;
            const bool inBox = x >= lo.x - 1 && x <= hi.x + 1 && y >= lo.y - 1 && y <= hi.y + 1;
            (inBox ? inside : outside) += lit ? 1 : 0;
        }
    }
    EXPECT_EQ(litBefore, 0);
    EXPECT_GT(inside, 60) << "the glyphs should light a good part of their box";
    EXPECT_EQ(outside, 0);
    EXPECT_GT(hi.x - lo.x, 20);
}

// The viewport is x, y, width and height as fractions of the screen, with y counted up: here the
// right half, from a quarter to three quarters of the height. The probes sit a pixel or so either
// side of its edges.
TEST_F(SceneRendererTest, ACameraFillsItsViewportWithItsBackgroundAndDrawsInsideIt) {
    Camera& eye = camera({0, 0, -10}, blueColor);
    eye.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
    sprite({0, 0, 0}, {2, 2}, greenColor);
    sprite({-20, 0, 0}, {2, 2}, redColor);  // outside the view
    const Image image = drawFrame();

    EXPECT_EQ(pixelUp(image, 10, 10), black);  // the bars outside every camera
    EXPECT_EQ(pixelUp(image, screenWidth / 2 - 1, screenHeight / 2), black);
    EXPECT_EQ(pixelUp(image, screenWidth / 2 + 1, screenHeight / 4 + 1), blue);
    EXPECT_EQ(pixelUp(image, screenWidth - 1, screenHeight * 3 / 4 - 1), blue);
    EXPECT_EQ(pixelUp(image, screenWidth - 1, screenHeight * 3 / 4 + 1), black);
    // The sprite at the camera's centre lands in the middle of the viewport, where the maths says.
    const Vec3 centre = eye.worldToScreenPoint({0, 0, 0});
    // The viewport's middle: 0.5 + 0.5 / 2 = 0.75 across and 0.25 + 0.5 / 2 = 0.5 up.
    EXPECT_NEAR(centre.x, screenWidth * 0.75f, 0.5f);
    EXPECT_NEAR(centre.y, screenHeight * 0.5f, 0.5f);
    EXPECT_EQ(at(image, centre), green);
    int redPixels = 0;
    // Scans the whole screen, bars included, so red that spilled outside the viewport would be
    // counted too.
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) redPixels += pixelUp(image, x, y) == red ? 1 : 0;
    EXPECT_EQ(redPixels, 0);
}

// Bit n of the mask stands for layer n: layer 3 is 1 << 3 = 8. The sprite keeps its default layer
// and the cube moves to layer 3. They stand apart, so a hidden one leaves the black background at
// its own probe.
TEST_F(SceneRendererTest, TheCullingMaskPicksLayers) {
    constexpr int hiddenLayer = 3;
    struct Case {
        const char* name;
        uint32_t mask;
        bool defaultShown, layerShown;
    } cases[] = {
        {"everything", 0xffffffffu, true, true},
        {"all but the layer", ~(1u << hiddenLayer), true, false},
        {"only the layer", 1u << hiddenLayer, false, true},
        {"nothing", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshApp();
        Camera& eye = camera();
        eye.cullingMask = c.mask;
        sprite({-3, 0, 0}, {2, 2}, greenColor);
        cube({3, 0, 0}, 2, redColor).gameObject().setLayer(hiddenLayer);
        const Image image = drawFrame();
        EXPECT_EQ(at(image, eye.worldToScreenPoint({-3, 0, 0})), c.defaultShown ? green : black);
        EXPECT_EQ(at(image, eye.worldToScreenPoint({3, 0, 0})), c.layerShown ? red : black);
    }
}

// Both cameras look from the same place over the whole screen, but the overlay sees only layer 5
// and the main camera everything else. The centre tells whose cube was drawn last, and the corner,
// clear of both cubes, tells whose background was laid last.
TEST_F(SceneRendererTest, CamerasDrawFromLowDepthUpAndALaterOneCanDrawOver) {
    constexpr int overlayLayer = 5;
    constexpr Rgba8 yellow{255, 255, 0, 255};
    struct Case {
        const char* name;
        float overlayDepth;
        bool overlayClears;
        Rgba8 atCentre, atCorner;
    } cases[] = {
        {"overlay above, keeping the picture", 1, false, green, red},
        {"overlay above, clearing", 1, true, green, blue},
        {"overlay below: the main camera draws over it", -1, false, yellow, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshApp();
        Camera& main = camera({0, 0, -10}, redColor);
        main.cullingMask = ~(1u << overlayLayer);
        Camera& overlay = camera({0, 0, -10}, blueColor);
        overlay.depth = c.overlayDepth;
        // On a camera this is a switch for filling with the background colour, not a colour as in
        // PassDesc. When it is off, the picture already there stays.
        overlay.clearColor = c.overlayClears;
        overlay.cullingMask = 1u << overlayLayer;
        cube({0, 0, -5}, 2, Color{1, 1, 0, 1});
        // Far behind the main camera's cube: it shows only because each camera starts with a
        // cleared depth buffer.
        cube({0, 0, 40}, 2, greenColor).gameObject().setLayer(overlayLayer);
        const Image image = drawFrame();
        EXPECT_EQ(pixelUp(image, screenWidth / 2, screenHeight / 2), c.atCentre);
        EXPECT_EQ(pixelUp(image, 2, 2), c.atCorner);
    }
}

}  // namespace
}  // namespace rt::test
