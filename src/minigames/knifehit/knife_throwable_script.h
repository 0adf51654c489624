#pragma once
// One knife to throw: while a run is in play a press pushes it straight up. Meeting the target
// ("Target") it sticks: it becomes the target's child at the target's centre (its picture is
// drawn so that it then sits in the rim), the next knife comes, and it stops being a throwable
// knife. Meeting a stuck knife's handle ("Hilt") it is knocked back down and the run ends.
#include "runtime/core/component.h"

namespace rt {
class Rigidbody2D;
}

namespace minigames {

namespace knife_tuning {
constexpr float throwImpulse = 5;   // newton-seconds, up
constexpr float bounceImpulse = 10; // newton-seconds, down
constexpr float mass = 0.2f;        // kilograms: a throw flies at 25 world units per second
constexpr float bounceSpin = 720;   // degrees per second as it tumbles away
}  // namespace knife_tuning

class KnifeThrowableScript : public rt::Component {
public:
    rt::Rigidbody2D* thisRb = nullptr;

protected:
    void awake() override;
    void update() override;
    void onCollisionEnter2D(const rt::Collision2D& collision) override;

private:
    void stick();
    void bounce();
};

}  // namespace minigames
