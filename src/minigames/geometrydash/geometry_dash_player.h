#pragma once
// GeometryDash's runner: it moves right a step at a time in fixed steps, jumps at a press while it
// stands (on the floor or a pillar), spins while airborne and squares up again when it lands. A
// deadly part bursts it: sound, trail out, burst in, a hop through the floor, the camera shaken,
// and two seconds later the controller's game over. Diamonds are collected by touch.
//
// On the runner object, beside its 2D body and box collider. Child 0 is the trail, child 1 the
// burst (both particle systems); `look` is the drawn square that spins.
//
// Delayed calls by name: "GameOver" (forwards to the controller), "DeactivateGameObect".
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class ParticleSystem;
class Rigidbody2D;
}  // namespace rt

namespace minigames {

class GeometryDashMain;

class GeometryDashPlayer : public rt::Component {
public:
    // --- scene content ---
    rt::ParticleSystem* diamondCollectEff = nullptr;
    rt::ObjectId look;  // the square drawn, turned while airborne

    // --- state ---
    rt::Rigidbody2D* thisRb = nullptr;
    bool canJump = true;
    rt::Vec2 targetX{0, 0};
    bool burst() const { return burst_; }

    void GameOver();
    void DeactivateGameObect();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const rt::Collision2D& collision) override;
    void onTriggerEnter2D(rt::Collider2D& other) override;

private:
    GeometryDashMain* game() const;
    bool inPlay() const;
    void showChild(int index, bool on);
    void squareUp();
    void die(bool hitDeath);

    bool burst_ = false;
};

}  // namespace minigames
