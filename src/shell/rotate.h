#pragma once
// Spins its object about its own forward axis at `speed` degrees per second of game time (so
// slow motion slows it and a paused game stops it).
#include "runtime/core/component.h"

namespace shell {

class rotate : public rt::Component {
public:
    float speed = 0;  // degrees per second

protected:
    void update() override;
};

}  // namespace shell
