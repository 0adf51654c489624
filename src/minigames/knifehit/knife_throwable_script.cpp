#include "minigames/knifehit/knife_throwable_script.h"

#include <string>

#include "minigames/knifehit/knife_main_script.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/collision2d.h"
#include "runtime/physics/rigidbody2d.h"

namespace minigames {

using namespace knife_tuning;

void KnifeThrowableScript::awake() { thisRb = getComponent<rt::Rigidbody2D>(); }

void KnifeThrowableScript::update() {
    KnifeMainScript* game = KnifeMainScript::Instance(app());
    // No throw from under the pause menu.
    if (!game || !game->gameOn() || !thisRb || app().clock().timeScale() <= 0) return;
    if (!game->frame()->pressBegan()) return;
    thisRb->addForce({0, throwImpulse}, rt::ForceMode2D::Impulse);
    game->PlayKnifeThrowSound();
}

void KnifeThrowableScript::onCollisionEnter2D(const rt::Collision2D& collision) {
    KnifeMainScript* game = KnifeMainScript::Instance(app());
    if (!game || !game->gameOn() || !collision.collider) return;
    const std::string& name = collision.collider->gameObject().name();
    if (name == "Target") stick();
    else if (name == "Hilt") bounce();
}

void KnifeThrowableScript::stick() {
    KnifeMainScript* game = KnifeMainScript::Instance(app());
    rt::GameObject* board = scene().resolve(game->target);
    if (!board) return;
    // Where it went in: the bottom of the rim, which is where every knife arrives.
    const rt::Vec3 centre = board->transform().position();
    const rt::Vec3 rim{transform().position().x, centre.y - game->targetRadius, 0};
    if (thisRb) {
        thisRb->setVelocity({0, 0});
        thisRb->setSimulated(false);
    }
    transform().setParent(&board->transform(), true);
    transform().setLocalPosition({0, 0, 0});
    game->TrowKnife();
    game->GenerateNewKnife();
    game->PlayGoodHit();
    game->hitAt(rim);
    // From now on it is part of the target: its handle is what the next knives must miss.
    if (thisRb) scene().destroy(*thisRb);
    scene().destroy(*this);
}

void KnifeThrowableScript::bounce() {
    KnifeMainScript* game = KnifeMainScript::Instance(app());
    if (thisRb) {
        thisRb->setVelocity({0, 0});
        thisRb->addForce({0, -bounceImpulse}, rt::ForceMode2D::Impulse);
        thisRb->setAngularVelocity(bounceSpin);
        thisRb->setGravityScale(1);
    }
    // It tumbles away through everything.
    for (auto* part : gameObject().getComponentsInChildren<rt::Collider2D>()) part->isTrigger = true;
    game->PlayBadHit();
    game->GameOverDelay();
    game->frame()->gameOn = false;
}

}  // namespace minigames
