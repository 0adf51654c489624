// Interpolated bodies: drawn between fixed steps, so a body at constant speed moves the same
// distance every 60 Hz frame instead of 0 or 1 steps' worth; a hand move still teleports.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/physics/physics2d_test_helpers.h"

namespace rt::phystest {
namespace {

constexpr float speed = 3.0f;  // world units per second

// The x positions a drifting body shows over `frames` frames at 60 Hz.
std::vector<float> shownPath(bool interpolate, int frames) {
    Rig rig;
    rig.physics().setGravity({0, 0});
    GameObject& puck = rig.object("Puck", {0, 0, 0});
    rig.circle(puck, 0.25f);
    Rigidbody2D& rb = rig.body(puck);
    rb.setDrag(0);
    rb.setInterpolation(interpolate);
    rb.setVelocity({speed, 0});
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
        rig.app.step(frame);
        xs.push_back(puck.transform().position().x);
    }
    return xs;
}

TEST(Rigidbody2DInterpolation, ShowsEvenStepsAt60HzWhereSteppedBodiesJudder) {
    constexpr float perFrame = speed / 60.0f;
    for (const bool interpolate : {false, true}) {
        const std::vector<float> xs = shownPath(interpolate, 30);
        float worst = 0;
        for (size_t i = 10; i < xs.size(); ++i) worst = std::max(worst, std::abs((xs[i] - xs[i - 1]) - perFrame));
        if (interpolate) EXPECT_LT(worst, perFrame * 0.05f) << "an interpolated body moves evenly";
        else EXPECT_GT(worst, perFrame * 0.5f) << "a stepped body moves 0 or 1 steps a frame";
    }
}

TEST(Rigidbody2DInterpolation, TrailsTheSimulationByLessThanAStepAndKeepsItsBodyTrue) {
    Rig rig;
    rig.physics().setGravity({0, 0});
    GameObject& puck = rig.object("Puck", {0, 0, 0});
    rig.circle(puck, 0.25f);
    Rigidbody2D& rb = rig.body(puck);
    rb.setInterpolation(true);
    rb.setVelocity({speed, 0});
    rig.run(1.0);
    const float shown = puck.transform().position().x;
    EXPECT_LE(shown, rb.position().x);
    EXPECT_GE(shown, rb.position().x - speed * 0.02f - 1e-4f);
}

TEST(Rigidbody2DInterpolation, AHandMoveStillTeleportsWithoutASmear) {
    Rig rig;
    rig.physics().setGravity({0, 0});
    GameObject& puck = rig.object("Puck", {0, 0, 0});
    rig.circle(puck, 0.25f);
    Rigidbody2D& rb = rig.body(puck);
    rb.setInterpolation(true);
    rb.setVelocity({speed, 0});
    rig.run(0.5);
    puck.transform().setPosition({-5, 2, 0});
    rig.app.step(frame);
    rig.app.step(frame);
    EXPECT_NEAR(rb.position().x, -5 + speed * 0.04f, 0.06f);
    EXPECT_NEAR(puck.transform().position().x, rb.position().x, speed * 0.02f + 1e-3f);
    EXPECT_NEAR(puck.transform().position().y, 2, 1e-4f);
}

// Game code that teleports a body from a contact callback, after the step it met something in
// (a ball served again from the top once it fell out): it is drawn where it was put, not
// somewhere between there and where that step began.
class Teleporter : public Component {
public:
    Vec2 to{0, 0};

protected:
    void onTriggerEnter2D(Collider2D&) override { getComponent<Rigidbody2D>()->setPosition(to); }
};

TEST(Rigidbody2DInterpolation, ATeleportFromAContactShowsAtOnce) {
    Rig rig;
    rig.physics().setGravity({0, 0});
    GameObject& zone = rig.object("Zone", {0, -3, 0});
    rig.box(zone, {20, 1}).isTrigger = true;
    GameObject& puck = rig.object("Puck", {0, 0, 0});
    rig.circle(puck, 0.25f);
    Rigidbody2D& rb = rig.body(puck);
    rb.setInterpolation(true);
    rb.setVelocity({0, -speed});
    puck.addComponent<Teleporter>().to = {1, 7};
    int shownSince = -1;  // frames since the body was put back up
    for (int i = 0; i < 90 && shownSince < 10; ++i) {
        rig.app.step(frame);
        if (shownSince < 0 && rb.position().y > 5) shownSince = 0;
        if (shownSince < 0) continue;
        EXPECT_GT(puck.transform().position().y, 6) << shownSince << " frames after the teleport";
        ++shownSince;
    }
    EXPECT_EQ(shownSince, 10) << "it reached the zone";
}

}  // namespace
}  // namespace rt::phystest
