/*
 * Runs a round of Pong: recordStart fits the field to the screen and sets the paddle's limits,
 * resetRun opens play and serves, and then paddle contacts score while ballLost takes lives until
 * it calls GameOver. The limits, the lives and the number of balls in play sit in Statics, kept
 * with the app. The limits have to be set before a serve or a paddle move, since both read them.
 * gameOn gates serving, steering, scoring and losses.
 */
#include "minigames/pong/pong_mini_game_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/physics/collision2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_text.h"

namespace minigames {

using namespace pong_tuning;

namespace {

constexpr float degrees = 3.14159265f / 180;

}  // namespace

PongMiniGameScript::Statics& PongMiniGameScript::statics(rt::App& app) { return app.shared().get<Statics>(); }

void PongMiniGameScript::awake() {
    frame_ = getComponent<MiniGameFrame>();
    playerRB = getComponent<rt::Rigidbody2D>();
    if (rt::Transform* art = transform().child(0)) paddleAnimator_ = art->gameObject().getComponent<rt::Animator>();
    bind("SpawnBall", &PongMiniGameScript::SpawnBall);
    bind("DeactivateAllBalls", &PongMiniGameScript::DeactivateAllBalls);
    bind("PlayLifeLostSound", &PongMiniGameScript::PlayLifeLostSound);
    paddleX_ = transform().position().x;
}

// --- the frame's moments ------------------------------------------------------------------------

// Fits the playfield to the screen, whatever its shape: walls on its edges and top, the paddle a
// fifth of the way up, the serve point just under the top.
void PongMiniGameScript::recordStart() {
    Statics& s = statics(app());
    frame().gameOn = false;
    const rt::Camera* camera = rt::Camera::main(scene());
    const float w = static_cast<float>(app().screen().width()), h = static_cast<float>(app().screen().height());
    const float half = static_cast<float>(app().screen().width() / 2);
    auto world = [&](float x, float y) {
        rt::Vec3 p = camera ? camera->screenToWorldPoint({x, y, 10}) : rt::Vec3(0, 0, 0);
        p.z = 0;
        return p;
    };
    auto put = [&](rt::ObjectId id, rt::Vec3 at) {
        if (rt::GameObject* object = scene().resolve(id)) object->transform().setPosition(at);
    };
    put(leftWall, world(0, h * 0.5f));
    put(rightWall, world(w, h * 0.5f));
    put(topWall, {0, world(half, h).y, 0});
    const rt::Vec3 paddle = world(half, h / 5);
    transform().setPosition(paddle);
    if (playerRB) playerRB->setPosition({paddle.x, paddle.y});
    put(ballSpawner, world(half, h) - rt::Vec3(0, serveDrop, 0));
    defaultPlayerPos = paddle;
    paddleX_ = paddle.x;
    maxY = paddle.y;
    const rt::GameObject* left = scene().resolve(leftWall);
    const rt::GameObject* right = scene().resolve(rightWall);
    // The limits are read back from the walls just placed, so this has to follow the put calls.
    // Walls at -5 and 5 give a range of -3 to 3; walls at -1.5 and 1.5 give 0.5 and -0.5, which
    // cross.
    s.playerLeftClampX = (left ? left->transform().position().x : world(0, 0).x) + clampInset;
    s.playerRightClampX = (right ? right->transform().position().x : world(w, 0).x) - clampInset;
    // A screen narrower than the paddle's margins leaves it one place to stand: the middle.
    if (s.playerLeftClampX > s.playerRightClampX) s.playerLeftClampX = s.playerRightClampX = paddle.x;
}

void PongMiniGameScript::resetRun() {
    Statics& s = statics(app());
    // SpawnBall at the end refuses to serve while gameOn is false, and it adds to
    // numberOfActiveBalls, so the flag and the zeroed count both have to come first.
    frame().gameOn = true;
    s.numberOfLifes = lives;
    numberOfHits = totalScore = 0;
    s.numberOfActiveBalls = 0;
    oldTouchPositionsM.reset();
    showLives();
    frame().setScore(0);
    SpawnBall();
}

// --- serving ------------------------------------------------------------------------------------

void PongMiniGameScript::SpawnBall() {
    if (!frame().gameOn || balls.empty()) return;
    Statics& s = statics(app());
    // The next ball of the pool in turn that is not in play: a ball still in the rally is never
    // pulled back to the top to serve again.
    const int count = static_cast<int>(balls.size());
    rt::GameObject* ball = nullptr;
    // Starts at ballIdex and wraps round: with five balls and ballIdex 3 the order is 3, 4, 0, 1,
    // 2. Ids that do not resolve are passed over, and ballIdex moves on to the slot after the one
    // taken, so serves rotate through the pool.
    for (int tried = 0; tried < count && !ball; ++tried) {
        const int index = (ballIdex + tried) % count;
        rt::GameObject* candidate = scene().resolve(balls[static_cast<size_t>(index)]);
        if (candidate && !candidate->activeSelf()) {
            ball = candidate;
            ballIdex = (index + 1) % count;
        }
    }
    if (!ball) {
        rt::logWarning("Pong has no free ball left in its pool of ", count, ": the serve is skipped");
        return;
    }
    rt::Random& random = app().random();
    const rt::GameObject* spawner = scene().resolve(ballSpawner);
    const float x = random.range(s.playerLeftClampX, s.playerRightClampX);
    const float y = spawner ? spawner->transform().position().y : 0;
    ball->setActive(true);
    ball->transform().setPosition({x, y, 0});
    if (auto* body = ball->getComponent<rt::Rigidbody2D>()) {
        body->setPosition({x, y});
        // A pooled ball may still carry the motion of its last rally; zeroing it first lets the
        // impulse alone set the serve.
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        body->addForce({random.range(-serveSideMax, serveSideMax), serveDown}, rt::ForceMode2D::Impulse);
    }
    if (!ballSprites.empty())
        if (auto* look = ball->getComponent<rt::SpriteRenderer>())
            look->sprite = ballSprites[static_cast<size_t>(random.range(0, static_cast<int>(ballSprites.size())))];
    ++s.numberOfActiveBalls;
}

void PongMiniGameScript::DeactivateAllBalls() {
    frame().gameOn = false;
    for (rt::ObjectId id : balls)
        if (rt::GameObject* ball = scene().resolve(id)) ball->setActive(false);
    statics(app()).numberOfActiveBalls = 0;
    placePaddle(defaultPlayerPos.x);
}

// --- the paddle ---------------------------------------------------------------------------------

void PongMiniGameScript::update() {
    if (!frame().gameOn) return;
    movePaddle();
}

void PongMiniGameScript::movePaddle() {
    const rt::Input& input = app().input();
    float x = paddleX_;
    // A new press starts from its own point. Otherwise lifting the finger and touching down
    // elsewhere would make the paddle jump by the gap between.
    if (input.pressBegan()) oldTouchPositionsM.reset();
    if (frame().pointerHeld()) {
        const rt::Vec2 now = input.pointerPosition();
        if (!oldTouchPositionsM) oldTouchPositionsM = now;
        const rt::Camera* camera = rt::Camera::main(scene());
        const float pixels = static_cast<float>(std::max(1, app().screen().height()));
        // World units covered by one screen pixel: an orthographicSize of 5 on a screen 1000
        // pixels high gives 0.01, so a drag of 50 pixels moves the paddle 0.5. With no camera the
        // finger moves nothing.
        const float unitsPerPixel = camera ? 2 * camera->orthographicSize / pixels : 0;
        x += (now.x - oldTouchPositionsM->x) * unitsPerPixel;
        oldTouchPositionsM = now;
    }
    const float dt = static_cast<float>(app().clock().deltaTime());
    if (input.keyHeld(rt::Key::Left) || input.keyHeld(rt::Key::A)) x -= keySpeed * dt;
    if (input.keyHeld(rt::Key::Right) || input.keyHeld(rt::Key::D)) x += keySpeed * dt;
    if (x != paddleX_) placePaddle(x);
}

void PongMiniGameScript::placePaddle(float x) {
    const Statics& s = statics(app());
    // std::clamp needs a lower limit that does not exceed the upper, which recordStart ensures.
    // Since paddleX_ holds the clamped value, a finger dragged past the wall builds up no surplus,
    // and the paddle turns back as soon as the finger does.
    paddleX_ = std::clamp(x, s.playerLeftClampX, s.playerRightClampX);
    if (playerRB) playerRB->movePosition({paddleX_, maxY});
    else transform().setPosition({paddleX_, maxY, transform().position().z});
}

// --- returns and losses -------------------------------------------------------------------------

void PongMiniGameScript::onCollisionEnter2D(const rt::Collision2D& collision) {
    rt::GameObject& other = collision.gameObject();
    if (!frame().gameOn || !other.compareTag("Ball")) return;
    Statics& s = statics(app());
    ++numberOfHits;
    ++totalScore;
    frame().setScore(totalScore);
    if (paddleAnimator_) paddleAnimator_->play("pongAnim", 0);
    frame().playEffect(collisionSound);
    frame().show(hint, false);
    if (collision.rigidbody) returnBall(other, *collision.rigidbody);
    // Integer division: with two balls in play 15 returns give 7 and 16 give 8, which calls the
    // next ball. With three in play the count still restarts at 24 but nothing is served. The max
    // guards against dividing by zero.
    if (numberOfHits / std::max(1, s.numberOfActiveBalls) >= returnsPerBall) {
        numberOfHits = 0;
        if (s.numberOfActiveBalls <= mostBalls - 1) SpawnBall();
    }
}

// Off the paddle's middle a ball goes straight up, off its ends at up to deflectionMax to that
// side: where the ball meets the paddle is how the player aims. Its speed is kept.
void PongMiniGameScript::returnBall(rt::GameObject& ball, rt::Rigidbody2D& body) {
    const float halfWidth = std::max(0.01f, paddleHalfWidth);
    // A ball 0.6 right of the middle of a paddle with half-width 1.2 has offset 0.5 and leaves at
    // 27.5 degrees to the right; contacts beyond the ends count as the end.
    const float offset = std::clamp((ball.transform().position().x - paddleX_) / halfWidth, -1.0f, 1.0f);
    const rt::Vec2 v = body.velocity();
    const float speed = std::max(std::hypot(v.x, v.y), std::fabs(serveDown));
    const float angle = offset * deflectionMax * degrees;
    // The angle is measured from straight up, hence sine for x and cosine for y. At 55 degrees the
    // cosine is still 0.57, so the ball leaves upwards and above leastClimb's share.
    body.setVelocity({speed * std::sin(angle), speed * std::cos(angle)});
}

void PongMiniGameScript::fixedUpdate() {
    if (!frame().gameOn) return;
    for (rt::ObjectId id : balls) {
        rt::GameObject* ball = scene().resolve(id);
        if (ball && ball->activeSelf())
            if (auto* body = ball->getComponent<rt::Rigidbody2D>()) keepClimbing(*body);
    }
}

// Balls knock each other about; one knocked flat would cross from wall to wall for ever.
void PongMiniGameScript::keepClimbing(rt::Rigidbody2D& body) const {
    const rt::Vec2 v = body.velocity();
    const float speed = std::hypot(v.x, v.y);
    if (speed <= 0.001f || std::fabs(v.y) >= speed * leastClimb) return;
    // Raises the vertical part and shrinks the sideways part to match, so the speed stays the
    // same: at speed 10 with a vertical 1, vy becomes 3.5 and vx about 9.37. A vertical of exactly
    // 0 turns upwards.
    const float vy = (v.y < 0 ? -1.0f : 1.0f) * speed * leastClimb;
    const float vx = (v.x < 0 ? -1.0f : 1.0f) * std::sqrt(speed * speed - vy * vy);
    body.setVelocity({vx, vy});
}

void PongMiniGameScript::ballLost(rt::GameObject& ball) {
    // The activeSelf test keeps a second report of the same ball from costing another life, as the
    // first one switches the ball off before the counts change.
    if (!frame().gameOn || !ball.activeSelf()) return;
    Statics& s = statics(app());
    ball.setActive(false);
    --s.numberOfLifes;
    --s.numberOfActiveBalls;
    showLives();
    PlayLifeLostSound();
    // Comes after the lost ball is off and uncounted, so that ball is itself free to be served
    // again.
    if (s.numberOfLifes > 0) SpawnBall();
    else GameOver();
}

void PongMiniGameScript::PlayLifeLostSound() { frame().playEffect(lifeLostSound); }

void PongMiniGameScript::showLives() {
    if (lifes) lifes->text = std::to_string(std::max(0, statics(app()).numberOfLifes));
}

// Both passes of the one-frame second chance clear the balls and play the clip; the second one
// shakes, vibrates and shows the game-over menu.
void PongMiniGameScript::GameOver() {
    DeactivateAllBalls();
    frame().playGameOverSound();
    if (frame().secondChancePass()) return;
    frame().shakeCamera();
    frame().vibrate();
    frame().setScore(totalScore);
    frame().showGameOver();
}

}  // namespace minigames
