#pragma once
// BallJump's ball: each tap kicks it up and to the side it goes next (and sets its climb to a
// fixed speed); a wall sends it back across; an obstacle ("Obs..." colliders) ends the run. It
// hangs still until a run starts. The floor it rests on at the start only stops it.
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {
class App;
class Rigidbody2D;
}  // namespace rt

namespace minigames {

namespace ball_jump_player_tuning {
constexpr rt::Vec2 leftForce{-0.2f, 1}, rightForce{0.2f, 1};  // kick directions
constexpr float startMultiplier = 5;                         // newton-seconds per unit of direction
constexpr float climbSpeed = 7.5f;                           // world units per second, up, after a tap
constexpr float wallKick = 3;                                // times the kick direction, off a wall
constexpr float runGravity = 1.5f;
}  // namespace ball_jump_player_tuning

class BallJumpPlayer : public rt::Component {
public:
    struct Statics {
        float sideForceMultiplier = ball_jump_player_tuning::startMultiplier;
    };
    static Statics& statics(rt::App& app);

    rt::Rigidbody2D* thisRb = nullptr;
    rt::Vec2 leftForce = ball_jump_player_tuning::leftForce;
    rt::Vec2 rightForce = ball_jump_player_tuning::rightForce;
    bool goRight = true;

    void StartGame();
    void kick();
    // The run is over: the ball stops where it is.
    void stop();

protected:
    void awake() override;
    void onCollisionEnter2D(const rt::Collision2D& collision) override;
    void onTriggerEnter2D(rt::Collider2D& other) override;
};

}  // namespace minigames
