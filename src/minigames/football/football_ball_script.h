#pragma once
// Football's ball: kicked off towards a random side (back on its spot after a goal), bouncing off
// everything with a small push of its own and never faster than MaxSpeed. A goal counts for the
// side that scored, sounds, vibrates, puts the strikers back and kicks off again a second later.
//
// On the ball object ("Ball"), beside its dynamic 2D body and circle collider; the goals are
// triggers named "RightGoal" and "LeftGoal".
//
// Operations by name: "StartMovingBall" (also a delayed call).
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {
class App;
class Rigidbody2D;
}  // namespace rt

namespace minigames {

namespace football_ball_tuning {
constexpr float kickOff = 50;   // newtons, over one step
constexpr float maxSpeed = 25;  // world units a second
constexpr float push = 1;       // newton-seconds, at every bounce
}  // namespace football_ball_tuning

class FootballBallScript : public rt::Component {
public:
    struct Statics {
        rt::Rigidbody2D* thisBody = nullptr;
    };
    static Statics& statics(rt::App& app);

    rt::Vec3 startPos{0, 0, 0};
    bool resetPos = false;
    float MaxSpeed = football_ball_tuning::maxSpeed;
    float reduction = 1;  // the last speed factor applied

    void StartMovingBall();

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const rt::Collision2D& collision) override;
    void onTriggerEnter2D(rt::Collider2D& other) override;
};

}  // namespace minigames
