/*
 * Moves the runner, lets it jump and ends its run. Presses are read once a frame in update, while
 * motion, spin and the check for a fall happen in fixedUpdate; the two meet in canJump, which a
 * jump clears and a landing sets. Contacts and triggers count only while the controller's gameOn
 * is set, so the first death, which clears it, shuts out any further one. The controller is looked
 * up on each use, not stored.
 */
#include "minigames/geometrydash/geometry_dash_player.h"

#include <cmath>
#include <string_view>

#include "minigames/geometrydash/geometry_dash_main.h"
#include "runtime/anim/particle_system.h"
#include "runtime/core/app.h"
#include "runtime/core/move_towards.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/collision2d.h"
#include "runtime/physics/rigidbody2d.h"

namespace minigames {

using namespace geometry_dash_tuning;

// die schedules both calls by these strings, so the spelling here and there must stay the same.
void GeometryDashPlayer::awake() {
    bind("GameOver", &GeometryDashPlayer::GameOver);
    bind("DeactivateGameObect", &GeometryDashPlayer::DeactivateGameObect);
}

void GeometryDashPlayer::start() {
    thisRb = getComponent<rt::Rigidbody2D>();
    canJump = true;
    targetX = runTarget;
    showChild(0, true);
    showChild(1, false);
}

GeometryDashMain* GeometryDashPlayer::game() const { return GeometryDashMain::Instance(app()); }

// When this is true, game() and its frame() can be dereferenced without another check; the
// callbacks and die rely on that.
bool GeometryDashPlayer::inPlay() const {
    const GeometryDashMain* main = game();
    return main && main->hasFrame() && main->frame().gameOn;
}

void GeometryDashPlayer::showChild(int index, bool on) {
    if (rt::Transform* child = transform().child(index)) child->gameObject().setActive(on);
}

void GeometryDashPlayer::update() {
    // Paused, a press is the player's answer to the exit menu, not a jump.
    if (!inPlay() || app().clock().timeScale() == 0) return;
    GeometryDashMain& main = *game();
    if (main.frame().pressBegan() && canJump && thisRb) {
        main.PlayJumpSound();
        main.frame().show(main.hint, false);
        canJump = false;
        thisRb->addForce({0, jumpImpulse}, rt::ForceMode2D::Impulse);
        main.CheckForRepositionGround();
    }
}

void GeometryDashPlayer::fixedUpdate() {
    if (!inPlay() || !thisRb) return;
    // The spin hangs on the jump, not on height: running off an edge leaves canJump true, so the
    // square falls without turning.
    if (!canJump)
        if (rt::GameObject* square = scene().resolve(look)) square->transform().rotate({0, 0, -spinPerStep});
    thisRb->setPosition(rt::moveTowards(thisRb->position(), targetX, runPerStep));
    // Off the end of the floor there is nothing left to land on: the run is lost.
    if (thisRb->position().y < game()->botY - lostBelowFloor) die(false);
}

// Lands square: the spin ends on the nearest quarter turn.
void GeometryDashPlayer::squareUp() {
    rt::GameObject* square = scene().resolve(look);
    if (!square) return;
    const float angle = square->transform().localEulerAngles().z;
    // At 130 degrees the quotient is 1.44, which rounds to 1 and gives 90; at 140 it is 1.56,
    // which gives 180.
    square->transform().setLocalEulerAngles({0, 0, std::round(angle / 90) * 90});
}

void GeometryDashPlayer::onCollisionEnter2D(const rt::Collision2D& collision) {
    if (!inPlay() || !collision.collider) return;
    const std::string& name = collision.collider->gameObject().name();
    // Only the first six letters count for the floor, so "Ground2" is floor too; "Pilar" and
    // "Death" must match in full.
    if (std::string_view(name).substr(0, 6) == "Ground" || name == "Pilar") {
        canJump = true;
        squareUp();
        game()->PlayLandingSound();
    } else if (name == "Death") {
        die(true);
    }
}

// hitDeath tells a deadly part from a fall: only the former gives the upward hop. Callers must
// have passed inPlay first.
void GeometryDashPlayer::die(bool hitDeath) {
    GeometryDashMain& main = *game();
    main.PlayDeathSound();
    showChild(0, false);
    showChild(1, true);
    burst_ = true;
    main.frame().gameOn = false;
    // Without its box the body is no longer held up by the floor and can drop through it.
    if (auto* box = getComponent<rt::BoxCollider2D>()) box->setEnabled(false);
    if (thisRb && hitDeath) thisRb->addForce({0, deathImpulse}, rt::ForceMode2D::Impulse);
    // The square is gone in its burst; the body only carries the burst on its hop.
    if (rt::GameObject* square = scene().resolve(look)) square->setActive(false);
    invoke("GameOver", gameOverDelay);
    invoke("DeactivateGameObect", gameOverDelay);
    main.frame().shakeCamera();
    main.frame().vibrate();
}

void GeometryDashPlayer::onTriggerEnter2D(rt::Collider2D& other) {
    if (!inPlay() || other.gameObject().name() != "Diamond") return;
    GeometryDashMain& main = *game();
    main.UpdateGemDisplay();
    main.PlayDiamondCollectSound();
    // Once inactive, the diamond cannot be touched and counted a second time.
    other.gameObject().setActive(false);
    if (diamondCollectEff) {
        // One particle system serves all diamonds, so it is moved to the spot before it emits.
        diamondCollectEff->transform().setPosition(other.transform().position());
        diamondCollectEff->emit(diamondBurst);
    }
}

void GeometryDashPlayer::GameOver() {
    if (GeometryDashMain* main = game()) main->GameOver();
}

void GeometryDashPlayer::DeactivateGameObect() { gameObject().setActive(false); }

}  // namespace minigames
