/*
 * Tells the live game when an object named "Ball" enters this trigger; with no live game, the
 * contact is ignored.
 */
#include "minigames/droptheball/bottom_collider.h"

#include "minigames/droptheball/drop_the_ball_main.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"

namespace minigames {

void BottomCollider::onTriggerEnter2D(rt::Collider2D& other) {
    if (other.gameObject().name() != "Ball") return;
    if (DropTheBallMain* game = DropTheBallMain::live(app())) game->shotLanded();
}

}  // namespace minigames
