#pragma once
// Pops its object in from a smaller scale up to a scale of 1 each time it is shown, so a panel
// that appears (or is shown again for a new picture) catches the eye. It always lands on 1, even
// when it is shown again midway through the last pop.
#include "runtime/core/component.h"
#include "runtime/anim/tween.h"

namespace content {

class PopIn : public rt::Component {
public:
    float from = 0.6f;      // the scale it starts at
    double seconds = 0.35;  // to full size

protected:
    void onEnable() override {
        transform().setLocalScale({from, from, 1});
        rt::Tween::scaleTo(gameObject(), {.scale = {1, 1, 1}, .time = seconds, .easing = rt::Easing::EaseOutBack});
    }
};

}  // namespace content
