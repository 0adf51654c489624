/*
 * Carries one pooled ball from entry to burst. Init puts it into play, MoveBallUp lifts it and
 * ends the run once it passes the top line, and collisions take its lives. The last hit only
 * schedules UnistKuglu, which parks the ball and then pays a point or a diamond, so a ball with no
 * lives stays on the field for a moment. The game is looked up at each use, and without a live one
 * there is no reward and no game over.
 */
#include "minigames/droptheball/up_moving_balls.h"

#include <algorithm>
#include <string>

#include "minigames/droptheball/drop_the_ball_main.h"
#include "runtime/anim/particle_system.h"
#include "runtime/core/app.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"

namespace minigames {

using namespace drop_the_ball_tuning;

void UpMovingBalls::awake() {
    bind("MoveBallUp", &UpMovingBalls::MoveBallUp);
    bind("DeactivateBall", &UpMovingBalls::DeactivateBall);
    bind("UnistKuglu", &UpMovingBalls::UnistKuglu);
    if (!livesDisplay)
        if (rt::Transform* text = transform().child(0)) livesDisplay = text->gameObject().getComponent<rt::TextMesh>();
}

void UpMovingBalls::showLives() {
    if (livesDisplay) livesDisplay->text = std::to_string(lives);
    const DropTheBallMain* game = DropTheBallMain::live(app());
    // Lives 1 to 6 pick entries 0 to 5; the clamp keeps a bursting ball, at 0 lives, on entry 0.
    if (auto* look = getComponent<rt::SpriteRenderer>())
        look->color = game && game->isGem(*this) ? rt::Color::white() : livesColors[static_cast<size_t>(std::clamp(lives, 1, 6) - 1)];
}

void UpMovingBalls::Init(float xPos) {
    // A burst still pending from the ball's last use would park it again and pay out for it.
    cancelInvoke("UnistKuglu");
    gameObject().setActive(true);
    lives = app().random().range(livesMin, livesMax + 1);
    showLives();
    transform().setPosition({xPos, entryY, 0});
}

void UpMovingBalls::MoveBallUp() {
    if (!gameObject().activeSelf()) return;
    rt::Transform& t = transform();
    const rt::Vec3 at = t.position();
    t.setPosition({at.x, at.y + step, at.z});
    // From y -3 the seventh step reaches 4.35 and the eighth 5.4, so the eighth ends the run.
    if (at.y + step <= topLine) return;
    DropTheBallMain* game = DropTheBallMain::live(app());
    // Only the first ball over the line ends the run; the others of its batch just rise.
    if (!game || !DropTheBallMain::statics(app()).gameOn) return;
    if (rt::GameObject* marker = scene().resolve(DropTheBallMain::statics(app()).s_gameOverX)) {
        marker->transform().setParent(&t, false);
        marker->transform().setLocalPosition({0, 0, -0.2f});
        marker->setActive(true);
    }
    game->GameOver();
}

void UpMovingBalls::DeactivateBall() {
    cancelInvoke("UnistKuglu");
    gameObject().setActive(false);
    transform().setPosition({0, parkY, 0});
}

void UpMovingBalls::UnistKuglu() {
    DropTheBallMain* game = DropTheBallMain::live(app());
    const bool gem = game && game->isGem(*this);
    DeactivateBall();
    if (!game) return;
    if (gem) game->AddOneGem();
    else game->AddScrore();
}

void UpMovingBalls::onCollisionEnter2D(const rt::Collision2D&) {
    DropTheBallMain* game = DropTheBallMain::live(app());
    // A ball already bursting takes no more hits.
    if (!game || lives <= 0) return;
    game->shotHit();
    --lives;
    showLives();
    const rt::Vec3 at = transform().position();
    if (game->collisionEffect) {
        game->collisionEffect->transform().setPosition(at);
        game->collisionEffect->emit(hitParticles);
    }
    game->PlayCollisonSound();
    if (lives > 0) return;
    invoke("UnistKuglu", burstDelay);
    if (game->explosionEff) {
        game->explosionEff->transform().setPosition(at);
        game->explosionEff->emit(burstParticles);
    }
    game->PlayExplSound();
}

}  // namespace minigames
