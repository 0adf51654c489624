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
        EXPECT_NEAR(ui.canvas->size().x * ui.canvas->scale(), c.screenW, 1e-2f) << c.name;
        EXPECT_NEAR(ui.canvas->size().y * ui.canvas->scale(), c.screenH, 1e-2f) << c.name;
    }
}

TEST(UiCanvasScaleTest, ConstantPixelSizeAndBrokenReferencesStayUsable) {
    UiApp ui(screenOf(1920, 1080));
    ui.canvas->scaleMode = UiCanvas::ScaleMode::ConstantPixelSize;
    ui.canvas->scaleFactor = 2;
    EXPECT_FLOAT_EQ(ui.canvas->scale(), 2);
    EXPECT_FLOAT_EQ(ui.canvas->size().x, 960);

    ui.canvas->scaleMode = UiCanvas::ScaleMode::ScaleWithScreenSize;
    ui.canvas->referenceResolution = {0, 720};
    EXPECT_FLOAT_EQ(ui.canvas->scale(), 1) << "a zero reference falls back to pixels";
    ui.canvas->scaleMode = UiCanvas::ScaleMode::ConstantPixelSize;
    ui.canvas->scaleFactor = 0;
    EXPECT_GT(ui.canvas->scale(), 0) << "never divides by zero";
}

// One element in a 1280x720 canvas on a 1280x720 screen, set up by `configure`.
struct PlacementCase {
    const char* name;
    std::function<void(UiRect&)> configure;
    Rect screen;  // pixels
};

TEST(UiRectTest, AnchorsPivotsAndStretching) {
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
             r.setAnchors({0, 1}, {1, 1});
             r.pivot = {0.5f, 1};
             r.sizeDelta = {-40, 80};
             r.anchoredPosition = {0, -10};
         },
         {20, 630, 1240, 80}},
        {"anchors spanning the right third, grown by sizeDelta",
         [](UiRect& r) {
             r.setAnchors({2.0f / 3, 0}, {1, 1});
             r.sizeDelta = {20, 0};
             r.anchoredPosition = {0, 0};
         },
         {1280.0f * 2 / 3 - 10, 0, 1280.0f / 3 + 20, 720}},
        {"the Transform's local position moves it too",
         [](UiRect& r) {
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
    leftHalf.setAnchors({0, 0}, {0.5f, 1});
    leftHalf.sizeDelta = {0, 0};
    leftHalf.anchoredPosition = {0, 0};
    // A plain object between them passes the rect through.
    GameObject& holder = ui.scene().createObject("Holder", &panel.transform());
    UiRect& corner = ui.scene().createObject("Corner", &holder.transform()).addComponent<UiRect>();
    corner.place({1, 0}, {-5, 5}, {20, 20});

    EXPECT_TRUE(sameRect(panel.getComponent<UiRect>()->screenRect(), {540, 210, 400, 300}));
    EXPECT_TRUE(sameRect(leftHalf.screenRect(), {540, 210, 200, 300})) << describe(leftHalf.screenRect());
    EXPECT_TRUE(sameRect(leftHalf.rect(), {-100, -150, 200, 300})) << "local rect, origin at its pivot";
    EXPECT_TRUE(sameRect(corner.screenRect(), {915, 215, 20, 20})) << describe(corner.screenRect());

    // Turning the panel carries its children with it.
    panel.transform().setLocalEulerAngles({0, 0, 180});
    EXPECT_TRUE(sameRect(leftHalf.screenRect(), {740, 210, 200, 300}, 0.01f)) << describe(leftHalf.screenRect());
}

TEST(UiRectTest, LayoutScalesWithTheCanvasOnAnotherScreen) {
    UiApp ui(screenOf(1920, 1080));  // layout made for 1280x720: 1.5 pixels per unit
    GameObject& button = uitest::uiObject(ui.scene(), "B", ui.root(), {1, 0}, {-20, 20}, {200, 80});
    UiRect& rect = *button.getComponent<UiRect>();
    rect.pivot = {1, 0};
    UiRect& bar = ui.scene().createObject("Bar", ui.root()).addComponent<UiRect>();
    bar.stretch(0, 0, 0, 600);

    EXPECT_TRUE(sameRect(rect.screenRect(), {1920 - 30 - 300, 30, 300, 120})) << describe(rect.screenRect());
    EXPECT_TRUE(sameRect(rect.canvasRect(), {1280 - 20 - 200, 20, 200, 80})) << describe(rect.canvasRect());
    EXPECT_TRUE(sameRect(bar.screenRect(), {0, 0, 1920, 180})) << describe(bar.screenRect());

    // The window turning to another size is seen at once.
    ui.app.screen().setSize(1280, 720);
    EXPECT_TRUE(sameRect(rect.screenRect(), {1280 - 20 - 200, 20, 200, 80}));
}

TEST(UiRectTest, ContainsFollowsTurnsAndSquashes) {
    UiApp ui;
    UiRect& r = ui.scene().createObject("R", ui.root()).addComponent<UiRect>();
    r.place({0.5f, 0.5f}, {0, 0}, {200, 20});
    EXPECT_TRUE(r.contains({735, 360}));
    EXPECT_FALSE(r.contains({640, 400}));

    r.transform().setLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(r.contains({735, 360})) << "turned upright";
    EXPECT_TRUE(r.contains({640, 455}));

    r.transform().setLocalScale({0, 0, 1});  // the first frame of a pop-in
    EXPECT_FALSE(r.contains({640, 360}));
    EXPECT_TRUE(sameRect(r.screenRect(), {640, 360, 0, 0}));
}

TEST(UiRectTest, OffsetsAreTheCornersFromTheAnchors) {
    UiApp ui;
    UiRect& r = ui.scene().createObject("R", ui.root()).addComponent<UiRect>();
    r.setAnchors({0, 0}, {1, 1});
    r.pivot = {0.25f, 0.75f};
    r.setOffsetMin({10, 20});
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
    EXPECT_TRUE(sameRect(r.screenRect(), {1270, 710, 10, 10}));
    EXPECT_EQ(r.canvas(), nullptr);
}

}  // namespace
}  // namespace rt
