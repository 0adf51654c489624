/*
 * Reports the hero's trigger contacts to StickHeroScript and keeps its picture, trigger outline
 * and legs in step with its pose. Contacts read and write the flags in that script's shared
 * statics: clearing movePlayer halts the walk its fixedUpdate() drives, and isDead closes off
 * further contacts.
 */
#include "minigames/stickhero/stick_hero_player_script.h"

#include <string>

#include "minigames/stickhero/stick_hero_script.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/physics/polygon_collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/sprite_renderer.h"

namespace minigames {

void StickHeroPlayerScript::awake() {
    if (shape) uprightShape_ = shape->points;
}

void StickHeroPlayerScript::setUpright(bool upright) {
    upright_ = upright;
    if (rt::GameObject* picture = scene().resolve(pose)) picture->transform().setLocalEulerAngles({upright ? 0.0f : 180.0f, 0, 0});
    if (!shape) return;
    // Starts from the outline saved in awake(), so calling twice with the same value changes
    // nothing; flipped, a point at (1, 2) goes to (1, -2).
    shape->points = uprightShape_;
    if (!upright)
        for (rt::Vec2& point : shape->points) point.y = -point.y;
}

void StickHeroPlayerScript::setWalking(bool walking) {
    if (auto* animator = getComponent<rt::Animator>()) animator->setEnabled(walking);
    if (walking) return;
    for (rt::ObjectId leg : {legFront, legBack})
        if (rt::GameObject* object = scene().resolve(leg)) object->transform().setLocalEulerAngles({0, 0, 0});
}

rt::Rect StickHeroPlayerScript::spriteBounds() const {
    if (!body) return {};
    const rt::Bounds b = body->worldBounds();
    return {b.min.x, b.min.y, b.max.x - b.min.x, b.max.y - b.min.y};
}

void StickHeroPlayerScript::die() {
    auto& s = StickHeroScript::statics(app());
    s.movePlayer = false;
    s.moveCam = false;
    s.isDead = true;
    if (s.playerRB) s.playerRB->setGravityScale(stick_hero_tuning::deadGravity);
    if (StickHeroScript* game = StickHeroScript::Instance(app())) game->GameOver();
}

void StickHeroPlayerScript::onTriggerEnter2D(rt::Collider2D& other) {
    auto& s = StickHeroScript::statics(app());
    StickHeroScript* game = StickHeroScript::Instance(app());
    // A hero already falling has had its game over; what it falls past changes nothing.
    if (!game || s.isDead) return;
    const std::string& name = other.gameObject().name();
    if (name == "PlatformEnd") {
        // With isSurvival unset the marker doesn't stop the hero, which walks on.
        if (!s.isSurvival) return;
        s.movePlayer = false;
        s.moveCam = false;
        setWalking(false);
        // Comes after the halt: the stick is set ahead of where the hero stands now.
        game->RepositionStick();
    } else if (name == "Platform") {
        // Death is settled while upright_ still tells of the flip; the next line rights the hero
        // either way.
        if (!upright_) die();
        setUpright(true);
        game->playerRotated = false;
    } else if (name == "Diamond") {
        game->AddOneDiamond();
        other.gameObject().setActive(false);
    }
}

}  // namespace minigames
