#pragma once
// One meteor of the pool: each time it is shown it takes a random look and size (its lives grow
// with its size), sometimes becomes the one diamond on the screen, and falls at a speed drawn from
// the controller's range, turning as it goes. A bullet ("Ball") takes a life and tints it red for
// a moment; the last one breaks it in an explosion of the pool. Touching the ship ("Player")
// costs a life. It hides once it has fallen far below the screen.
//
// Operations by name: the delayed call "SetColorBackToNormal".
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {
class SpriteRenderer;
}

namespace minigames {

// Lives of a meteor of scale `randomScale`.
int meteorLives(float randomScale);

class MeteorScript : public rt::Component {
public:
    float randomScale = 1;
    rt::Vec3 speed{0, 0, 0};    // world units per frame
    float rotationSpeed = 0;    // degrees per second, counter-clockwise
    int lives = 1;
    rt::SpriteRenderer* thisRend = nullptr;

    bool isDiamond() const;
    void SetColorBackToNormal();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onTriggerEnter2D(rt::Collider2D& other) override;

private:
    void shotBy(rt::GameObject& bullet);
    void explode();
};

}  // namespace minigames
