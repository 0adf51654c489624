#pragma once
// The zone under Pong's paddle: every ball (tag "Ball") that gets past the paddle ends in it and
// is handed to the controller as lost. The controller is found in the scene when the zone is
// first run.
#include "runtime/core/component.h"

namespace minigames {

class PongMiniGameScript;

class PongDeathScript : public rt::Component {
public:
    PongMiniGameScript* pongScript = nullptr;

protected:
    void start() override;
    void onTriggerEnter2D(rt::Collider2D& other) override;
};

}  // namespace minigames
