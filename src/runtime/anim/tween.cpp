/*
 * Entry points that start, stop and query tweens on an object. Starting one goes through
 * runnerFor(), which finds or adds the object's TweenRunner, and then hands over the property and
 * arguments; nothing is animated here. The To and From calls share tween(), while the shakes call
 * the runner directly.
 */
#include "runtime/anim/tween.h"

#include "runtime/core/game_object.h"
#include "runtime/core/log.h"
#include "runtime/anim/tween_runner.h"

namespace rt {

namespace {

TweenRunner* runnerFor(GameObject& object, const char* what) {
    if (object.destroyed()) return nullptr;
    // Tested before the lookup, so an inactive object is neither given a runner nor has one
    // enabled. A destroyed object is skipped without a warning.
    if (!object.activeInHierarchy()) {
        logWarning("Tween::", what, " on inactive '", object.name(), "' ignored");
        return nullptr;
    }
    if (auto* r = object.getComponent<TweenRunner>()) {
        // Disabled by hand: tweens would never move, so wake it again.
        if (!r->enabled()) r->setEnabled(true);
        return r;
    }
    return &object.addComponent<TweenRunner>();
}

// The target value comes apart from args because each property has its own field there; args still
// travels along for the rest.
void tween(GameObject& object, const char* what, TweenProperty property, const TweenArgs& args, Vec3 value, bool from) {
    if (TweenRunner* r = runnerFor(object, what)) r->run(property, args, value, from);
}

}  // namespace

void Tween::moveTo(GameObject& o, const TweenArgs& a) {
    tween(o, "moveTo", TweenProperty::Position, a, a.position, false);
}
void Tween::moveFrom(GameObject& o, const TweenArgs& a) {
    tween(o, "moveFrom", TweenProperty::Position, a, a.position, true);
}
void Tween::rotateTo(GameObject& o, const TweenArgs& a) {
    tween(o, "rotateTo", TweenProperty::Rotation, a, a.rotation, false);
}
void Tween::rotateFrom(GameObject& o, const TweenArgs& a) {
    tween(o, "rotateFrom", TweenProperty::Rotation, a, a.rotation, true);
}
void Tween::scaleTo(GameObject& o, const TweenArgs& a) { tween(o, "scaleTo", TweenProperty::Scale, a, a.scale, false); }
void Tween::scaleFrom(GameObject& o, const TweenArgs& a) {
    tween(o, "scaleFrom", TweenProperty::Scale, a, a.scale, true);
}

void Tween::shakePosition(GameObject& o, const TweenArgs& a) {
    if (TweenRunner* r = runnerFor(o, "shakePosition")) r->shake(TweenProperty::Position, a);
}

void Tween::shakeScale(GameObject& o, const TweenArgs& a) {
    if (TweenRunner* r = runnerFor(o, "shakeScale")) r->shake(TweenProperty::Scale, a);
}

void Tween::shakeScale(GameObject& o, Vec3 amount, double seconds) {
    // Fields other than amount and time keep their TweenArgs defaults.
    shakeScale(o, TweenArgs{.amount = amount, .time = seconds});
}

void Tween::stopTweens(GameObject& o) {
    if (auto* r = o.getComponent<TweenRunner>()) r->stopAll();
}

bool Tween::isTweening(const GameObject& o) {
    const auto* r = o.getComponent<TweenRunner>();
    // A runner that is disabled or on an inactive object counts as not tweening, even if it still
    // holds tweens.
    return r && r->isActiveAndEnabled() && r->tweening();
}

}  // namespace rt
