/*
 * Checks how CameraFollow places itself, eases towards a player, shakes and vibrates, and how the
 * smoothDamp function steps towards a target. A CameraFixture builds a small scene with one player
 * and one camera, and a recording host notes what the camera asks of the platform. Tests then move
 * the player or call the camera directly, run frames and compare positions.
 */
#include "minigames/camera_follow.h"

#include <gtest/gtest.h>

#include "app/harness.h"
#include "host/recording_host.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"

namespace {

using minigames::CameraFollow;

struct CameraFixture {
    rt::App app{rt::headlessOptions()};
    host::RecordingHost* host = nullptr;
    app::Harness harness{app};
    CameraFollow* camera = nullptr;
    rt::GameObject* player = nullptr;

    // The raw host pointer is taken before ownership moves to the app. The scene's builder
    // captures this and fills in camera and player when startScene runs, so the fixture must stay
    // in place and neither pointer is usable earlier.
    explicit CameraFixture(bool stickHero) {
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        host = recording.get();
        app.setHost(std::move(recording));
        app.scenes().add({"Game", 0, [this, stickHero](rt::Scene& scene) {
                              player = &scene.createObject("Player");
                              auto& object = scene.createObject("Main Camera");
                              camera = &object.addComponent<CameraFollow>();
                              camera->stickHero = stickHero;
                              camera->player = player->id();
                          }, {}, {}});
        app.startScene("Game");
    }
    rt::Vec3 at() const { return camera->transform().position(); }
};

TEST(CameraFollow, StartsAtItsGamesHeightAndReturnsThereWhenShownAgain) {
    for (const bool stickHero : {false, true}) {
        CameraFixture f(stickHero);
        const rt::Vec3 home{0, stickHero ? 1.0f : 0.0f, -10};
        EXPECT_EQ(f.at(), home);
        EXPECT_EQ(CameraFollow::Instance(f.app), f.camera);
        // With no player to follow, only the switching off and on can bring the camera home from
        // (4, 4).
        f.camera->player = {};
        f.camera->transform().setPosition({4, 4, -10});
        f.camera->gameObject().setActive(false);
        f.camera->gameObject().setActive(true);
        EXPECT_EQ(f.at(), home);
    }
}

TEST(CameraFollow, EasesTowardsThePlayerWithoutOvershootingAndKeepsItsDepth) {
    CameraFixture f(false);
    // The target lies right and down, so x may only grow up to 3 and y only fall to -2; a step
    // back or past it fails.
    f.player->transform().setPosition({3, -2, 0});
    float lastX = f.at().x, lastY = f.at().y;
    for (int i = 0; i < 120; ++i) {
        f.harness.frames(1);
        EXPECT_GE(f.at().x, lastX);
        EXPECT_LE(f.at().x, 3.0f);
        EXPECT_LE(f.at().y, lastY);
        EXPECT_GE(f.at().y, -2.0f);
        lastX = f.at().x, lastY = f.at().y;
    }
    EXPECT_NEAR(f.at().x, 3, 0.01f);
    EXPECT_NEAR(f.at().y, -2, 0.01f);
    EXPECT_EQ(f.at().z, -10);
}

TEST(CameraFollow, ShakesForItsTimeWithinItsRadius) {
    CameraFixture f(false);
    // Without a player, any movement comes from the shake.
    f.camera->player = {};
    f.camera->ShakeCamera(0.2f, 0.5f);
    rt::Vec3 last = f.at();
    int moves = 0;
    for (int i = 0; i < 30; ++i) {
        f.harness.frames(1);
        const rt::Vec3 step = f.at() - last;
        EXPECT_LE(glm::length(rt::Vec2(step)), 0.2f + 1e-5f);
        EXPECT_EQ(step.z, 0);
        if (glm::length(step) > 0) ++moves;
        last = f.at();
    }
    // Thirty frames are the shake's half second. A few may pass without movement, so 25 are
    // enough.
    EXPECT_GE(moves, 25);
    f.harness.advance(0.2);
    const rt::Vec3 settled = f.at();
    f.harness.advance(0.5);
    EXPECT_EQ(f.at(), settled) << "the shake is over";
}

TEST(CameraFollow, VibrateAsksTheHost) {
    CameraFixture f(false);
    f.camera->Vibrate();
    // One direct call and one by name after 0.1 s make the two requests counted below.
    f.camera->invoke("Vibrate", 0.1);
    f.harness.advance(0.2);
    EXPECT_EQ(f.host->count("Vibrate"), 2);
}

TEST(SmoothDamp, LandsOnTheTargetAndStandsStillWithoutTime) {
    float velocity = 0;
    // A step of zero time must hand back the current value, 1, and leave the velocity fit for the
    // loop that reuses it.
    EXPECT_EQ(minigames::smoothDamp(1, 5, velocity, 0.3f, 0), 1);
    float x = 0;
    // 200 steps of 0.02 make 4 seconds, more than thirteen times the smoothing time of 0.3, so the
    // value has ample time to arrive.
    for (int i = 0; i < 200; ++i) {
        const float next = minigames::smoothDamp(x, 5, velocity, 0.3f, 0.02f);
        EXPECT_GE(next, x);
        EXPECT_LE(next, 5);
        x = next;
    }
    EXPECT_NEAR(x, 5, 1e-3f);
}

}  // namespace
