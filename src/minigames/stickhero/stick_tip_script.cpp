/*
 * Turns the tip's trigger contact into the outcome of a drop, written to the Statics fields that
 * the game script shares. targetUnder first decides whether the contact counts as a centre hit;
 * onTriggerEnter2D then scores, sends the hero falling or does neither. Once the game instance is
 * found, the contact ends with the tip's object inactive, so one drop is judged once.
 */
#include "minigames/stickhero/stick_tip_script.h"

#include <string>

#include "minigames/stickhero/stick_hero_script.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"

namespace minigames {

void StickTipScript::keepSize(float stickHeight) {
    // For a stick 200 units tall the tip's y scale becomes 0.005, and 200 * 0.005 gives 1 again. A
    // height of zero would divide by zero, so the last scale stays.
    if (stickHeight > 0) transform().setLocalScale({1, 1 / stickHeight, 1});
}

// A tip that lands on the target touches the platform in the same step: the target wins.
const rt::Collider2D* StickTipScript::targetUnder(const rt::Collider2D& other) const {
    const std::string& name = other.gameObject().name();
    if (name == "Bonus") return &other;
    const rt::Transform* platform = &other.transform();
    // The end piece is a child of its platform, so step up before taking child 1.
    if (name == "PlatformEnd") platform = platform->parent();
    else if (name != "Platform") return nullptr;
    const rt::Transform* target = platform ? platform->child(1) : nullptr;
    const auto* tip = getComponent<rt::Collider2D>();
    const auto* box = target ? target->gameObject().getComponent<rt::Collider2D>() : nullptr;
    return tip && box && box->isActiveAndEnabled() && tip->isTouching(*box) ? box : nullptr;
}

void StickTipScript::onTriggerEnter2D(rt::Collider2D& other) {
    auto& s = StickHeroScript::statics(app());
    StickHeroScript* game = StickHeroScript::Instance(app());
    if (!game) return;
    const std::string& name = other.gameObject().name();
    const rt::Collider2D* target = targetUnder(other);
    if (target && !s.isDead) {
        s.isSurvival = true;
        game->frame().addScore(2);
        game->PlayBonusPoint();
        game->ActivateBonusEffect(target->transform().position());
    } else if ((name == "Platform" || name == "PlatformEnd") && !s.isDead) {
        s.isSurvival = true;
        game->AddOneScore();
    } else if (name == "Player" && !s.isSurvival && !s.isDead) {
        // Stops the walk and the camera first, so the hero drops where the stick ends.
        s.movePlayer = false;
        s.moveCam = false;
        s.isDead = true;
        if (s.playerRB) s.playerRB->setGravityScale(stick_hero_tuning::deadGravity);
        game->GameOver();
    }
    gameObject().setActive(false);
}

}  // namespace minigames
