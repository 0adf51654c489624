// What a press takes is what the player sees on top: a scattered board, drawn for real (offscreen
// GL) with every piece in a colour of its own, shows under every press point the very piece the
// press picks. The loose pieces of a new board all lie at one depth, so this is the renderer's
// and the picker's tie-break agreeing, then the depth a press gives a piece.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "jigsaw/jigsaw_test_fixture.h"
#include "platform/gl_test_context.h"
#include "runtime/core/scene.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/scene_renderer.h"
#include "runtime/ui/ui_canvas.h"

namespace {

using namespace rt;

constexpr int pixelsPerScreenPixel = 10;  // the App's 1280x720 screen drawn at 128x72
constexpr float bodyReach = 0.25f;        // world units from a piece's centre that are its own body, knobs and sockets aside

Color colourOf(size_t i) {
    // Blue in all of them: none is white, grey or the table's green.
    return Color{static_cast<float>(i & 3) / 3, static_cast<float>((i >> 2) & 3) / 3, 0.4f + 0.2f * static_cast<float>(i >> 4), 1};
}

class PiecePickingRenderTest : public test::GlTest {
protected:
    void TearDown() override {
        fixture.reset();  // the scene goes before the device that drew it
        GlTest::TearDown();
    }

    void open(int size) {
        jigsaw_test::Options options;
        options.size = size;
        fixture = std::make_unique<jigsaw_test::JigsawFixture>(options);
        fixture->harness.advance(3.5);  // the splash is gone
        fixture->app.setGraphics(device.get());
        // Drawn live: the scene's texture ids come from the headless device, and a kept picture's
        // own texture on this one would take the id of one of them. That the kept picture shows
        // what live drawing shows is kept_picture_render_test's.
        fixture->camera().keepsPicture = false;
        // Only the pieces draw, so every point of the board is compared: the table, the frame and
        // the HUD were made on the headless device too, and the HUD would hide some points.
        for (Renderer* r : fixture->app.scene().registry<Renderer>())
            if (!dynamic_cast<MeshRenderer*>(r)) r->setEnabled(false);
        for (UiCanvas* canvas : fixture->app.scene().registry<UiCanvas>()) canvas->setEnabled(false);
        for (size_t i = 0; i < fixture->pieces().size(); ++i) {
            Material& own = fixture->pieces()[i]->gameObject().getComponent<MeshRenderer>()->material();
            own.mainTexture = TextureId::None;  // plain white, so the colour is the tint's
            own.color = colourOf(i);
        }
    }

    Image draw() {
        device->beginFrame(test::gl_test::screenWidth, test::gl_test::screenHeight);
        renderer.render(fixture->app.scene(), *device,
                        {0, 0, 1280.0f / pixelsPerScreenPixel, 720.0f / pixelsPerScreenPixel});
        device->endFrame();
        return device->readPixels(RenderTargetId::Screen);
    }

    // The piece whose colour shows, if one does.
    std::optional<size_t> drawnPiece(const Image& image, Vec2 screen) {
        const Rgba8 shown = test::pixelUp(image, static_cast<int>(screen.x / pixelsPerScreenPixel),
                                          static_cast<int>(screen.y / pixelsPerScreenPixel));
        for (size_t i = 0; i < fixture->pieces().size(); ++i)
            if (test::near(shown, Rgba8::from(colourOf(i)), 3)) return i;
        return std::nullopt;
    }

    bool inBody(size_t i, Vec3 world) {
        const Vec3 local = fixture->pieces()[i]->transform().inverseTransformPoint(world);
        return std::abs(local.x) < bodyReach && std::abs(local.y) < bodyReach;
    }

    // Every press point over two overlapping bodies, where the renderer and the picker must agree.
    // Returns how many were compared; adds a failure for each where they do not.
    int compareOverlaps() {
        const Image image = draw();
        Camera& camera = fixture->camera();
        int compared = 0, failures = 0;
        for (int py = 5; py < 720; py += 10) {
            for (int px = 5; px < 1280; px += 10) {
                const Vec2 screen{px, py};
                const Vec3 world = camera.screenToWorldPoint({screen, 0});
                std::vector<size_t> under;
                for (size_t i = 0; i < fixture->pieces().size(); ++i)
                    if (inBody(i, world)) under.push_back(i);
                if (under.size() < 2) continue;
                const std::optional<size_t> drawn = drawnPiece(image, screen);
                GameObject* picked = fixture->app.pointerEvents().pick(fixture->app.scene(), screen);
                if (!drawn || !picked || !picked->getComponent<jigsaw::PeiceScript>()) continue;
                ++compared;
                if (picked == &fixture->pieces()[*drawn]->gameObject()) continue;
                if (++failures <= 5)
                    ADD_FAILURE() << "at " << px << ", " << py << " piece " << *drawn << " shows but the press takes "
                                  << picked->name();
            }
        }
        return compared;
    }

    std::unique_ptr<jigsaw_test::JigsawFixture> fixture;
    SceneRenderer renderer;
};

TEST_F(PiecePickingRenderTest, APressTakesThePieceDrawnOnTop) {
    open(4);
    EXPECT_GT(compareOverlaps(), 50) << "a fresh board: every loose piece at the same depth";

    // Lifted and dropped pieces come to the front, in the order they were pressed.
    for (int skip : {0, 3, 1}) {
        auto* piece = fixture->loosePiece(skip);
        ASSERT_TRUE(piece) << skip;
        const Vec2 at = *fixture->grabPoint(*piece);
        fixture->harness.drag(at, at + Vec2(0, 40), 0.1);
    }
    EXPECT_GT(compareOverlaps(), 50) << "after three pieces were moved";
}

}  // namespace
