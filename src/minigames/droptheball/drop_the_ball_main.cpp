/*
 * Runs the cycle of aiming, shooting and reloading, and feeds the pool of numbered balls. resetRun
 * lays out the first row and schedules EnableControls, after which update turns input into an aim
 * and shoot launches the ball. While played is set, update just times the flight; shotLanded then
 * reloads and calls GenerateBalls, whose upward step can lead to GameOver. The run flag is held
 * both in Statics, for the numbered balls, and in the frame, so the two must change together when
 * a run starts or ends.
 */
#include "minigames/droptheball/drop_the_ball_main.h"

#include <algorithm>
#include <cmath>

#include "minigames/droptheball/up_moving_balls.h"
#include "runtime/anim/particle_system.h"
#include "runtime/anim/trail_renderer.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"

namespace minigames {

using namespace drop_the_ball_tuning;

namespace {

constexpr float degreesPerRadian = 57.2957795f;
constexpr rt::Key fireKeys[] = {rt::Key::Space, rt::Key::Enter, rt::Key::Up};

// A turn in degrees brought into (-180, 180].
float wrapDegrees(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270
    // becomes -90, and -180 becomes 180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

}  // namespace

DropTheBallMain::Statics& DropTheBallMain::statics(rt::App& app) { return app.shared().get<Statics>(); }

DropTheBallMain* DropTheBallMain::live(rt::App& app) {
    // An instance that found no frame stays claimed but disabled; this check keeps callers away
    // from frame(), which dereferences frame_.
    DropTheBallMain* game = Instance(app);
    return game && game->frame_ && game->enabled() ? game : nullptr;
}

void DropTheBallMain::awake() {
    if (!claimInstance()) return;
    frame_ = getComponent<MiniGameFrame>();
    if (!frame_) {
        // A controller without its frame has no menus, score or runs: it stays out of the game.
        rt::logWarning("DropTheBallMain finds no MiniGameFrame beside it and stays idle");
        setEnabled(false);
        return;
    }
    bind("EnableControls", &DropTheBallMain::EnableControls);
    bind("ResetBallPosition", &DropTheBallMain::ResetBallPosition);
    bind("GenerateBalls", &DropTheBallMain::GenerateBalls);
    bind("AddScrore", &DropTheBallMain::AddScrore);
    bind("AddOneGem", &DropTheBallMain::AddOneGem);
    bind("DeactiateBalls", &DropTheBallMain::DeactiateBalls);
    bind("DelayGameOver", &DropTheBallMain::DelayGameOver);
    bind("PlayCollisonSound", &DropTheBallMain::PlayCollisonSound);
    bind("PlayExplSound", &DropTheBallMain::PlayExplSound);
    // What a press of the watch-video button schedules: there is nothing to give.
    bindFn("DelayAddForWatchVideo", [](const rt::OpArg&) {});
    Statics& s = statics(app());
    // The numbered balls reach the marker through the shared state, so its id has to be there
    // before a run starts.
    s.s_gameOverX = gameOverX;
    s.gameOn = false;
    for (UpMovingBalls* numbered : balls) numbered->DeactivateBall();
    if (ball) {
        // The ball's place in the scene becomes the spot a reload returns it to; without gravity
        // it waits there until it is shot.
        ballStartPos = ball->transform().position();
        ball->setGravityScale(0);
    }
    frame().show(gameOverX, false);
    usedPositions.reserve(startPositions.size());
}

void DropTheBallMain::onDestroy() {
    // A copy that failed to claim the instance must not clear the run flag of the game that holds
    // it.
    if (!isInstance()) return;
    statics(app()).gameOn = false;
    releaseInstance();
}

bool DropTheBallMain::isGem(const UpMovingBalls& numbered) const {
    const auto* look = numbered.getComponent<rt::SpriteRenderer>();
    // The sprite itself is the record of a gem, so there is no flag to keep in step; the null test
    // stops an unset gemSprite from matching a ball without a sprite.
    return look && gemSprite && look->sprite == gemSprite;
}

void DropTheBallMain::setLook(UpMovingBalls& numbered, bool gem) {
    if (auto* look = numbered.getComponent<rt::SpriteRenderer>()) look->sprite = gem ? gemSprite : ballSprite;
    // Must follow the sprite change, because showLives asks isGem whether to tint the ball white
    // or by its lives.
    numbered.showLives();
}

// --- runs ---------------------------------------------------------------------------------------

void DropTheBallMain::resetRun() {
    // Drops calls still pending from the last run; a late DelayGameOver would clear the new row
    // and open the menu.
    cancelInvoke();
    ballsCtrl = 0;
    ResetBallPosition();
    DeactiateBalls();
    statics(app()).gameOn = false;
    frame().gameOn = false;
    rt::Random& random = app().random();
    UpMovingBalls* last = nullptr;
    for (size_t column = 0; column < startPositions.size() && column < balls.size(); ++column) {
        last = balls[column];
        last->Init(startPositions[column]);
        // The upper bound is exclusive, hence the + 1. One to three steps from y -3 leave a ball
        // at -1.95, -0.9 or 0.15, well below the top line.
        for (int steps = random.range(firstRowStepsMin, firstRowStepsMax + 1); steps > 0; --steps) last->MoveBallUp();
        ++ballsCtrl;
    }
    // The next batch continues after the slots the first row took. The modulo wraps when the row
    // used the whole pool, and max avoids a division by zero when the pool is empty.
    ballsCtrl %= std::max<int>(1, static_cast<int>(balls.size()));
    if (last && random.range(0, 100) < firstRowGemChance) setLook(*last, true);
    // Until this call arrives both run flags stay false, so update ignores aiming and shooting.
    invoke("EnableControls", controlsDelay);
}

void DropTheBallMain::EnableControls() {
    statics(app()).gameOn = true;
    frame().gameOn = true;
}

// --- aiming and shooting ------------------------------------------------------------------------

rt::Vec2 DropTheBallMain::shooter() const {
    const rt::GameObject* pointer = scene().resolve(arrow);
    const rt::Vec3 at = pointer ? pointer->transform().position() : ballStartPos;
    return {at.x, at.y};
}

void DropTheBallMain::update() {
    const double dt = app().clock().deltaTime();
    if (played) {
        // A shot caught on the numbered balls is called back, as if it had reached the floor.
        shotTime_ += dt;
        if (shotTime_ > longestShot) shotLanded();
        return;
    }
    // Paused: the aim and the shot wait for the run to go on.
    if (!statics(app()).gameOn || !ball || frame().shown(frame().exitMenu)) return;
    const rt::Input& input = app().input();
    const bool left = input.keyHeld(rt::Key::Left), right = input.keyHeld(rt::Key::Right);
    // Both arrows held together cancel out. Scaling by the frame time keeps the turn rate steady:
    // a 0.02 s frame turns the aim 1.8 degrees.
    if (left != right) aimBy((right ? keyAimRate : -keyAimRate) * static_cast<float>(dt));
    bool fireKeyHeld = false;
    for (rt::Key key : fireKeys) fireKeyHeld = fireKeyHeld || input.keyHeld(key);
    // A held fire key keeps the pointer from steering, so the aim set with the arrow keys is the
    // one that gets fired.
    if (input.pressHeld() && frame().pressHeld() && !fireKeyHeld)
        if (const rt::Camera* camera = rt::Camera::main(scene())) {
            const rt::Vec2 finger = input.pointerPosition();
            // The camera's negated z is the depth from it to the plane at z 0, where the aim is
            // worked out.
            const rt::Vec3 world = camera->screenToWorldPoint({finger.x, finger.y, -camera->transform().position().z});
            aimAt({world.x, world.y});
        }
    if (frame().pressEnded() || input.keyPressed(rt::Key::Down)) shoot();
}

void DropTheBallMain::aimAt(rt::Vec2 world) {
    if (rt::GameObject* marker = scene().resolve(drag)) marker->transform().setPosition({world.x, world.y, 0});
    // Points from the finger back to the shooter, so subtracting 90 below gives 0 for a finger
    // straight underneath; a finger one unit right and one down gives 135 - 90 = 45.
    const rt::Vec2 fromFinger = shooter() - world;
    if (glm::dot(fromFinger, fromFinger) < 1e-8f) return;  // on the shooter itself: the aim stays
    aimDegrees_ = std::atan2(fromFinger.y, fromFinger.x) * degreesPerRadian - 90;
    aimBy(0);
}

// Wrapping before the clamp to -80 ... 80 keeps the side right: a finger up and to the right gives
// -225, which wraps to 135 and clamps to 80, where a bare clamp would swing the arrow left to -80.
void DropTheBallMain::aimBy(float degrees) {
    // Never level or upwards: every shot comes down to the floor.
    aimDegrees_ = std::clamp(wrapDegrees(aimDegrees_ + degrees), lowestAim - 90, 90 - lowestAim);
    if (rt::GameObject* pointer = scene().resolve(arrow)) pointer->transform().setLocalEulerAngles({0, 0, aimDegrees_});
}

void DropTheBallMain::shoot() {
    if (!ball || played) return;
    const float radians = aimDegrees_ / degreesPerRadian;
    // Matches the arrow's angle: 0 gives (0, -1), and 30 gives about (0.5, -0.87). The length is
    // 1, so the impulse is the same for any aim.
    const rt::Vec2 direction{std::sin(radians), -std::cos(radians)};
    if (rt::GameObject* marker = scene().resolve(drag))
        marker->transform().setPosition(rt::Vec3(shooter() + direction * keyAimReach, 0));
    frame().show(arrow, false);
    ball->addForce(direction * shotImpulse, rt::ForceMode2D::Impulse);
    if (rt::GameObject* trail = scene().resolve(trailGO)) {
        // Cleared before it is shown, so no streak joins the last flight to this one.
        if (auto* streak = trail->getComponent<rt::TrailRenderer>()) streak->clear();
        trail->setActive(true);
    }
    played = true;
    shotTime_ = 0;
    frame().show(hint, false);
}

// Later hits of the same shot call this again without further effect; ResetBallPosition takes the
// gravity away.
void DropTheBallMain::shotHit() {
    if (ball) ball->setGravityScale(1);
}

void DropTheBallMain::ResetBallPosition() {
    frame().show(trailGO, false);
    frame().show(arrow, true);
    aimDegrees_ = 0;
    aimBy(0);
    if (ball) {
        // Speed and spin are cleared along with the position, or the reloaded ball would drift off
        // its start.
        ball->setGravityScale(0);
        ball->setVelocity({0, 0});
        ball->setAngularVelocity(0);
        ball->setPosition({ballStartPos.x, ballStartPos.y});
        ball->setRotation(0);
    }
    played = false;
}

void DropTheBallMain::shotLanded() {
    // The floor and the time limit can both report the same shot; the first clears played, so the
    // second brings no extra batch.
    if (!played) return;
    ResetBallPosition();
    // After the run's end the shot only goes home; no more balls come.
    if (statics(app()).gameOn) GenerateBalls();
}

// --- the balls ----------------------------------------------------------------------------------

UpMovingBalls* DropTheBallMain::takePoolBall() {
    // Slots are handed out in turn whether or not their ball is still in play, so the pool must be
    // larger than the number of balls the field can hold.
    if (balls.empty()) return nullptr;
    UpMovingBalls* taken = balls[static_cast<size_t>(ballsCtrl) % balls.size()];
    ballsCtrl = (ballsCtrl + 1) % static_cast<int>(balls.size());
    return taken;
}

void DropTheBallMain::GenerateBalls() {
    usedPositions.clear();
    rt::Random& random = app().random();
    const int columns = static_cast<int>(startPositions.size());
    // Without the cap at the number of columns, the retry loop below could run out of free columns
    // and never end.
    const int count = std::min(random.range(batchMin, batchMax + 1), columns);
    UpMovingBalls* last = nullptr;
    for (int i = 0; i < count; ++i) {
        int column = random.range(0, columns);
        while (std::find(usedPositions.begin(), usedPositions.end(), column) != usedPositions.end())
            column = random.range(0, columns);
        usedPositions.push_back(column);
        if (UpMovingBalls* numbered = takePoolBall()) {
            // A reused ball may still wear the gem look from its last time in play.
            setLook(*numbered, false);
            numbered->Init(startPositions[static_cast<size_t>(column)]);
            last = numbered;
        }
    }
    if (last && random.range(0, 100) < batchGemChance) setLook(*last, true);
    // The new balls rise with the rest, ending at y -1.95, which frees the entry row for the next
    // batch.
    for (UpMovingBalls* numbered : balls) numbered->MoveBallUp();
}

void DropTheBallMain::DeactiateBalls() {
    // The marker may be a child of the ball that ended the run; it is detached first, or it would
    // be parked along with that ball.
    if (rt::GameObject* marker = scene().resolve(gameOverX)) {
        marker->transform().setParent(nullptr, true);
        marker->setActive(false);
    }
    rt::GameObject* parent = scene().resolve(ballParent);
    for (UpMovingBalls* numbered : balls) {
        if (parent) numbered->transform().setParent(&parent->transform(), true);
        numbered->DeactivateBall();
    }
}

void DropTheBallMain::AddScrore() {
    frame().addScore(1);
    frame().playEffect(pointWon);
}

void DropTheBallMain::AddOneGem() {
    frame().addDiamonds(1);
    frame().playEffect(diamondWon);
}

void DropTheBallMain::PlayCollisonSound() { frame().playEffect(collisionSound); }
void DropTheBallMain::PlayExplSound() { frame().playEffect(explosionSnd); }

// --- the end ------------------------------------------------------------------------------------

void DropTheBallMain::GameOver() {
    frame().vibrate();
    // Cleared at once, since GenerateBalls may still be moving other balls over the line. The
    // field and the marked ball stay in view until DelayGameOver.
    statics(app()).gameOn = false;
    frame().gameOn = false;
    frame().playGameOverSound();
    invoke("DelayGameOver", gameOverDelay);
}

void DropTheBallMain::DelayGameOver() {
    DeactiateBalls();
    frame().showGameOver();
}

}  // namespace minigames
