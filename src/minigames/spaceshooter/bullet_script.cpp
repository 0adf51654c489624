/*
 * Moves a bullet by a fixed step in each update while a run is in play, and hides it on touching
 * the object named "Edge".
 */
#include "minigames/spaceshooter/bullet_script.h"

#include "minigames/spaceshooter/space_shooter_script.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"

namespace minigames {

namespace {
constexpr rt::Vec3 bulletSpeed{0, 0.8f, 0};  // world units per frame
}

// Reloaded at each showing, so a changed speed never outlives one flight.
void BulletScript::onEnable() { speed = bulletSpeed; }

void BulletScript::update() {
    const SpaceShooterScript* game = SpaceShooterScript::Instance(app());
    if (!game || !game->gameOn()) return;
    transform().setLocalPosition(transform().localPosition() + speed);
}

void BulletScript::onTriggerEnter2D(rt::Collider2D& other) {
    if (other.gameObject().name() == "Edge") gameObject().setActive(false);
}

}  // namespace minigames
