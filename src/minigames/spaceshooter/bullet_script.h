#pragma once
// One bullet of the pool: shown at the ship, it flies straight up a fixed distance every frame of
// play and hides when it reaches the top edge ("Edge"). Tagged "Ball" for the meteors.
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace minigames {

class BulletScript : public rt::Component {
public:
    rt::Vec3 speed{0, 0, 0};  // world units per frame

protected:
    void onEnable() override;
    void update() override;
    void onTriggerEnter2D(rt::Collider2D& other) override;
};

}  // namespace minigames
