#pragma once
// Pops its object in from a smaller scale up to its full scale (1 unless set) each time it is
// shown, so a panel that appears (or is shown again for a new picture) catches the eye. It always
// lands on its full scale, even when it is shown again midway through the last pop.
#include "runtime/core/component.h"
#include "runtime/anim/tween.h"

namespace content {

class PopIn : public rt::Component {
public:
    float from = 0.6f;      // the scale it starts at, as a share of `to`
    float to = 1;           // the scale it lands on
    double seconds = 0.35;  // to full size

protected:
    void onEnable() override {
        transform().setLocalScale({from * to, from * to, 1});
        rt::Tween::scaleTo(gameObject(), {.scale = {to, to, 1}, .time = seconds, .easing = rt::Easing::EaseOutBack});
    }
};

}  // namespace content
