// Labels: glyph quads laid out inside the rect by the alignment, wrapped at its width, from the
// font baked once per App at the size bucket the screen calls for.
#include "runtime/ui/ui_text.h"

#include <gtest/gtest.h>

#include "platform/null/null_render_device.h"
#include "runtime/ui/ui_mesh.h"
#include "runtime/ui/ui_test_helpers.h"

namespace rt {
namespace {

using uitest::describe;
using uitest::screenOf;
using uitest::UiApp;

// The bounds of everything drawn, in screen pixels.
Rect inkBounds(const UiMesh& mesh) {
    // The corners start inside out so that the first point replaces both. An empty mesh keeps them
    // so and gives a width of -2e9, so a caller needs something drawn.
    Vec2 lo{1e9f}, hi{-1e9f};
    for (const UiQuad& q : mesh.quads())
        for (const Vec2& p : q.position) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Allows a hundredth of a pixel on each side for float rounding.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f &&
           inner.x + inner.width <= outer.x + outer.width + 0.01f &&
           inner.y + inner.height <= outer.y + outer.height + 0.01f;
}

// A 600x200 label with its lower-left corner at pixel (340, 260): x 340..940, y 260..460.
struct TextScene : UiApp {
    // The app options are passed on so that a test can pick another screen size, which changes how
    // many pixels a unit takes.
    explicit TextScene(AppOptions options = rt::headlessOptions()) : UiApp(std::move(options)) {
        GameObject& object = uitest::uiObject(scene(), "Title", root(), {0.5f, 0.5f}, {0, 0}, {600, 200});
        label = &object.addComponent<UiText>();
        label->text = "Blaster Arcade";
        label->fontSize = 48;
    }
    // Collects the canvas afresh, so changes to the label show up without running a frame. The
    // returned mesh is the scene's own and the next draw() overwrites it; keep the bounds, not the
    // reference, when comparing two draws.
    const UiMesh& draw() {
        mesh.clear();
        canvas->collect(mesh);
        return mesh;
    }
    Rect box() const { return label->getComponent<UiRect>()->screenRect(); }

    UiText* label;
    UiMesh mesh;
};

TEST(UiTextTest, CentredTextSitsInTheMiddleOfItsRect) {
    TextScene ui;
    ui.label->alignment = TextAnchor::MiddleCenter;
    const UiMesh& mesh = ui.draw();
    // "Blaster" has 7 letters and "Arcade" 6, hence 13.
    ASSERT_EQ(mesh.size(), 13u) << "one glyph quad per letter, none for the space";
    const Rect ink = inkBounds(mesh);
    EXPECT_TRUE(inside(ink, ui.box())) << describe(ink);
    EXPECT_NEAR(ink.center().x, 640, 4) << describe(ink);
    // The vertical tolerance is wider than the horizontal one because the line box, not the ink,
    // is what gets centred.
    EXPECT_NEAR(ink.center().y, 360, 12) << "the line box is centred; ink sits a little above it";
    EXPECT_GT(ink.width, 250);
    EXPECT_LT(ink.width, 450);
    EXPECT_NE(mesh.quads()[0].texture, TextureId::None) << "headless, the atlas still has an id";
    // Glyph uvs lie inside the atlas with v up.
    for (const UiQuad& q : mesh.quads()) {
        // Corners 0 and 2 are opposite ones. The strict comparisons catch a flipped glyph and also
        // one with no area in the atlas.
        EXPECT_LT(q.uv[0].y, q.uv[2].y);
        EXPECT_LT(q.uv[0].x, q.uv[2].x);
    }
}

TEST(UiTextTest, AlignmentPutsTheBlockAgainstTheChosenSides) {
    const struct {
        TextAnchor anchor;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 top, 1 middle, 2 bottom
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperRight, 2, 0},  {TextAnchor::MiddleLeft, 0, 1},
        {TextAnchor::LowerCenter, 1, 2}, {TextAnchor::LowerRight, 2, 2},
    };
    // One label serves all the cases; only its alignment changes between draws.
    TextScene ui;
    for (const auto& c : cases) {
        ui.label->alignment = c.anchor;
        const Rect ink = inkBounds(ui.draw());
        const Rect box = ui.box();
        const std::string name = std::to_string(static_cast<int>(c.anchor));
        EXPECT_TRUE(inside(ink, box)) << name << " " << describe(ink);
        const float leftGap = ink.x - box.x, rightGap = box.x + box.width - ink.x - ink.width;
        const float bottomGap = ink.y - box.y, topGap = box.y + box.height - ink.y - ink.height;
        // Ink sits a few pixels inside the line box: side bearings, ascent above the capitals.
        const float expectGap[3] = {6, 1e9f, 6};
        // The column picks the gap to check. For the centre the limit is 1e9, which lets any gap
        // pass, and the comparison of left and right below does the work instead.
        EXPECT_LT(c.column == 2 ? rightGap : leftGap, expectGap[c.column]) << name;
        if (c.column == 1) {
            EXPECT_NEAR(leftGap, rightGap, 6) << name;
        }
        // The middle row passes 0 here and so is held only by the next check: in a box 200 high,
        // one line of size 48 leaves more than 40 above it unless it is at the top.
        EXPECT_LT(c.row == 0 ? topGap : c.row == 2 ? bottomGap : 0, 16) << name;
        EXPECT_EQ(topGap > 40, c.row != 0) << name;
    }
}

TEST(UiTextTest, WrapsAtTheRectsWidthOrRunsOn) {
    TextScene ui;
    ui.label->text = "Tap the targets before the timer runs out to win a golden blaster";
    ui.label->fontSize = 32;
    ui.label->alignment = TextAnchor::UpperCenter;
    const Rect wrapped = inkBounds(ui.draw());
    EXPECT_GE(ui.label->layout().lineCount(), 2);
    EXPECT_TRUE(inside(wrapped, ui.box())) << describe(wrapped);

    // Without wrapping the line is wider than the 600 pixel box and sticks out on both sides
    // equally, so its centre stays at 640.
    ui.label->wordWrap = false;
    const Rect runOn = inkBounds(ui.draw());
    EXPECT_EQ(ui.label->layout().lineCount(), 1);
    EXPECT_GT(runOn.width, 600) << "one long line";
    EXPECT_NEAR(runOn.center().x, 640, 4) << "still centred on the rect";
    // The 8 pixels allow for the difference between the measured text width and the ink itself.
    EXPECT_NEAR(ui.label->preferredSize().x, runOn.width, 8) << "what it would take unwrapped";
}

TEST(UiTextTest, OneBakePerSizeBucketAndApp) {
    TextScene big(screenOf(2560, 1440));  // 2 pixels a unit
    TextureId texture = TextureId::None;
    const Font* forBig = UiText::sharedFont(big.app, 48 * 2, false, &texture);
    ASSERT_NE(forBig, nullptr);
    EXPECT_GE(forBig->bakePixelSize(), 96) << "baked at least as large as shown";
    big.draw();
    EXPECT_EQ(big.mesh.quads()[0].texture, texture);
    EXPECT_EQ(UiText::sharedFont(big.app, 90, false), forBig) << "same bucket, same bake";
    EXPECT_NE(UiText::sharedFont(big.app, 90, true), forBig) << "bold is its own face";
    const Font* small = UiText::sharedFont(big.app, 12, false);
    ASSERT_NE(small, nullptr);
    EXPECT_LT(small->bakePixelSize(), forBig->bakePixelSize());

    // A new graphics device (the window arriving) gets the atlas uploaded again.
    NullRenderDevice device;
    big.app.setGraphics(&device);
    TextureId again = TextureId::None;
    UiText::sharedFont(big.app, 96, false, &again);
    EXPECT_EQ(device.liveTextureCount(), 1u);
    EXPECT_EQ(device.textureSize(again).width, forBig->atlasWidth());
    // Once on a device the sheet's pixels are let go; the next device had them baked again.
    EXPECT_TRUE(forBig->atlas().empty());
    big.app.setGraphics(nullptr);
}

}  // namespace
}  // namespace rt
