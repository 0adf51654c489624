#pragma once
// Breathes its object's scale in and out while it is shown, so the eye finds it (Play buttons).
#include "runtime/core/component.h"
#include "runtime/anim/tween.h"

namespace content {

class Pulse : public rt::Component {
public:
    float amount = 1.06f;   // the largest scale
    double seconds = 0.6;   // one way

protected:
    void onEnable() override {
        rt::TweenArgs args;
        args.scale = {amount, amount, 1};
        args.time = seconds;
        args.easing = rt::Easing::EaseInOutSine;
        args.loop = rt::LoopType::PingPong;
        rt::Tween::scaleTo(gameObject(), args);
    }
};

}  // namespace content
