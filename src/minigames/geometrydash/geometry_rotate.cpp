/*
 * Starts a movement picked by switches whenever the object is enabled, and turns a second object
 * every frame. The two are independent: the spin is armed before the Animator is looked for, so it
 * runs even without an Animator or with no switch set.
 */
#include "minigames/geometrydash/geometry_rotate.h"

#include "minigames/geometrydash/geometry_dash_main.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"

namespace minigames {

const char* GeometryRotate::movement() const {
    if (moveLeftRight) return "ObstacleMoveLeftRight";
    if (moveUpDown) return "ObstacleMoveUpDown";
    if (moveLeftRightInMiddle) return "ObstacleMoveLeftRightInMiddle";
    if (moveUpDownWholeScreen) return "ObstacleMoveUpDownWholeScreen";
    return nullptr;
}

void GeometryRotate::onEnable() {
    rotate = true;
    auto* animator = getComponent<rt::Animator>();
    if (!animator) return;
    const char* state = movement();
    if (!state) {
        animator->setEnabled(false);
        return;
    }
    // An earlier enabling with no switch set may have left the Animator off.
    animator->setEnabled(true);
    // A state the animator lacks is left alone: the part then keeps still.
    if (animator->hasState(state)) animator->play(state, app().random().value());
}

void GeometryRotate::update() {
    if (!rotate) return;
    if (rt::GameObject* spinning = scene().resolve(rotatingTransform))
        spinning->transform().rotate({0, 0, -geometry_dash_tuning::spinPerStep});
}

}  // namespace minigames
