#pragma once
// 2D physics on Box2D (being written).
#include "runtime/math.h"

namespace rt {

class App;
class GameObject;

class Physics2D {
public:
    explicit Physics2D(App& app) : app_(app) {}
    void step(float dt) { (void)dt; }
    GameObject* pick(Vec2 screenPoint) { (void)screenPoint; return nullptr; }

private:
    App& app_;
};

}  // namespace rt
