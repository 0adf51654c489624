/*
 * Sorts the ball's contacts and hands each result to BallShootMain, which is looked up again at
 * each use so that nothing happens when there is no live game. What a cannon mouth means depends
 * on which cannon is active, not on the mouth alone. The handlers keep no state of their own.
 */
#include "minigames/ballshoot/cannonball_script.h"

#include "minigames/ballshoot/ball_shoot_main.h"
#include "minigames/ballshoot/cannon_script.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/collision2d.h"

namespace minigames {

void CannonballScript::awake() {
    bind("gameOverSound", &CannonballScript::gameOverSound);
    bind("DeactivateBall", &CannonballScript::DeactivateBall);
}

void CannonballScript::gameOverSound() {
    if (BallShootMain* game = BallShootMain::Instance(app())) game->GOverSnd();
}

void CannonballScript::DeactivateBall() { gameObject().setActive(false); }

void CannonballScript::onTriggerEnter2D(rt::Collider2D& other) {
    BallShootMain* game = BallShootMain::Instance(app());
    if (!game) return;
    const std::string& name = other.gameObject().name();
    if (name == "Death") {
        game->ballFellOut();
        return;
    }
    if (name != "BotColl0" && name != "BotColl1") return;
    const bool shooterIs0 = BallShootMain::statics(app()).activeCannon0;
    // True when mouth and shooter match. With activeCannon0 true, "BotColl0" gives true == true,
    // the ball's own cannon; with it false, "BotColl0" gives true == false, a catch, and
    // "BotColl1" gives false == false, its own.
    const bool own = (name == "BotColl0") == shooterIs0;
    if (own) {
        game->ballFellBack();
        return;
    }
    // The mouth's cannon: the object up its tree that carries a CannonScript.
    for (rt::Transform* t = &other.transform(); t; t = t->parent())
        if (t->gameObject().getComponent<CannonScript>()) {
            game->ballCaught(t->gameObject());
            return;
        }
}

void CannonballScript::onCollisionEnter2D(const rt::Collision2D& collision) {
    if (!collision.collider || !collision.collider->gameObject().compareTag("reflect")) return;
    if (BallShootMain* game = BallShootMain::Instance(app())) game->ReflcetSndF();
}

}  // namespace minigames
