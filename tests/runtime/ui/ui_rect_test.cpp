// Where rects end up: anchors, stretching, pivots, the Transform's scale and turn, and canvas
// scaling at screens other than the one the layout was made for.
#include "runtime/ui/ui_rect.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "runtime/ui/ui_test_helpers.h"

namespace rt {
namespace {

using uitest::describe;
using uitest::sameRect;
using uitest::screenOf;
using uitest::UiApp;

// Match 0 takes the width ratio, 2560 / 1280 = 2, and match 1 the height ratio, 1080 / 720 = 1.5.
// In between, the logarithms are blended, so half way is the geometric mean, sqrt(2 * 1.5), about
// 1.73, and not the average 1.75.
TEST(UiCanvasScaleTest, FollowsTheScreenByWidthHeightOrABlend) {
    const struct {
        const char* name;
        int screenW, screenH;
        Vec2 reference;
        float match;
        float scale;
    } cases[] = {
        {"same as reference", 1280, 720, {1280, 720}, 0, 1},
        {"full HD by width", 1920, 1080, {1280, 720}, 0, 1.5f},
        {"wide screen by width", 2560, 1080, {1280, 720}, 0, 2},
        {"wide screen by height", 2560, 1080, {1280, 720}, 1, 1.5f},
        {"wide screen half way (log space)", 2560, 1080, {1280, 720}, 0.5f, std::sqrt(2.0f * 1.5f)},
        {"portrait layout on a big phone", 1080, 1920, {720, 1280}, 0, 1.5f},
        {"portrait layout on a tablet by height", 1536, 2048, {720, 1280}, 1, 1.6f},
        {"match beyond 1 counts as 1", 2560, 1080, {1280, 720}, 7, 1.5f},
    };
    for (const auto& c : cases) {
        UiApp ui(screenOf(c.screenW, c.screenH));
        ui.canvas->referenceResolution = c.reference;
        ui.canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(ui.canvas->scale(), c.scale, 1e-4f) << c.name;
        // Whatever the scale, size times scale has to give back the screen in pixels, or layouts
        // would stop short of its edges or run past them.
        EXPECT_NEAR(ui.canvas->size().x * ui.canvas->scale(), c.screenW, 1e-2f) << c.name;
        EXPECT_NEAR(ui.canvas->size().y * ui.canvas->scale(), c.screenH, 1e-2f) << c.name;
    }
}

// Expanding keeps the whole reference layout on screen: the canvas is the reference resolution
// or larger, by as much as the screen's shape adds along one side.
TEST(UiCanvasScaleTest, ExpandFitsTheWholeReferenceOnEveryPhoneShape) {
    // Expanding uses the smaller of the two ratios. At 2340x1080 they are 1.83 and 1.5, so the
    // scale is 1.5 and the width grows to 2340 / 1.5 = 1560 units. At 1024x768 they are 0.8 and
    // 1.07, so 0.8 wins and the height grows to 768 / 0.8 = 960.
    const struct {
        const char* name;
        int screenW, screenH;
        Vec2 reference;
        float scale;
        Vec2 size;  // canvas units
    } cases[] = {
        {"16:9 as designed", 1920, 1080, {1280, 720}, 1.5f, {1280, 720}},
        {"19.5:9: wider", 2340, 1080, {1280, 720}, 1.5f, {1560, 720}},
        {"19.5:9 small", 1560, 720, {1280, 720}, 1, {1560, 720}},
        {"21:9: wider still", 2520, 1080, {1280, 720}, 1.5f, {1680, 720}},
        {"4:3: taller", 1024, 768, {1280, 720}, 0.8f, {1280, 960}},
        {"portrait design on a tall phone", 1080, 2340, {720, 1280}, 1.5f, {720, 1560}},
        {"portrait design on a tablet", 1536, 2048, {720, 1280}, 1.6f, {960, 1280}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiApp ui(screenOf(c.screenW, c.screenH));
        ui.canvas->referenceResolution = c.reference;
        ui.canvas->screenMatch = UiCanvas::ScreenMatch::Expand;
        // On wide screens the height ratio is the smaller one anyway, so it takes the 4:3 and
        // tablet cases to show that this value is ignored: matching by height would give 1.07
        // instead of 0.8 at 1024x768.
        ui.canvas->matchWidthOrHeight = 1;  // has no say when expanding
        EXPECT_NEAR(ui.canvas->scale(), c.scale, 1e-4f);
        EXPECT_NEAR(ui.canvas->size().x, c.size.x, 1e-2f);
        EXPECT_NEAR(ui.canvas->size().y, c.size.y, 1e-2f);
    }
}

TEST(UiCanvasScaleTest, ConstantPixelSizeAndBrokenReferencesStayUsable) {
    UiApp ui(screenOf(1920, 1080));
    ui.canvas->scaleMode = UiCanvas::ScaleMode::ConstantPixelSize;
    ui.canvas->scaleFactor = 2;
    EXPECT_FLOAT_EQ(ui.canvas->scale(), 2);
    // The size in units is the screen's pixels over the factor: 1920 / 2.
    EXPECT_FLOAT_EQ(ui.canvas->size().x, 960);

    ui.canvas->scaleMode = UiCanvas::ScaleMode::ScaleWithScreenSize;
    // One zero side is enough to make the whole reference unusable, even though 720 alone would
    // give a height ratio of 1.5.
    ui.canvas->referenceResolution = {0, 720};
    EXPECT_FLOAT_EQ(ui.canvas->scale(), 1) << "a zero reference falls back to pixels";
    ui.canvas->scaleMode = UiCanvas::ScaleMode::ConstantPixelSize;
    ui.canvas->scaleFactor = 0;
    EXPECT_GT(ui.canvas->scale(), 0) << "never divides by zero";
}

// One element in a 1280x720 canvas on a 1280x720 screen, set up by `configure`.
struct PlacementCase {
    const char* name;
    // Runs after the rect has been added under the canvas root, so it may use the object's
    // Transform as well as the rect's own fields.
    std::function<void(UiRect&)> configure;
    Rect screen;  // pixels
};

TEST(UiRectTest, AnchorsPivotsAndStretching) {
    // The pivot is the point that sits at the anchor plus the position; place() without a pivot
    // uses the anchor for it. Centred: 640 - 100 = 540 and 360 - 50 = 310. Top right: 1280 - 10 -
    // 100 = 1170 and 720 - 20 - 50 = 650. The margins of stretch() go left, bottom, right, top:
    // 1280 - 10 - 30 = 1240 wide, 720 - 20 - 40 = 660 high.
    const PlacementCase cases[] = {
        {"centred fixed size", [](UiRect& r) { r.place({0.5f, 0.5f}, {0, 0}, {200, 100}); }, {540, 310, 200, 100}},
        {"top right corner, inset",
         [](UiRect& r) { r.place({1, 1}, {-10, -20}, {100, 50}); },
         {1170, 650, 100, 50}},
        {"bottom left with a centre pivot",
         [](UiRect& r) { r.place({0, 0}, {60, 40}, {100, 50}, {0.5f, 0.5f}); },
         {10, 15, 100, 50}},
        {"stretch with margins", [](UiRect& r) { r.stretch(10, 20, 30, 40); }, {10, 20, 1240, 660}},
        {"horizontal stripe along the top",
         [](UiRect& r) {
             // sizeDelta is added to the span between the anchors. Across, that span is 1280, so
             // -40 leaves 1240; upwards it is 0, so 80 is the height itself. The pivot puts the
             // top edge at 720 - 10 = 710 and so the bottom at 630.
             r.setAnchors({0, 1}, {1, 1});
             r.pivot = {0.5f, 1};
             r.sizeDelta = {-40, 80};
             r.anchoredPosition = {0, -10};
         },
         {20, 630, 1240, 80}},
        {"anchors spanning the right third, grown by sizeDelta",
         [](UiRect& r) {
             // With the pivot in the middle the extra 20 units are shared by both sides, so the
             // left edge moves out by 10 and the right one passes the screen's edge by 10.
             r.setAnchors({2.0f / 3, 0}, {1, 1});
             r.sizeDelta = {20, 0};
             r.anchoredPosition = {0, 0};
         },
         {1280.0f * 2 / 3 - 10, 0, 1280.0f / 3 + 20, 720}},
        {"the Transform's local position moves it too",
         [](UiRect& r) {
             // The local position is added to the anchored place: 640 + 15 - 50 = 605 and 360 - 5
             // - 50 = 305.
             r.place({0.5f, 0.5f}, {0, 0}, {100, 100});
             r.transform().setLocalPosition({15, -5, 0});
         },
         {605, 305, 100, 100}},
        {"scale acts around the pivot",
         [](UiRect& r) {
             r.place({0, 0}, {100, 100}, {100, 50}, {0, 0});
             r.transform().setLocalScale({2, 3, 1});
         },
         {100, 100, 200, 150}},
        {"a quarter turn swaps the bounds' sides around the pivot",
         [](UiRect& r) {
             r.place({0.5f, 0.5f}, {0, 0}, {200, 100});
             r.transform().setLocalEulerAngles({0, 0, 90});
         },
         {590, 260, 100, 200}},
    };
    for (const auto& c : cases) {
        // A new app for each case, so no turn, scale or position carries over to the next.
        UiApp ui;
        UiRect& rect = ui.scene().createObject("R", ui.root()).addComponent<UiRect>();
        c.configure(rect);
        EXPECT_TRUE(sameRect(rect.screenRect(), c.screen, 0.01f))
            << c.name << ": got " << describe(rect.screenRect()) << " want " << describe(c.screen);
    }
}

TEST(UiRectTest, ChildrenPlaceThemselvesInTheirParentsRect) {
    UiApp ui;
    GameObject& panel = uitest::uiObject(ui.scene(), "Panel", ui.root(), {0.5f, 0.5f}, {100, 0}, {400, 300});
    UiRect& leftHalf = ui.scene().createObject("Left", &panel.transform()).addComponent<UiRect>();
    // Anchors are fractions of the parent's rect, not of the screen: half of the panel's 400 units
    // gives 200, starting at the panel's left edge, 540.
    leftHalf.setAnchors({0, 0}, {0.5f, 1});
    leftHalf.sizeDelta = {0, 0};
    leftHalf.anchoredPosition = {0, 0};
    // A plain object between them passes the rect through.
    GameObject& holder = ui.scene().createObject("Holder", &panel.transform());
    UiRect& corner = ui.scene().createObject("Corner", &holder.transform()).addComponent<UiRect>();
    // Measured from the panel's lower-right corner at (940, 210), although the direct parent has
    // no rect: 940 - 5 - 20 = 915 and 210 + 5 = 215.
    corner.place({1, 0}, {-5, 5}, {20, 20});

    EXPECT_TRUE(sameRect(panel.getComponent<UiRect>()->screenRect(), {540, 210, 400, 300}));
    EXPECT_TRUE(sameRect(leftHalf.screenRect(), {540, 210, 200, 300})) << describe(leftHalf.screenRect());
    EXPECT_TRUE(sameRect(leftHalf.rect(), {-100, -150, 200, 300})) << "local rect, origin at its pivot";
    EXPECT_TRUE(sameRect(corner.screenRect(), {915, 215, 20, 20})) << describe(corner.screenRect());

    // Turning the panel carries its children with it.
    panel.transform().setLocalEulerAngles({0, 0, 180});
    // Half a turn around the panel's centre, x = 740, takes the span 540 to 740 over to 740 to
    // 940. The vertical span is symmetric about the centre and stays as it was.
    EXPECT_TRUE(sameRect(leftHalf.screenRect(), {740, 210, 200, 300}, 0.01f)) << describe(leftHalf.screenRect());
}

TEST(UiRectTest, LayoutScalesWithTheCanvasOnAnotherScreen) {
    UiApp ui(screenOf(1920, 1080));  // layout made for 1280x720: 1.5 pixels per unit
    GameObject& button = uitest::uiObject(ui.scene(), "B", ui.root(), {1, 0}, {-20, 20}, {200, 80});
    UiRect& rect = *button.getComponent<UiRect>();
    rect.pivot = {1, 0};
    UiRect& bar = ui.scene().createObject("Bar", ui.root()).addComponent<UiRect>();
    // Only the top margin is set: 720 - 600 leaves a bar 120 units high, which is 180 pixels at
    // 1.5.
    bar.stretch(0, 0, 0, 600);

    // Position and size both scale: 20 units of inset become 30 pixels and 200 units of width
    // become 300.
    EXPECT_TRUE(sameRect(rect.screenRect(), {1920 - 30 - 300, 30, 300, 120})) << describe(rect.screenRect());
    EXPECT_TRUE(sameRect(rect.canvasRect(), {1280 - 20 - 200, 20, 200, 80})) << describe(rect.canvasRect());
    EXPECT_TRUE(sameRect(bar.screenRect(), {0, 0, 1920, 180})) << describe(bar.screenRect());

    // The window turning to another size is seen at once.
    ui.app.screen().setSize(1280, 720);
    // No layout call comes in between, so the rect has to be worked out from the current screen
    // when asked. At this size a unit is one pixel, and screen and canvas rects agree.
    EXPECT_TRUE(sameRect(rect.screenRect(), {1280 - 20 - 200, 20, 200, 80}));
}

// While the host covers an edge (a banner), the canvas is what is left: what is anchored to that
// edge moves out from under it, stretched things end at it, centred ones centre in the rest, and
// nothing changes size.
TEST(UiRectTest, TheSafeAreaMovesWhatIsAnchoredToACoveredEdge) {
    // Insets go left, bottom, right, top, in screen pixels, so they are not scaled, while
    // positions and sizes are: the button over the banner sits at 86 + 34 * 1.5 = 137. The centred
    // panel's middle is half way up the remaining 994 pixels, 86 + 497 = 583, the same as 43 +
    // 540.
    const struct {
        const char* name;
        ScreenInsets insets;  // screen pixels
        std::function<void(UiRect&)> configure;
        Rect screen;  // pixels, on a 2340 x 1080 screen, 1.5 pixels to the unit
    } cases[] = {
        {"bottom centre button, uncovered", {}, [](UiRect& r) { r.place({0.5f, 0}, {0, 34}, {380, 90}, {0.5f, 0}); },
         {1170 - 285, 51, 570, 135}},
        {"bottom centre button, over a banner", {0, 86, 0, 0},
         [](UiRect& r) { r.place({0.5f, 0}, {0, 34}, {380, 90}, {0.5f, 0}); }, {1170 - 285, 86 + 51, 570, 135}},
        {"lower left corner", {0, 86, 0, 0}, [](UiRect& r) { r.place({0, 0}, {20, 30}, {300, 60}); },
         {30, 86 + 45, 450, 90}},
        {"top right corner stays", {0, 86, 0, 0}, [](UiRect& r) { r.place({1, 1}, {-10, -10}, {100, 100}); },
         {2340 - 15 - 150, 1080 - 15 - 150, 150, 150}},
        {"centred panel centres in the rest", {0, 86, 0, 0},
         [](UiRect& r) { r.place({0.5f, 0.5f}, {0, 0}, {200, 100}); }, {1170 - 150, 43 + 540 - 75, 300, 150}},
        {"full-screen backdrop ends at the banner", {0, 86, 0, 0}, [](UiRect& r) { r.stretch(); },
         {0, 86, 2340, 1080 - 86}},
        {"side insets too", {60, 0, 90, 0}, [](UiRect& r) { r.stretch(); }, {60, 0, 2340 - 150, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiApp ui(screenOf(2340, 1080));
        ui.canvas->screenMatch = UiCanvas::ScreenMatch::Expand;
        ui.app.screen().setSafeInsets(c.insets);
        UiRect& rect = ui.scene().createObject("R", ui.root()).addComponent<UiRect>();
        c.configure(rect);
        // The scale comes from the whole screen, 1080 / 720. Taken from the 994 pixels left over a
        // banner it would be about 1.38, and everything would shrink when the banner appeared.
        EXPECT_NEAR(ui.canvas->scale(), 1.5f, 1e-5f);
        EXPECT_TRUE(sameRect(rect.screenRect(), c.screen, 1e-2f)) << describe(rect.screenRect());
        // Presses follow the rect to where it went.
        EXPECT_TRUE(rect.contains(c.screen.center()));
    }
}

TEST(UiRectTest, ACanvasThatIgnoresTheSafeAreaKeepsTheWholeScreen) {
    UiApp ui(screenOf(1280, 720));
    ui.app.screen().setSafeInsets({0, 58, 0, 0});
    UiRect& button = *uitest::uiObject(ui.scene(), "B", ui.root(), {0, 0}, {20, 20}, {200, 80}).getComponent<UiRect>();
    // The screen rect includes the inset, 58 + 20 = 78, while the canvas rect below does not.
    EXPECT_TRUE(sameRect(button.screenRect(), {20, 78, 200, 80})) << describe(button.screenRect());
    EXPECT_TRUE(sameRect(button.canvasRect(), {20, 20, 200, 80})) << "canvas units from the canvas' own corner";
    // Switching this off takes effect at the next query, without placing the button again.
    ui.canvas->useSafeArea = false;
    EXPECT_TRUE(sameRect(button.screenRect(), {20, 20, 200, 80})) << describe(button.screenRect());
    EXPECT_FLOAT_EQ(ui.canvas->size().y, 720);
}

TEST(UiRectTest, ContainsFollowsTurnsAndSquashes) {
    UiApp ui;
    UiRect& r = ui.scene().createObject("R", ui.root()).addComponent<UiRect>();
    r.place({0.5f, 0.5f}, {0, 0}, {200, 20});
    // The bar covers x 540 to 740 and y 350 to 370, so this point is near its right end. After the
    // quarter turn it covers x 630 to 650 and y 260 to 460, and the point near the end is (640,
    // 455).
    EXPECT_TRUE(r.contains({735, 360}));
    EXPECT_FALSE(r.contains({640, 400}));

    r.transform().setLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(r.contains({735, 360})) << "turned upright";
    EXPECT_TRUE(r.contains({640, 455}));

    r.transform().setLocalScale({0, 0, 1});  // the first frame of a pop-in
    // A zero scale cannot be undone to bring the point into local space, so even the pivot itself
    // must count as outside. The screen rect shrinks to that single point.
    EXPECT_FALSE(r.contains({640, 360}));
    EXPECT_TRUE(sameRect(r.screenRect(), {640, 360, 0, 0}));
}

TEST(UiRectTest, OffsetsAreTheCornersFromTheAnchors) {
    UiApp ui;
    UiRect& r = ui.scene().createObject("R", ui.root()).addComponent<UiRect>();
    r.setAnchors({0, 0}, {1, 1});
    // An off-centre pivot, so that a setter which moves the opposite corner, or forgets the
    // pivot's share of the size, shows up in the offsets read back below.
    r.pivot = {0.25f, 0.75f};
    r.setOffsetMin({10, 20});
    // Offsets of the upper right corner point inwards when negative: 1280 - 10 - 30 = 1240 and 720
    // - 20 - 40 = 660.
    r.setOffsetMax({-30, -40});
    EXPECT_FLOAT_EQ(r.offsetMin().x, 10);
    EXPECT_FLOAT_EQ(r.offsetMin().y, 20);
    EXPECT_FLOAT_EQ(r.offsetMax().x, -30);
    EXPECT_FLOAT_EQ(r.offsetMax().y, -40);
    EXPECT_TRUE(sameRect(r.screenRect(), {10, 20, 1240, 660})) << "the pivot does not move the corners";
}

TEST(UiRectTest, WithoutACanvasTheScreenIsTheRoot) {
    App app{rt::headlessOptions()};
    UiRect& r = app.scene().createObject("Loose").addComponent<UiRect>();
    r.place({1, 1}, {0, 0}, {10, 10});
    // The headless screen is 1280x720 and one unit is one pixel here, so a 10 unit square in the
    // top right corner starts at (1270, 710).
    EXPECT_TRUE(sameRect(r.screenRect(), {1270, 710, 10, 10}));
    EXPECT_EQ(r.canvas(), nullptr);
}

}  // namespace
}  // namespace rt
