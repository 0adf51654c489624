#pragma once
// The strip under the screen: whatever falls into it is hidden, and a diamond that does frees the
// place of the next one.
#include "runtime/core/component.h"

namespace minigames {

class SpaceShooterBotEdge : public rt::Component {
protected:
    void onTriggerEnter2D(rt::Collider2D& other) override;
};

}  // namespace minigames
