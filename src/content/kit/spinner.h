#pragma once
// Turns its object around z at a steady rate (loading rings, showpieces).
#include "runtime/core/app.h"
#include "runtime/core/component.h"

namespace content {

class Spinner : public rt::Component {
public:
    float degreesPerSecond = -240;  // negative: clockwise on screen

protected:
    void update() override {
        transform().rotate({0, 0, degreesPerSecond * static_cast<float>(app().clock().deltaTime())});
    }
};

}  // namespace content
