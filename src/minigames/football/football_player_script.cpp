/*
 * Moves one striker, from touches and keys in update() or by the computer's chase in
 * fixedUpdate(); isThisAI decides which of the two acts, and both wait for play. StartGame has to
 * run first, since it fetches the body and sets the limits that every move towards a finger, key
 * or ball is clamped to. A hit on the ball turns the chase into a retreat to startPos until the
 * delayed SetHitBallToFalse ends it.
 */
#include "minigames/football/football_player_script.h"

#include <algorithm>

#include "minigames/football/football_ball_script.h"
#include "minigames/football/football_script.h"
#include "runtime/core/app.h"
#include "runtime/core/move_towards.h"
#include "runtime/physics/collision2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/ui/ui_canvas.h"

namespace minigames {

using namespace football_striker_tuning;

void FootballPlayerScript::awake() {
    bind("StartGame", &FootballPlayerScript::StartGame);
    bind("ResetPos", &FootballPlayerScript::ResetPos);
    bind("SetHitBallToFalse", &FootballPlayerScript::SetHitBallToFalse);
}

void FootballPlayerScript::StartGame() {
    thisBody = getComponent<rt::Rigidbody2D>();
    const rt::Vec3 at = transform().position();
    // The half comes from where the striker stands: x = 5 gives 2 to 10, x = -5 gives -10 to -2.
    // The smaller limit goes first, as std::clamp requires, and left() reads the sign of the
    // second.
    xPosClamp = at.x > 0 ? rt::Vec2(halfLimit, sideLimit) : rt::Vec2(-sideLimit, -halfLimit);
    isThisAI = FootballScript::statics(app()).useAI && gameObject().name() == "Player2";
    startPos = at;
    aiSpeed = app().random().range(aiSpeedMin, aiSpeedMax);
    hitBall = false;
    finger_ = -1;
}

void FootballPlayerScript::ResetPos() {
    if (thisBody) thisBody->setPosition({startPos.x, startPos.y});
}

void FootballPlayerScript::SetHitBallToFalse() { hitBall = false; }

void FootballPlayerScript::moveTo(rt::Vec2 world) {
    if (!thisBody) return;
    thisBody->movePosition({std::clamp(world.x, xPosClamp.x, xPosClamp.y), std::clamp(world.y, -humanY, humanY)});
}

// --- a human's striker --------------------------------------------------------------------------

void FootballPlayerScript::update() {
    const FootballScript* game = FootballScript::Instance(app());
    // Paused, the keys and fingers answer the exit menu.
    if (!game || !game->inPlay() || isThisAI || !thisBody || app().clock().timeScale() == 0) return;
    follow();
}

void FootballPlayerScript::follow() {
    const rt::Input& input = app().input();
    const rt::Camera* camera = rt::Camera::main(scene());
    const bool alone = FootballScript::statics(app()).useAI;
    // A finger that goes down on the field, in this striker's half (anywhere when it plays alone).
    for (int i = 0; i < input.touchCount() && finger_ < 0; ++i) {
        const rt::Touch& touch = input.touch(i);
        // Only a touch that begins clear of the UI can be claimed, so pressing a button doesn't
        // drag the striker. The loop ends at the first claim; other fingers are ignored until this
        // one is released.
        if (touch.phase != rt::TouchPhase::Began || rt::UiCanvas::pick(scene(), touch.position)) continue;
        const bool leftHalf = touch.position.x < app().screen().width() * 0.5f;
        if (alone || leftHalf == left()) finger_ = touch.id;
    }
    bool moved = false;
    for (int i = 0; i < input.touchCount(); ++i) {
        const rt::Touch& touch = input.touch(i);
        if (touch.id != finger_) continue;
        if (touch.phase == rt::TouchPhase::Ended) {
            finger_ = -1;
        } else if (camera) {
            const rt::Vec3 world = camera->screenToWorldPoint({touch.position.x, touch.position.y, 0});
            moveTo({world.x, world.y});
            moved = true;
        }
    }
    // With no touches left and no Ended phase seen, the claim is dropped here; otherwise finger_
    // would stay set and the loop above would never accept a new finger.
    if (finger_ >= 0 && !moved && input.touchCount() == 0) finger_ = -1;
    // A finger that moved the striker this frame overrides the keys.
    if (moved) return;
    // The keys: the arrows for the right striker (or a lone player), W A S D for the left one.
    const bool arrows = alone || !left();
    const bool letters = alone || left();
    rt::Vec2 step{0, 0};
    if ((arrows && input.keyHeld(rt::Key::Left)) || (letters && input.keyHeld(rt::Key::A))) step.x -= 1;
    if ((arrows && input.keyHeld(rt::Key::Right)) || (letters && input.keyHeld(rt::Key::D))) step.x += 1;
    if ((arrows && input.keyHeld(rt::Key::Up)) || (letters && input.keyHeld(rt::Key::W))) step.y += 1;
    if ((arrows && input.keyHeld(rt::Key::Down)) || (letters && input.keyHeld(rt::Key::S))) step.y -= 1;
    // Opposite keys cancel to zero as well, and a zero step must not reach glm::normalize.
    if (step == rt::Vec2(0, 0)) return;
    const float dt = static_cast<float>(app().clock().deltaTime());
    // Normalizing keeps diagonals at keySpeed: (1, 1) becomes about (0.71, 0.71), not a step 1.41
    // times as long.
    moveTo(thisBody->position() + glm::normalize(step) * keySpeed * dt);
}

// --- the computer's striker ---------------------------------------------------------------------

void FootballPlayerScript::fixedUpdate() {
    const FootballScript* game = FootballScript::Instance(app());
    if (!game || !game->inPlay() || !isThisAI || !thisBody) return;
    const float dt = static_cast<float>(app().clock().deltaTime());
    const rt::Vec2 at = thisBody->position();
    if (hitBall) {
        thisBody->movePosition(rt::moveTowards(at, rt::Vec2(startPos.x, startPos.y), aiSpeed * dt));
        return;
    }
    const rt::Rigidbody2D* ball = FootballBallScript::statics(app()).thisBody;
    // With the ball at x = -1.5 or further right, the striker stays where it is.
    if (!ball || ball->position().x >= aiChaseX) return;
    const rt::Vec2 goal = ball->position() + rt::Vec2(xOffset, yOffset);
    const rt::Vec2 next = rt::moveTowards(at, goal, aiSpeed * dt);
    // The offset aim may lie outside the half: a ball at x = -2 with xOffset 3 gives a goal at 1,
    // but the clamp stops the striker at -2.
    thisBody->movePosition({std::clamp(next.x, xPosClamp.x, xPosClamp.y), std::clamp(next.y, -aiY, aiY)});
}

void FootballPlayerScript::onCollisionEnter2D(const rt::Collision2D& collision) {
    if (!isThisAI || !FootballScript::statics(app()).useAI || collision.gameObject().name() != "Ball") return;
    rt::Random& random = app().random();
    hitBall = true;
    aiSpeed = random.range(aiHitSpeedMin, aiHitSpeedMax);
    // A new aim error after each hit, up to 3 units on either axis, so that the next chase doesn't
    // head for the ball's exact centre.
    xOffset = random.range(-aiAim, aiAim);
    yOffset = random.range(-aiAim, aiAim);
    // A second hit during the retreat restarts the full half second; the earlier pending call
    // would otherwise cut it short.
    cancelInvoke("SetHitBallToFalse");
    invoke("SetHitBallToFalse", hitBackOff);
}

}  // namespace minigames
