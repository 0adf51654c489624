/*
 * Builds a scene with one camera and one strip of background parts, lets frames pass and reads the
 * positions back. The tests cover the drift and the camera link, which children count as parts,
 * when a part is moved to the end of the row, and whether a long scroll keeps the view filled.
 * Cases differ only in the arguments given to the fixture, which opens the scene before its
 * constructor returns.
 */
#include "shell/anim_back.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/harness.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"

namespace {

using shell::animBack;

// A main camera at the origin (16:9, half-height 5, so x in [-8.9, 8.9] is seen) and a strip
// whose parts are 4 units wide.
struct Strip {
    // Members are initialised in this order, and the harness takes a reference to the app, so app
    // has to come first.
    rt::App app{rt::headlessOptions()};
    app::Harness harness{app};
    animBack* back = nullptr;
    rt::GameObject* camera = nullptr;
    std::shared_ptr<rt::Sprite> picture = std::make_shared<rt::Sprite>();

    Strip(std::vector<float> partsX, bool looping, rt::Vec2 speed, rt::Vec2 direction = {-1, 0}, bool linked = false) {
        // 400 pixels make the 4 units of width the tests count on, which is 100 pixels a unit.
        picture->pixelSize = {400, 200};
        // Only partsX is copied into the builder. The other arguments are held by reference and
        // die with the constructor, so the builder must not run again later.
        app.scenes().add({"Strip", 0, [&, partsX](rt::Scene& scene) {
                              rt::Scene::BuildScope scope(scene);
                              camera = &scene.createObject("Main Camera");
                              camera->setTag("MainCamera");
                              camera->transform().setPosition({0, 0, -10});
                              camera->addComponent<rt::Camera>().orthographicSize = 5;
                              auto& strip = scene.createObject("Strip");
                              for (size_t i = 0; i < partsX.size(); ++i) {
                                  auto& part = scene.createObject("Part" + std::to_string(i), &strip.transform());
                                  part.transform().setLocalPosition({partsX[i], 1, 2});
                                  part.addComponent<rt::SpriteRenderer>().sprite = picture;
                              }
                              // It has no renderer. If it were taken as a part, order() would show
                              // an extra "t".
                              scene.createObject("NotAPart", &strip.transform());
                              back = &strip.addComponent<animBack>();
                              back->isLooping = looping;
                              back->speed = speed;
                              back->direction = direction;
                              back->isLinkedToCamera = linked;
                          }, {}, {}});
        app.startScene("Strip");
    }
    // World x, because the strip itself moves and a part's local x would miss that drift.
    float x(int part) { return app.scene().find("Part" + std::to_string(part))->transform().position().x; }
    // Takes the last character of each name, so it reads clearly only for up to ten parts.
    std::string order() {
        std::string out;
        for (rt::ObjectId id : back->backgroundPart) out += app.scene().resolve(id)->name().back();
        return out;
    }
};

TEST(AnimBack, MovesByItsSpeedTimesDirectionAndTakesTheCameraAlong) {
    Strip s({0}, false, {2, 3}, {-1, 0.5f}, true);
    s.harness.frames(1);  // the first run
    const rt::Vec3 start = s.back->transform().position();
    const rt::Vec3 cameraStart = s.camera->transform().position();
    // 60 frames are one second: x moves 2 * -1 = -2 and y moves 3 * 0.5 = 1.5.
    s.harness.frames(60);
    const rt::Vec3 moved = s.back->transform().position() - start;
    EXPECT_NEAR(moved.x, -2, 1e-3);
    EXPECT_NEAR(moved.y, 1.5, 1e-3);
    EXPECT_FLOAT_EQ(moved.z, 0);
    const rt::Vec3 cameraMoved = s.camera->transform().position() - cameraStart;
    EXPECT_NEAR(cameraMoved.x, moved.x, 1e-4);
    EXPECT_NEAR(cameraMoved.y, moved.y, 1e-4);
    EXPECT_FLOAT_EQ(cameraMoved.z, 0);
}

TEST(AnimBack, LoopingTakesOnlyPartsWithARendererInXOrder) {
    Strip s({5, -3, 1}, true, {0, 0});
    s.harness.frames(2);
    // By x the parts stand as Part1 (-3), Part2 (1), Part0 (5).
    EXPECT_EQ(s.order(), "120");
}

TEST(AnimBack, APartIsRecycledOnlyOnceLeftOfTheCameraAndOutOfView) {
    const struct {
        const char* what;
        std::vector<float> parts;
        bool recycled;
    } cases[] = {
        {"left and out of view", {-20, 10, 14}, true},
        {"left but still in view", {-5, 10, 14}, false},
        {"out of view but right of the camera", {20, 24, 28}, false},
    };
    for (const auto& c : cases) {
        // With no speed, only recycling can change a part's x. The part at -20 spans -22 to -18,
        // wholly past the edge at -8.9, while the one at -5 spans -7 to -3.
        Strip s(c.parts, true, {0, 0});
        s.harness.frames(3);
        if (c.recycled) {
            // The last part is at 14, so the recycled one lands at 14 + 4 = 18.
            EXPECT_FLOAT_EQ(s.x(0), c.parts.back() + 4) << c.what << ": after the last part, by its width";
            EXPECT_EQ(s.order(), "120") << c.what;
        } else {
            EXPECT_FLOAT_EQ(s.x(0), c.parts[0]) << c.what;
            EXPECT_EQ(s.order(), "012") << c.what;
        }
    }
}

TEST(AnimBack, AScrollingStripTilesForEver) {
    // Three parts of 4 units at 20 units a second: each leaves the view every 0.2 s.
    Strip s({-4, 0, 4, 8, 12}, true, {20, 0});
    // Five seconds at 20 units a second carry the strip to about -100.
    s.harness.advance(5);
    const float offset = s.back->transform().position().x;
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 5; ++i) {
        lowest = std::min(lowest, s.x(i));
        highest = std::max(highest, s.x(i));
    }
    EXPECT_LT(offset, -90);
    // Five centres 4 apart span 4 * 4 = 16; the checks below add or take 2, half a part, to get
    // from centre to edge.
    EXPECT_NEAR(highest - lowest, 16, 1e-2) << "the parts stay in one row, 4 apart";
    EXPECT_GT(highest + 2, 8.9f) << "the row still reaches the right edge of the view";
    EXPECT_LT(lowest - 2, -8.9f + 4) << "and starts no later than one part past the left edge";
}

}  // namespace
