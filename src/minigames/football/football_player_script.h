#pragma once
// A Football striker. A human's follows its finger (one that went down in its half, or anywhere
// in a one-player game; the mouse is a finger) and the keys (arrows, or W A S D for the left
// striker of a two-player game), and never leaves its half. The computer's ("Player2" in a
// one-player game) creeps after the ball while it is in its half and, once it has hit it, backs
// off to its spot for half a second, quicker for the rest of the match.
//
// On the striker object, beside its kinematic 2D body and collider; moved in fixed steps.
//
// Operations by name: "StartGame", "ResetPos", the delayed call "SetHitBallToFalse".
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {
class Rigidbody2D;
}

namespace minigames {

namespace football_striker_tuning {
constexpr float halfLimit = 2;      // world units from the centre line a striker keeps
constexpr float sideLimit = 10;     // world units from the centre line at most
constexpr float humanY = 3.85f;     // world units up and down a human's striker reaches
constexpr float aiY = 3.75f;        // the computer's
constexpr float aiChaseX = -1.5f;   // world x the ball must be below for the computer to chase it
constexpr float aiSpeedMin = 0.2f, aiSpeedMax = 0.5f;    // world units a second at kick-off
constexpr float aiHitSpeedMin = 10, aiHitSpeedMax = 15;  // once it has hit the ball
constexpr float aiAim = 3;          // world units, the largest aim offset
constexpr double hitBackOff = 0.5;  // seconds it backs off after a hit
constexpr float keySpeed = 11;      // world units a second with the keys
}  // namespace football_striker_tuning

class FootballPlayerScript : public rt::Component {
public:
    // --- state ---
    rt::Vec2 xPosClamp{-10, -2};
    bool isThisAI = false;
    rt::Vec3 startPos{0, 0, 0};
    rt::Rigidbody2D* thisBody = nullptr;
    bool hitBall = false;
    float aiSpeed = 0;
    float xOffset = 0, yOffset = 0;
    bool left() const { return xPosClamp.y < 0; }

    void StartGame();
    void ResetPos();
    void SetHitBallToFalse();
    // A human's striker goes where the finger or keys put it: there, in its half.
    void moveTo(rt::Vec2 world);

protected:
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const rt::Collision2D& collision) override;

private:
    void follow();
    int finger_ = -1;  // the touch it follows, or -1
};

}  // namespace minigames
