/*
 * Moves the ball by impulses and decides what each contact means. goRight links the two sides:
 * kick pushes towards it, and a wall contact pushes the other way and flips it, so the next kick
 * carries on in the new direction. awake and stop leave the body without gravity; StartGame undoes
 * that.
 */
#include "minigames/balljump/ball_jump_player.h"

#include "minigames/balljump/ball_jump_main.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/collision2d.h"
#include "runtime/physics/rigidbody2d.h"

namespace minigames {

using namespace ball_jump_player_tuning;

BallJumpPlayer::Statics& BallJumpPlayer::statics(rt::App& app) { return app.shared().get<Statics>(); }

void BallJumpPlayer::awake() {
    thisRb = getComponent<rt::Rigidbody2D>();
    leftForce = ball_jump_player_tuning::leftForce;
    rightForce = ball_jump_player_tuning::rightForce;
    if (thisRb) thisRb->setGravityScale(0);
    goRight = true;
    statics(app()).sideForceMultiplier = startMultiplier;
}

void BallJumpPlayer::StartGame() {
    goRight = true;
    statics(app()).sideForceMultiplier = startMultiplier;
    if (!thisRb) return;
    thisRb->setGravityScale(runGravity);
    thisRb->setVelocity({0, 0});
    thisRb->setAngularVelocity(0);
    // stop switches the collider off, so a new run has to switch it on again.
    if (auto* collider = getComponent<rt::Collider2D>()) collider->setEnabled(true);
}

void BallJumpPlayer::kick() {
    if (!thisRb) return;
    // With the start multiplier a kick to the right is (0.2, 1) × 5 = (1, 5); the next line then
    // replaces the upward speed.
    thisRb->addForce((goRight ? rightForce : leftForce) * statics(app()).sideForceMultiplier, rt::ForceMode2D::Impulse);
    thisRb->setVelocity({thisRb->velocity().x, climbSpeed});
}

void BallJumpPlayer::stop() {
    if (thisRb) {
        thisRb->setGravityScale(0);
        thisRb->setVelocity({0, 0});
        thisRb->setAngularVelocity(0);
    }
    if (auto* collider = getComponent<rt::Collider2D>()) collider->setEnabled(false);
}

void BallJumpPlayer::onTriggerEnter2D(rt::Collider2D& other) {
    BallJumpMain* game = BallJumpMain::Instance(app());
    if (!game || !game->frame() || !game->frame()->gameOn) return;
    if (other.gameObject().name().rfind("Obs", 0) != 0) return;
    // Cleared first, so a further contact returns at the guard above and GameOver runs once per
    // run.
    game->frame()->gameOn = false;
    stop();
    game->GameOver();
}

void BallJumpPlayer::onCollisionEnter2D(const rt::Collision2D& collision) {
    if (!collision.collider) return;
    const rt::GameObject& other = collision.collider->gameObject();
    if (other.name().rfind("Obs", 0) == 0) {
        onTriggerEnter2D(*collision.collider);
        return;
    }
    // The floor under the start only stops a ball that drops on it.
    if (other.name() == "Floor" || !thisRb) return;
    // goRight still holds the old side here: moving right gives (-0.2, 1) × 3 = (-0.6, 3).
    thisRb->addForce((goRight ? leftForce : rightForce) * wallKick, rt::ForceMode2D::Impulse);
    goRight = !goRight;
    if (BallJumpMain* game = BallJumpMain::Instance(app())) game->PlayWallHitSound();
}

}  // namespace minigames
