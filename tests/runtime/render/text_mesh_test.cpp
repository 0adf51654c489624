// TextMesh, headless: one shared font and texture per App, where the anchor puts the text, how
// characterSize scales it, the glyph quads handed to the camera, and a missing font.
#include "runtime/render/text_mesh.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/null/null_render_device.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_batch.h"

namespace rt {
namespace {

// The scene owns the object and its component, so the returned reference is good only while the
// app and the object live. The text doubles as the object's name.
TextMesh& label(App& app, const char* text, Vec3 at = {0, 0, 0}) {
    GameObject& object = app.scene().createObject(text);
    object.transform().setPosition(at);
    TextMesh& t = object.addComponent<TextMesh>();
    t.text = text;
    return t;
}

// Each call adds another camera object to the scene. A test that needs one particular camera has
// to keep the reference.
Camera& camera(App& app) {
    GameObject& eye = app.scene().createObject("Main Camera");
    eye.transform().setPosition({0, 0, -10});
    return eye.addComponent<Camera>();
}

TEST(TextMeshTest, EveryTextOfAnAppSharesOneFontAndOneTexture) {
    App app{rt::headlessOptions()};
    NullRenderDevice device;
    app.setGraphics(&device);
    TextMesh& a = label(app, "Score");
    TextMesh& b = label(app, "Best");
    ASSERT_NE(TextMesh::sharedFont(app), nullptr);
    // The count is one before sharedFontTexture is called, and it must stay one after that call
    // and after both texts are collected.
    EXPECT_EQ(device.liveTextureCount(), 1u);
    EXPECT_EQ(TextMesh::sharedFontTexture(app), TextMesh::sharedFontTexture(app));

    SpriteBatch batch;
    a.collect(batch, camera(app));
    b.collect(batch, camera(app));
    EXPECT_EQ(device.liveTextureCount(), 1u);

    // A second device gets its own upload.
    NullRenderDevice other;
    // Texture ids belong to the device that made them, so the id from the first device cannot be
    // reused here.
    app.setGraphics(&other);
    EXPECT_NE(TextMesh::sharedFontTexture(app), TextureId::None);
    EXPECT_EQ(other.liveTextureCount(), 1u);
    // The app holds a plain pointer, and both devices are declared after the app, so they are
    // destroyed before it. Detaching keeps the app from ending with a dangling pointer.
    app.setGraphics(nullptr);
}

TEST(TextMeshTest, TheAnchorPutsThatPointOfTheBoxAtTheOrigin) {
    App app{rt::headlessOptions()};
    TextMesh& t = label(app, "Anchor");
    struct Case {
        TextAnchor anchor;
        Vec2 expected;  // the origin, in 0..1 of the box from its lower left
    } cases[] = {
        {TextAnchor::UpperLeft, {0, 1}},     {TextAnchor::UpperCenter, {0.5f, 1}}, {TextAnchor::UpperRight, {1, 1}},
        {TextAnchor::MiddleLeft, {0, 0.5f}}, {TextAnchor::MiddleCenter, {0.5f, 0.5f}},
        {TextAnchor::MiddleRight, {1, 0.5f}}, {TextAnchor::LowerLeft, {0, 0}},  {TextAnchor::LowerCenter, {0.5f, 0}},
        {TextAnchor::LowerRight, {1, 0}},
    };
    // One text goes through all nine anchors, so localRect must answer for the current anchor
    // rather than for an earlier layout.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        t.anchor = c.anchor;
        const Rect r = t.localRect();
        // The sizes divide the offsets below, so an empty box has to stop the test first.
        ASSERT_GT(r.width, 0);
        ASSERT_GT(r.height, 0);
        // The rect is relative to the object's origin, so -x / width says how far across the box
        // the origin lies. For UpperRight the rect starts at (-width, -height), which gives (1,
        // 1).
        EXPECT_NEAR(-r.x / r.width, c.expected.x, 1e-4f);
        EXPECT_NEAR(-r.y / r.height, c.expected.y, 1e-4f);
    }
}

TEST(TextMeshTest, CharacterSizeIsWorldUnitsPerEm) {
    App app{rt::headlessOptions()};
    TextMesh& t = label(app, "Hg");
    const Font& font = *TextMesh::sharedFont(app);
    // At size 1 the box can be compared directly with the font's metrics for size 1.
    t.characterSize = 1;
    const Rect one = t.localRect();
    // A single line is ascent plus descent high; the line height counts only from one line to the
    // next.
    EXPECT_NEAR(one.height, font.ascent(1) + font.descent(1), 1e-4f);
    EXPECT_NEAR(one.width, font.measureWidth("Hg", 1), 1e-4f);
    t.characterSize = 3;
    EXPECT_NEAR(t.localRect().height, 3 * one.height, 1e-4f);
    EXPECT_NEAR(t.localRect().width, 3 * one.width, 1e-4f);

    // A second line adds a line height; changed text and spacing are laid out again.
    t.text = "Hg\nHg";
    EXPECT_NEAR(t.localRect().height, 3 * (one.height + font.lineHeight(1)), 1e-3f);
    t.lineSpacing = 2;
    // Line spacing multiplies only the step between lines. The first line keeps its height, so the
    // total is 3 * (one + 2 * lineHeight).
    EXPECT_NEAR(t.localRect().height, 3 * (one.height + 2 * font.lineHeight(1)), 1e-3f);
}

TEST(TextMeshTest, HandsOneGlyphQuadPerVisibleCharacterInsideItsBounds) {
    App app{rt::headlessOptions()};
    TextMesh& t = label(app, "A b", {3, 1, 0});
    t.characterSize = 0.5f;
    t.sortingOrder = 7;
    t.color = Color{1, 0.5f, 0, 1};
    // With the middle anchor the box is centred on the object, so the world bounds must centre on
    // (3, 1).
    t.anchor = TextAnchor::MiddleCenter;
    t.transform().setLocalScale({2, 2, 1});
    Camera& eye = camera(app);

    SpriteBatch batch;
    t.collect(batch, eye);
    // This device only records the batch; it is not set as the app's graphics.
    NullRenderDevice device;
    device.beginFrame(1280, 720);
    device.beginPass(PassDesc{});
    batch.submit(device);
    device.endPass();
    device.endFrame();

    EXPECT_EQ(batch.size(), 2u);  // the space makes no quad
    // Both glyphs use the font's texture, so they merge into one batch.
    ASSERT_EQ(device.batches().size(), 1u);
    EXPECT_EQ(device.batches()[0].state.texture, TextMesh::sharedFontTexture(app));
    const Bounds b = t.worldBounds();
    EXPECT_NEAR(b.center().x, 3, 1e-3f);
    EXPECT_NEAR(b.center().y, 1, 1e-3f);
    // localRect already includes characterSize but not the transform, so only the object's scale
    // of 2 separates the two widths.
    EXPECT_NEAR(b.size().x, 2 * t.localRect().width, 1e-3f);
    for (const Vertex& v : device.vertices()) {
        EXPECT_GE(v.position.x, b.min.x - 1e-4f);
        EXPECT_LE(v.position.x, b.max.x + 1e-4f);
        EXPECT_GE(v.position.y, b.min.y - 1e-4f);
        EXPECT_LE(v.position.y, b.max.y + 1e-4f);
        EXPECT_EQ(v.color, Rgba8::from(t.color));
        EXPECT_GE(v.uv.y, 0);
        EXPECT_LE(v.uv.y, 1);
    }
    // The upper edge of a glyph shows the upper part of its atlas cell (v up in the device).
    const std::vector<Vertex>& v = device.vertices();
    // A quad's vertices run counter-clockwise from the lower left, so 0 and 3 are the lower and
    // upper ends of its left edge.
    EXPECT_GT(v[3].position.y, v[0].position.y);
    EXPECT_GT(v[3].uv.y, v[0].uv.y);

    t.text.clear();
    // A fresh batch, so that empty() speaks for this one call.
    SpriteBatch none;
    t.collect(none, eye);
    EXPECT_TRUE(none.empty());
}

// Points the resources at an empty folder for the life of the object.
class NoResources {
public:
    NoResources() {
        // The value is copied into a string at once, because the pointer from getenv may not
        // survive the setenv below.
        if (const char* old = std::getenv("BLASTER_RESOURCES")) old_ = old;
        const char* base = std::getenv("BLASTER_TEST_TMP");
        setenv("BLASTER_RESOURCES", (std::string(base ? base : "/tmp") + "/no-such-resources").c_str(), 1);
    }
    ~NoResources() {
        // A variable that was unset before is removed again, since setting it to an empty string
        // would not be the same state.
        if (old_) setenv("BLASTER_RESOURCES", old_->c_str(), 1);
        else unsetenv("BLASTER_RESOURCES");
    }

private:
    // Empty when the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> old_;
};

TEST(TextMeshTest, WithoutItsFontATextDrawsNothingAndNothingBreaks) {
    // Declared before the app, so the variable is already changed when the app is created and is
    // restored only after the app is gone.
    NoResources none;
    App app{rt::headlessOptions()};
    TextMesh& t = label(app, "Lost");
    EXPECT_EQ(TextMesh::sharedFont(app), nullptr);
    EXPECT_EQ(TextMesh::sharedFontTexture(app), TextureId::None);
    SpriteBatch batch;
    t.collect(batch, camera(app));
    EXPECT_TRUE(batch.empty());
    // Without a font the layout is still asked for and must answer with an empty width.
    EXPECT_EQ(t.localRect().width, 0);
}

}  // namespace
}  // namespace rt
