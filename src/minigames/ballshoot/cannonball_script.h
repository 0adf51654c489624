#pragma once
// BallShoot's ball: its contacts decide the run. The mouth of the cannon that fired it
// ("BotColl0" of "Cannon0", "BotColl1" of "Cannon1") means it fell back; the other mouth is a
// catch; "Death" is a fall out of the shaft; a wall tagged "reflect" only sounds.
//
// Operations by name: "gameOverSound" and "DeactivateBall" (the ball hides, as a delayed call).
#include "runtime/core/component.h"

namespace minigames {

class CannonballScript : public rt::Component {
public:
    void gameOverSound();
    void DeactivateBall();

protected:
    void awake() override;
    void onTriggerEnter2D(rt::Collider2D& other) override;
    void onCollisionEnter2D(const rt::Collision2D& collision) override;
};

}  // namespace minigames
