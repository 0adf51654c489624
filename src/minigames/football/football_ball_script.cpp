/*
 * Drives the match ball through the physics body that start() publishes in the shared Statics,
 * where the computer's striker reads it too. Fixed steps cap its speed, contacts push it away from
 * the touched point, and a goal trigger scores, sends the strikers back and schedules the next
 * kick-off.
 */
#include "minigames/football/football_ball_script.h"

#include "ads/ad_manager.h"
#include "minigames/football/football_script.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/collision2d.h"
#include "runtime/physics/rigidbody2d.h"

namespace minigames {

using namespace football_ball_tuning;

FootballBallScript::Statics& FootballBallScript::statics(rt::App& app) { return app.shared().get<Statics>(); }

void FootballBallScript::awake() { bind("StartMovingBall", &FootballBallScript::StartMovingBall); }

void FootballBallScript::start() {
    statics(app()).thisBody = getComponent<rt::Rigidbody2D>();
    MaxSpeed = maxSpeed;
    ads::AdManager::HideBanner();
}

void FootballBallScript::StartMovingBall() {
    const FootballScript* game = FootballScript::Instance(app());
    rt::Rigidbody2D* body = statics(app()).thisBody;
    // A delayed kick-off that falls due after the deciding goal ends here, because
    // RefresPlayerScore has already cleared gameOn.
    if (!game || !game->inPlay() || !body) return;
    const bool toLeft = app().random().range(0, 2) != 0;
    body->addForce({toLeft ? -kickOff : kickOff, 0});
    // The first kick-off records the spot; once a trigger has set resetPos, later ones return the
    // ball to it.
    if (resetPos) body->setPosition({startPos.x, startPos.y});
    else startPos = transform().position();
}

void FootballBallScript::fixedUpdate() {
    rt::Rigidbody2D* body = statics(app()).thisBody;
    if (!body) return;
    const float speed = glm::length(body->velocity());
    if (speed <= MaxSpeed) return;
    // Scaling both components keeps the direction: at speed 50 the factor is 25 / 50 = 0.5.
    reduction = MaxSpeed / speed;
    body->setVelocity(body->velocity() * reduction);
}

void FootballBallScript::onCollisionEnter2D(const rt::Collision2D& collision) {
    FootballScript* game = FootballScript::Instance(app());
    if (game && game->hasFrame()) game->PlayCollisionkSound();
    rt::Rigidbody2D* body = statics(app()).thisBody;
    if (!body || collision.contactCount == 0) return;
    const rt::Vec2 away = body->position() - collision.contacts[0].point;
    // A contact point on the body's own position gives no direction, and normalizing a zero vector
    // would yield NaN.
    if (glm::length(away) < 1e-5f) return;
    body->addForce(glm::normalize(away) * push, rt::ForceMode2D::Impulse);
}

void FootballBallScript::onTriggerEnter2D(rt::Collider2D& other) {
    FootballScript* game = FootballScript::Instance(app());
    if (!game || !game->hasFrame()) return;
    FootballScript::Statics& s = FootballScript::statics(app());
    const std::string& name = other.gameObject().name();
    const bool right = name == "RightGoal";
    if (right || name == "LeftGoal") {
        if (right) ++s.p1Score;
        else ++s.p2Score;
        game->RefresPlayerScore();
        if (rt::Rigidbody2D* body = statics(app()).thisBody) body->setVelocity({0, 0});
        // In a one-player game the right goal is the computer's to score in, hence the bad sound.
        if (right && s.useAI) game->PlayGoalBadSound();
        else game->PlayGoalGoodSound();
        game->frame().vibrate();
    }
    resetPos = true;
    game->ResetPlayerPos();
    invoke("StartMovingBall", football_tuning::kickOffDelay);
}

}  // namespace minigames
