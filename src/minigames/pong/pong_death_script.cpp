/*
 * Passes a ball's contact with the zone to PongMiniGameScript::ballLost, which does the counting;
 * a pongScript set beforehand is kept, and without one contacts do nothing.
 */
#include "minigames/pong/pong_death_script.h"

#include "minigames/pong/pong_mini_game_script.h"
#include "runtime/core/scene.h"
#include "runtime/physics/collider2d.h"

namespace minigames {

void PongDeathScript::start() {
    if (!pongScript) pongScript = scene().findObjectOfType<PongMiniGameScript>();
}

void PongDeathScript::onTriggerEnter2D(rt::Collider2D& other) {
    rt::GameObject& ball = other.gameObject();
    if (pongScript && ball.compareTag("Ball")) pongScript->ballLost(ball);
}

}  // namespace minigames
