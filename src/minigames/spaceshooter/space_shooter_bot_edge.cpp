/*
 * Hides any object that enters the strip's trigger, first lowering the shared diamond flag if the
 * object wears the diamond sprite; the test is by look, so no meteor component is needed.
 */
#include "minigames/spaceshooter/space_shooter_bot_edge.h"

#include "minigames/spaceshooter/space_shooter_script.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/render/sprite_renderer.h"

namespace minigames {

void SpaceShooterBotEdge::onTriggerEnter2D(rt::Collider2D& other) {
    rt::GameObject& fallen = other.gameObject();
    auto& s = SpaceShooterScript::statics(app());
    if (const auto* look = fallen.getComponent<rt::SpriteRenderer>(); look && s.diamondSprite && look->sprite == s.diamondSprite)
        s.hasDiamondActive = false;
    fallen.setActive(false);
}

}  // namespace minigames
