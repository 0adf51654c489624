// ParticleSystem: emission (emit, rate, bursts, cycles), the life of a particle (lifetime,
// gravity, colour and size over life), the states (stop, pause, restart, disable), the pool cap,
// shapes, simulation space, determinism and the quads it hands to a camera's batch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/null/null_render_device.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/anim/particle_system.h"
#include "runtime/render/render_test_helpers.h"
#include "runtime/core/runtime_test_helpers.h"
#include "runtime/render/sprite_batch.h"

namespace rt {
namespace {

using coretest::frame60;

// Rounds instead of truncating, since a product such as 0.15 * 60 may fall just under 9 and would
// lose a frame.
void stepSeconds(App& app, double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60.0));
    for (int i = 0; i < frames; ++i) app.step(frame60);
}

// A stopped system whose particles sit still and live long, so each test turns on only what
// it looks at.
ParticleSystem& quietSystem(App& app, const char* name = "Sparks") {
    ParticleSystem& ps = app.scene().createObject(name).addComponent<ParticleSystem>();
    // A new system is already playing when addComponent returns, so clearing playOnAwake alone
    // would come too late to keep it quiet.
    ps.stop();
    ps.playOnAwake = false;
    ps.rateOverTime = 0;
    ps.startSpeed = {0, 0};
    // At 100 s no particle dies during a test that leaves this alone, so particleCount() equals
    // the number emitted so far.
    ps.startLifetime = {100, 100};
    ps.shape.type = ParticleShapeType::Point;
    return ps;
}

using rendertest::drawnVertices;
using rendertest::mainCamera;

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// --- emission -------------------------------------------------------------------------------

TEST(ParticleSystemTest, EmitGivesLiveParticlesThatDieAfterTheirLifetime) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.startLifetime = {1, 1};
    ps.emit(5);
    EXPECT_EQ(ps.particleCount(), 5);
    EXPECT_FALSE(ps.isPlaying());  // emitting by hand does not start the system

    // 54 frames bring the age to 0.9 s of a 1 s life, and 9 more bring it to 1.05 s. The system is
    // not playing, so this also shows that particles age without it.
    stepSeconds(app, 0.9);
    EXPECT_EQ(ps.particleCount(), 5);
    stepSeconds(app, 0.15);
    EXPECT_EQ(ps.particleCount(), 0);
}

// The rate is spread over frames, a sixth of a particle in each, so rounding can put the last one
// on either side of the check. That is why the counts may be off by one.
TEST(ParticleSystemTest, RateOverTimeEmitsThatManyASecond) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.rateOverTime = 10;
    ps.play();
    stepSeconds(app, 1.0);
    EXPECT_NEAR(ps.particleCount(), 10, 1);
    stepSeconds(app, 2.0);
    EXPECT_NEAR(ps.particleCount(), 30, 1);
}

// Skips quietSystem() on purpose, as that would stop the system and clear playOnAwake. The
// expected 15 is 30 a second for half a second, with the default lifetime left to outlast it.
TEST(ParticleSystemTest, PlayOnAwakeStartsEmittingByItself) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = app.scene().createObject("Fountain").addComponent<ParticleSystem>();
    EXPECT_TRUE(ps.isPlaying());
    ps.rateOverTime = 30;
    stepSeconds(app, 0.5);
    EXPECT_NEAR(ps.particleCount(), 15, 1);
}

// The expected count is the sum of all bursts fired so far, because the particles of a quiet
// system outlive the longest case of 3 s.
struct BurstCase {
    const char* name;
    float duration;  // seconds
    bool looping;
    std::vector<ParticleBurst> bursts;
    double seconds;  // played for
    int expected;    // particles alive then
};

class ParticleSystemBursts : public ::testing::TestWithParam<BurstCase> {};

// The settings go in before play(), so a burst at time 0 is already in place when the cycle
// begins.
TEST_P(ParticleSystemBursts, FireTheirCountAtTheirTime) {
    const BurstCase& c = GetParam();
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.duration = c.duration;
    ps.looping = c.looping;
    ps.bursts = c.bursts;
    ps.play();
    stepSeconds(app, c.seconds);
    EXPECT_EQ(ps.particleCount(), c.expected);
}

// With a looping cycle of 1 s, a burst at 0.25 s fires at 0.25, 1.25 and 2.25 s, which makes 9
// particles by 2.5 s. A burst at 1.5 s is out of reach, since the cycle starts over at 1 s. The
// burst at 0 must show after a single frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleSystemBursts,
    ::testing::Values(BurstCase{"notYet", 2, false, {{0.5f, 7}}, 0.4, 0},
                      BurstCase{"atItsTime", 2, false, {{0.5f, 7}}, 0.6, 7},
                      BurstCase{"atTheStart", 2, false, {{0.0f, 4}}, frame60, 4},
                      BurstCase{"two", 2, false, {{0.2f, 3}, {0.4f, 5}}, 0.5, 8},
                      BurstCase{"againEachLoop", 1, true, {{0.25f, 3}}, 2.5, 9},
                      BurstCase{"onceWithoutLooping", 1, false, {{0.25f, 3}}, 2.5, 3},
                      BurstCase{"pastTheCycleNever", 1, true, {{1.5f, 3}}, 3.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Half a second at this rate plus the burst would give about 60 particles, so a count of 0 means
// both sources are held back. emit() is a direct order and ignores the switch.
TEST(ParticleSystemTest, EmissionOffSilencesRateAndBurstsButNotEmit) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.emissionEnabled = false;
    ps.rateOverTime = 100;
    ps.bursts = {{0.0f, 10}};
    ps.play();
    stepSeconds(app, 0.5);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.emit(3);
    EXPECT_EQ(ps.particleCount(), 3);
}

// Emission ends at 0.5 s, and the last particles, born shortly before, live until about 0.8 s. At
// 0.6 s the system therefore no longer emits but still counts as playing; at 0.9 s the pool is
// empty and playing ends too.
TEST(ParticleSystemTest, ANonLoopingSystemEndsAfterItsCycleAndLastParticle) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.duration = 0.5f;
    ps.looping = false;
    ps.rateOverTime = 20;
    ps.startLifetime = {0.3f, 0.3f};
    ps.play();
    stepSeconds(app, 0.6);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0);
    stepSeconds(app, 0.3);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleSystemTest, MaxParticlesCapsEverySourceOfParticles) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.maxParticles = 5;
    // A request over the cap is cut down to what fits rather than refused as a whole.
    ps.emit(20);
    EXPECT_EQ(ps.particleCount(), 5);
    ps.rateOverTime = 1000;
    ps.play();
    // The rate would add 500 particles here, but the pool is already full and nothing dies to make
    // room.
    stepSeconds(app, 0.5);
    EXPECT_EQ(ps.particleCount(), 5);

    // Raised later, the pool grows to the new cap.
    ps.maxParticles = 50;
    // The new cap holds for the very next emit(): 45 of the 100 join the 5 that live, with no step
    // in between.
    ps.emit(100);
    EXPECT_EQ(ps.particleCount(), 50);
    // Lowered, the extra particles go.
    ps.maxParticles = 10;
    // Lowering the cap is checked after a step, so the surplus may stay until the next update.
    app.step(frame60);
    EXPECT_EQ(ps.particleCount(), 10);
}

// --- a particle's life ----------------------------------------------------------------------

struct GravityCase {
    const char* name;
    float modifier;
    float emitterTurn;  // degrees around z
    ParticleSimulationSpace space;
};

class ParticleSystemGravity : public ::testing::TestWithParam<GravityCase> {};

// Gravity points down in the world whichever way the emitter is turned. In local space the pull
// has to be converted to the emitter's axes: without that, an emitter turned by 90 degrees would
// send the particle sideways along x, which the check on x catches.
TEST_P(ParticleSystemGravity, PullsTowardsWorldDown) {
    const GravityCase& c = GetParam();
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.transform().setEulerAngles({0, 0, c.emitterTurn});
    ps.simulationSpace = c.space;
    ps.gravityModifier = c.modifier;
    ps.emit(1);
    stepSeconds(app, 0.5);

    const Vec3 at = ps.particle(0).position;
    // The 0.25 is t² for the half second that is simulated.
    const float expectedFall = 0.5f * particles::kGravity * c.modifier * 0.25f;  // ½ g t²
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    // Moving in 30 discrete steps differs from the exact formula by about one part in 30, which
    // the 6 percent covers. The fixed 1e-3 keeps the tolerance above zero in the case without
    // gravity.
    EXPECT_NEAR(-at.y, expectedFall, expectedFall * 0.06f + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleSystemGravity,
    ::testing::Values(GravityCase{"none", 0, 0, ParticleSimulationSpace::Local},
                      GravityCase{"full", 1, 0, ParticleSimulationSpace::Local},
                      GravityCase{"half", 0.5f, 0, ParticleSimulationSpace::World},
                      GravityCase{"turnedEmitterLocal", 1, 90, ParticleSimulationSpace::Local},
                      GravityCase{"turnedEmitterWorld", 1, 90, ParticleSimulationSpace::World}),
    [](const auto& info) { return std::string(info.param.name); });

// A cone with no angle and no radius is a single line up the emitter's y axis, so the path has no
// randomness: 3 units a second for 0.5 s is 1.5.
TEST(ParticleSystemTest, ParticlesFlyAtTheirStartSpeed) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.shape.type = ParticleShapeType::Cone;
    ps.shape.angle = 0;
    ps.shape.radius = 0;
    ps.startSpeed = {3, 3};
    ps.emit(1);
    stepSeconds(app, 0.5);
    expectNear(ps.particle(0).position, {0, 1.5f, 0}, 1e-3f);
}

// Both keys are white and differ in alpha alone, so red and green must stay exactly at the start
// colour while alpha falls with age: 0.5 at half of the life, 0.1 at nine tenths.
TEST(ParticleSystemTest, ColourOverLifetimeFadesAndTintsWithTheStartColour) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.startLifetime = {1, 1};
    ps.startColor = {1, 0.5f, 0.5f, 1};
    ps.colorOverLifetime.keys = {{0, Color::white()}, {1, Color::white().withAlpha(0)}};
    ps.emit(1);
    // Read before any step: a new particle already has its colour worked out.
    EXPECT_FLOAT_EQ(ps.particle(0).color.a, 1.0f);
    stepSeconds(app, 0.5);
    const Color c = ps.particle(0).color;
    // One frame is 1/60 of this life and shifts alpha by about 0.017, so the tolerance allows a
    // single frame of difference.
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    stepSeconds(app, 0.4);
    EXPECT_NEAR(ps.particle(0).color.a, 0.1f, 0.02f);
}

// Age 1 s of 2 s is halfway along the curve, where it gives 0.5, and 3 * 0.5 is 1.5. One frame
// changes the size by 0.025, just inside the tolerance.
TEST(ParticleSystemTest, SizeOverLifetimeScalesTheStartSize) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.startLifetime = {2, 2};
    ps.startSize = {3, 3};
    ps.sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    ps.emit(1);
    stepSeconds(app, 1.0);
    EXPECT_NEAR(ps.particle(0).size, 1.5f, 0.03f);
}

// The sizes can be compared with the start range directly, because nothing has aged yet and a size
// curve without keys multiplies by 1.
TEST(ParticleSystemTest, StartValuesArePickedInsideTheirRanges) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.startLifetime = {1, 2};
    ps.startSize = {0.5f, 0.75f};
    ps.startRotation = {-30, 30};
    ps.emit(200);
    // The extremes start on the wrong sides, so the first particle replaces both.
    float smallest = 1e9f, largest = -1e9f;
    for (int i = 0; i < ps.particleCount(); ++i) {
        const auto p = ps.particle(i);
        EXPECT_GE(p.lifetime, 1.0f);
        EXPECT_LE(p.lifetime, 2.0f);
        EXPECT_GE(p.size, 0.5f);
        EXPECT_LE(p.size, 0.75f);
        EXPECT_GE(p.rotation, -30.0f);
        EXPECT_LE(p.rotation, 30.0f);
        smallest = std::min(smallest, p.lifetime);
        largest = std::max(largest, p.lifetime);
    }
    EXPECT_GT(largest - smallest, 0.5f);  // actually spread, not one value
}

TEST(ParticleSystemTest, GradientAndCurveBlendBetweenKeysAndHoldPastTheEnds) {
    ParticleGradient g;
    // Without keys the gradient gives white and the curve gives 1. Both are used as factors, so a
    // system that sets neither keeps its start colour and size.
    EXPECT_EQ(g.evaluate(0.5f), Color::white());
    g.keys = {{0.25f, Color::black()}, {0.75f, Color::white()}};
    EXPECT_EQ(g.evaluate(0.0f), Color::black());
    EXPECT_EQ(g.evaluate(1.0f), Color::white());
    // 0.5 lies halfway between the keys at 0.25 and 0.75, hence halfway from black to white.
    EXPECT_NEAR(g.evaluate(0.5f).r, 0.5f, 1e-5f);

    ParticleCurve c;
    EXPECT_FLOAT_EQ(c.evaluate(0.3f), 1.0f);
    c.keys = {{0, 0}, {0.5f, 2}, {1, 1}};
    // 0.25 is halfway from 0 to 2, which gives 1, and 0.75 is halfway from 2 to 1, which gives
    // 1.5. An input of 2.0 lies past the last key and holds its value of 1.
    EXPECT_FLOAT_EQ(c.evaluate(0.25f), 1.0f);
    EXPECT_FLOAT_EQ(c.evaluate(0.75f), 1.5f);
    EXPECT_FLOAT_EQ(c.evaluate(2.0f), 1.0f);
}

// --- states ---------------------------------------------------------------------------------

TEST(ParticleSystemTest, StopEndsEmissionAndLetsLiveParticlesFinish) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.rateOverTime = 50;
    ps.startLifetime = {1, 1};
    ps.play();
    stepSeconds(app, 0.5);
    // The 25 particles born so far are up to half a second old, and stop() must leave them alone.
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    int alive = ps.particleCount();
    EXPECT_NEAR(alive, 25, 1);

    // Over these 30 frames the count may fall but not rise. The youngest particles are then about
    // 0.5 s old, so some must remain, and the 0.6 s after the loop outlasts them.
    for (int i = 0; i < 30; ++i) {
        app.step(frame60);
        EXPECT_LE(ps.particleCount(), alive);
        alive = ps.particleCount();
    }
    EXPECT_GT(alive, 0);
    stepSeconds(app, 0.6);
    EXPECT_EQ(ps.particleCount(), 0);

    // A stopped system is not used up: play() makes it emit again.
    ps.play();
    stepSeconds(app, 0.2);
    EXPECT_GT(ps.particleCount(), 0);
}

TEST(ParticleSystemTest, RestartClearsAndBeginsANewCycle) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.rateOverTime = 50;
    ps.bursts = {{0.0f, 5}};
    ps.play();
    stepSeconds(app, 0.5);
    // By now the burst of 5 and about 25 from the rate are alive, so the 0 after restart() means
    // they were removed.
    ASSERT_GT(ps.particleCount(), 20);

    ps.restart();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FLOAT_EQ(ps.time(), 0.0f);
    // The burst belongs to the start of a cycle. Had the old cycle gone on, 0.2 s would bring
    // about 10 particles instead of 15.
    stepSeconds(app, 0.2);
    EXPECT_NEAR(ps.particleCount(), 5 + 10, 1);  // the start burst again, then the rate
}

// The second wait has no play() before it, so new particles show that clear() left the emission
// running.
TEST(ParticleSystemTest, ClearRemovesParticlesButKeepsPlaying) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.rateOverTime = 50;
    ps.play();
    stepSeconds(app, 0.2);
    ps.clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());
    stepSeconds(app, 0.2);
    EXPECT_GT(ps.particleCount(), 0);
}

TEST(ParticleSystemTest, PauseFreezesMotionAgeingAndEmission) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.startSpeed = {2, 2};
    ps.rateOverTime = 10;
    ps.play();
    stepSeconds(app, 0.5);
    const int count = ps.particleCount();
    // Taken by value, so it keeps the state from before the pause for the comparisons below.
    const auto before = ps.particle(0);

    ps.pause();
    // isPlaying() is false after stop() as well; isPaused() is what tells the two states apart.
    EXPECT_TRUE(ps.isPaused());
    EXPECT_FALSE(ps.isPlaying());
    stepSeconds(app, 1.0);
    EXPECT_EQ(ps.particleCount(), count);
    expectNear(ps.particle(0).position, before.position);
    EXPECT_FLOAT_EQ(ps.particle(0).age, before.age);

    ps.play();  // resumes, not a new cycle
    EXPECT_TRUE(ps.isPlaying());
    // The pause lasted 1 s and must not count. A new cycle would read 0 here, and a clock that ran
    // on would read 1.5.
    EXPECT_NEAR(ps.time(), 0.5f, 0.01f);
    app.step(frame60);
    EXPECT_GT(ps.particle(0).age, before.age);
}

// In 1 s the rate would have added ten particles, so a count of 1 shows that emission follows
// scaled time just as ageing does. The one particle comes from emit(), which needs no time to
// pass.
TEST(ParticleSystemTest, StandsStillAtTimeScaleZero) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.startSpeed = {2, 2};
    ps.rateOverTime = 10;
    ps.emit(1);
    ps.play();
    app.clock().setTimeScale(0);
    const auto before = ps.particle(0);
    stepSeconds(app, 1.0);
    EXPECT_EQ(ps.particleCount(), 1);
    expectNear(ps.particle(0).position, before.position);
    EXPECT_FLOAT_EQ(ps.particle(0).age, 0.0f);
}

// At double speed 0.45 s counts as 0.9 s of the 1 s life, and 0.55 s counts as 1.1 s.
TEST(ParticleSystemTest, SimulationSpeedRunsTheSystemFaster) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.startLifetime = {1, 1};
    ps.simulationSpeed = 2;
    ps.emit(1);
    stepSeconds(app, 0.45);
    EXPECT_EQ(ps.particleCount(), 1);
    stepSeconds(app, 0.1);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystemTest, DisablingStopsAndClearsAndReenablingPlaysAgain) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    // quietSystem() switched this off. It is on again here because the system is expected to play
    // after re-enabling without a call to play().
    ps.playOnAwake = true;
    ps.rateOverTime = 50;
    ps.play();
    stepSeconds(app, 0.2);
    ASSERT_GT(ps.particleCount(), 0);

    // Unlike stop(), switching the object off removes the live particles, and it does so at once,
    // without waiting for a step.
    ps.gameObject().setActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.gameObject().setActive(true);
    EXPECT_TRUE(ps.isPlaying());
}

// --- where particles start and go -----------------------------------------------------------

struct ShapeCase {
    const char* name;
    ParticleShape shape;
    // Holds for every particle at birth: local position and velocity (emitter at the origin).
    std::function<bool(Vec3 position, Vec3 velocity)> holds;
};

class ParticleSystemShapes : public ::testing::TestWithParam<ShapeCase> {};

// The particles are read straight after emit(), before any step, so these are their values at
// birth. The emitter sits unturned at the origin, so local and world coordinates agree.
TEST_P(ParticleSystemShapes, StartParticlesWhereTheShapeSays) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.shape = GetParam().shape;
    ps.startSpeed = {2, 2};
    ps.emit(200);
    for (int i = 0; i < ps.particleCount(); ++i) {
        const auto p = ps.particle(i);
        // Whatever direction a shape picks, it must have unit length, or the speed would differ
        // from startSpeed.
        ASSERT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        ASSERT_TRUE(GetParam().holds(p.position, p.velocity))
            << "position " << p.position.x << "," << p.position.y << " velocity " << p.velocity.x << ","
            << p.velocity.y;
    }
}

constexpr float kEps = 1e-4f;

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleSystemShapes,
    ::testing::Values(
        ShapeCase{"point", {ParticleShapeType::Point},
                  [](Vec3 p, Vec3 v) { return glm::length(p) < kEps && std::abs(v.z) < kEps; }},
        ShapeCase{"circle", {ParticleShapeType::Circle, 2.0f},
                  [](Vec3 p, Vec3 v) {
                      // The part of the position that lies along the direction of flight. It
                      // equals the distance from the centre only if the particle flies straight
                      // outwards.
                      const float outward = glm::dot(glm::normalize(Vec2(v)), Vec2(p));
                      return glm::length(p) <= 2.0f + kEps && std::abs(outward - glm::length(p)) < 1e-3f;
                  }},
        ShapeCase{"straightCone", {ParticleShapeType::Cone, 0.5f, 0.0f},
                  [](Vec3 p, Vec3 v) {
                      // Particles start on a flat line, up to the radius on either side of the
                      // centre, and with an angle of 0 they all fly straight up.
                      return std::abs(p.x) <= 0.5f + kEps && std::abs(p.y) < kEps && std::abs(v.x) < kEps && v.y > 0;
                  }},
        ShapeCase{"wideCone", {ParticleShapeType::Cone, 1.0f, 45.0f},
                  [](Vec3 p, Vec3 v) {
                      // A particle to the right of the centre must fly to the right, and likewise
                      // on the left. Those within kEps of the centre are exempt, as the sign of x
                      // means little there.
                      const bool leansOut = std::abs(p.x) < kEps || (p.x > 0) == (v.x > 0);
                      // At 45 degrees to either side the upward speed is at least as large as the
                      // sideways speed.
                      return v.y >= std::abs(v.x) - kEps && leansOut;
                  }},
        ShapeCase{"box", {ParticleShapeType::Box, 1.0f, 0.0f, {2, 4, 0}},
                  [](Vec3 p, Vec3 v) {
                      // The box size holds full extents, so 2 by 4 reaches 1 and 2 from the
                      // centre.
                      return std::abs(p.x) <= 1 + kEps && std::abs(p.y) <= 2 + kEps && std::abs(v.x) < kEps && v.y > 0;
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpaceCase {
    const char* name;
    ParticleSimulationSpace space;
    float expectedX;  // world x of a still particle after the emitter moved from 0 to 5
};

class ParticleSystemSpace : public ::testing::TestWithParam<SpaceCase> {};

// particle() reports world positions in both spaces. A local particle is therefore seen at 5 once
// the emitter has moved, although its place relative to the emitter is the same.
TEST_P(ParticleSystemSpace, DecidesWhetherParticlesFollowTheEmitter) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.simulationSpace = GetParam().space;
    ps.emit(1);
    ps.transform().setPosition({5, 0, 0});
    app.step(frame60);
    EXPECT_NEAR(ps.particle(0).position.x, GetParam().expectedX, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleSystemSpace,
                         ::testing::Values(SpaceCase{"local", ParticleSimulationSpace::Local, 5.0f},
                                           SpaceCase{"world", ParticleSimulationSpace::World, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// No step runs between moving the emitter and reading the particle, so emit() itself must use the
// current position.
TEST(ParticleSystemTest, EmitsFromWhereTheEmitterIsInWorldSpace) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.simulationSpace = ParticleSimulationSpace::World;
    ps.transform().setPosition({-3, 2, 0});
    ps.emit(1);
    expectNear(ps.particle(0).position, {-3, 2, 0});
}

// Same seed, same show: the game's replays and tests rely on it.
std::vector<Vec3> runFountain(uint64_t seed) {
    // Each call builds its own App, so no random state carries over from the run before. The
    // circle and the speed range both need random picks, which gives the seed something to change.
    AppOptions options = rt::headlessOptions();
    options.seed = seed;
    App app(std::move(options));
    ParticleSystem& ps = quietSystem(app);
    ps.shape = {ParticleShapeType::Circle, 1.5f};
    ps.startSpeed = {1, 5};
    ps.rateOverTime = 30;
    ps.play();
    stepSeconds(app, 0.5);
    std::vector<Vec3> out;
    for (int i = 0; i < ps.particleCount(); ++i) out.push_back(ps.particle(i).position);
    return out;
}

TEST(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    const auto a = runFountain(7);
    const auto b = runFountain(7);
    const auto c = runFountain(8);
    // Two empty lists would be equal too, and the comparison below would prove nothing.
    ASSERT_FALSE(a.empty());
    // Compares exactly, without a tolerance, since a replay has to match and not just come close.
    // The run with seed 8 rules out a system that ignores its seed.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// --- drawing --------------------------------------------------------------------------------

TEST(ParticleSystemTest, CollectAddsOneQuadPerLiveParticle) {
    App app{rt::headlessOptions()};
    Camera& camera = mainCamera(app);
    ParticleSystem& ps = quietSystem(app);
    ps.startLifetime = {0.5f, 0.5f};
    ps.emit(3);
    // The system must be listed among the scene's renderers as soon as the component is added.
    EXPECT_NE(std::find(app.scene().registry<Renderer>().begin(), app.scene().registry<Renderer>().end(), &ps),
              app.scene().registry<Renderer>().end());

    SpriteBatch batch;
    ps.collect(batch, camera);
    EXPECT_EQ(batch.size(), 3u);

    stepSeconds(app, 0.6);
    // Empties the batch so that the three quads collected before do not count in the second check.
    batch.clear();
    ps.collect(batch, camera);
    EXPECT_EQ(batch.size(), 0u);
}

// Covers two ways of being invisible: zero alpha at normal size, and zero size in opaque white.
// All four particles are alive when collect() runs. The first two must keep the alpha they were
// emitted with, although startColor is white again by then.
TEST(ParticleSystemTest, InvisibleParticlesAreNotDrawn) {
    App app{rt::headlessOptions()};
    Camera& camera = mainCamera(app);
    ParticleSystem& ps = quietSystem(app);
    ps.startColor = Color::white().withAlpha(0);
    ps.emit(2);
    ps.startColor = Color::white();
    ps.startSize = {0, 0};
    ps.emit(2);
    SpriteBatch batch;
    ps.collect(batch, camera);
    EXPECT_EQ(batch.size(), 0u);
}

struct QuadCase {
    const char* name;
    float rotation;      // degrees
    Vec3 lowerLeft;      // the first corner's world position
    Vec3 upperRight;     // the third corner's world position
};

class ParticleSystemQuads : public ::testing::TestWithParam<QuadCase> {};

// A size of 2 around (3, 1) puts the corners 1 unit away, from (2, 0) to (4, 2). A quarter turn is
// counterclockwise and carries the first corner's offset from (-1, -1) to (1, -1), so it lands on
// (4, 0).
TEST_P(ParticleSystemQuads, FaceTheCameraAtTheParticlesSizeAndRotation) {
    App app{rt::headlessOptions()};
    Camera& camera = mainCamera(app);
    ParticleSystem& ps = quietSystem(app);
    ps.transform().setPosition({3, 1, 0});
    ps.startSize = {2, 2};
    // Equal ends make the range a single value, so the corners can be predicted.
    ps.startRotation = {GetParam().rotation, GetParam().rotation};
    ps.startColor = Color::hex(0xff8000);
    ps.sortingOrder = 4;
    ps.emit(1);

    SpriteBatch batch;
    ps.collect(batch, camera);
    const std::vector<Vertex> v = drawnVertices(batch);
    ASSERT_EQ(v.size(), 4u);
    // Vertices 0 and 2 are opposite corners, so together they fix the quad's centre, size and
    // turn.
    expectNear(v[0].position, GetParam().lowerLeft);
    expectNear(v[2].position, GetParam().upperRight);
    EXPECT_TRUE(v[0].color == Rgba8::from(Color::hex(0xff8000)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleSystemQuads,
                         ::testing::Values(QuadCase{"upright", 0, {2, 0, 0}, {4, 2, 0}},
                                           QuadCase{"quarterTurn", 90, {4, 0, 0}, {2, 2, 0}},
                                           QuadCase{"halfTurn", 180, {4, 2, 0}, {2, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bounds have to hold whole quads, not just their centres: 0.25 is half the particle size.
// With the emitter away from the origin, bounds left in local coordinates would fail as well.
TEST(ParticleSystemTest, BoundsHoldEveryParticle) {
    App app{rt::headlessOptions()};
    ParticleSystem& ps = quietSystem(app);
    ps.shape = {ParticleShapeType::Circle, 4.0f};
    ps.startSize = {0.5f, 0.5f};
    ps.transform().setPosition({10, -2, 0});
    ps.emit(50);
    const Bounds b = ps.worldBounds();
    for (int i = 0; i < ps.particleCount(); ++i) {
        const Vec3 p = ps.particle(i).position;
        EXPECT_TRUE(p.x - 0.25f >= b.min.x && p.x + 0.25f <= b.max.x && p.y - 0.25f >= b.min.y && p.y + 0.25f <= b.max.y);
    }
}

}  // namespace
}  // namespace rt
