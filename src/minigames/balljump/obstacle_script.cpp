/*
 * Adds rotationSpeed times the frame's seconds to the first child's z angle: at 50, a 0.02 s frame
 * adds 1 degree.
 */
#include "minigames/balljump/obstacle_script.h"

#include "runtime/core/app.h"

namespace minigames {

void ObstacleScript::update() {
    rt::Transform* spinner = transform().child(0);
    if (!spinner) return;
    const rt::Vec3 turn = spinner->localEulerAngles();
    spinner->setLocalEulerAngles({turn.x, turn.y, turn.z + rotationSpeed * static_cast<float>(app().clock().deltaTime())});
}

}  // namespace minigames
