#pragma once
// GeometryDash's rules: a square runner dashes right over an endless floor of two pieces that
// leapfrog each other at its jumps; obstacles come one at a time from a pool, placed ahead of the
// camera each time one is passed (2 points a pass), half of them carrying a diamond. A deadly
// part bursts the runner, and the game-over menu follows two seconds later. Replay reloads the
// scene, which then starts its run at once.
//
// Sits on the camera object beside the MiniGameFrame (adverts, menus, score, game over) and a
// CameraFollow (shake and vibration). The camera's own trigger, a thin upright bar behind the
// runner, meets the obstacles' parts as they slide past: that is how a pass is counted. The pool
// is ordered from easy to hard; the share of it open to the draw grows with the score.
//
// Operations by name: "CheckForRepositionGround", "UpdateGemDisplay", "GameOver",
// "PlayDiamondCollectSound", "PlayJumpSound", "PlayLandingSound", "PlayDeathSound".
#include <array>
#include <vector>

#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"

namespace minigames {

class GeometryDashPlayer;

namespace geometry_dash_tuning {
constexpr float groundSpacing = 115;      // world units from one floor piece to the other
constexpr float firstGroundCheck = 75;    // camera x at which the first floor move is due
constexpr float cameraAhead = 7;          // world units the camera looks ahead of the runner
constexpr float cameraY = 1;              // world y of the camera in a run
constexpr float cameraZ = -10;
constexpr int diamondChance = 50;         // in a hundred obstacles
constexpr double passedObstacleDelay = 1; // seconds from a pass to hiding the obstacle
constexpr double gameOverDelay = 2;       // seconds from the fatal hit to the game-over menu
constexpr float jumpImpulse = 15;         // newton-seconds, upward
constexpr float deathImpulse = 10;        // newton-seconds, the burst's hop
constexpr float spinPerStep = 7.25f;      // degrees a fixed step while airborne (and a frame for moving parts)
constexpr float runPerStep = 0.2f;        // world units a fixed step
constexpr rt::Vec2 runTarget{15000, 0};   // world units: where the runner heads
constexpr int diamondBurst = 30;          // particles of a collected diamond
constexpr float lostBelowFloor = 8;       // world units under the floor: a runner that ran off it is lost
// The difficulty step: 4 below 5 points, then one more every 5 points up to 8 from 20. The draw
// is open to step/8 of the pool, which is ordered from easy to hard.
constexpr int difficultySteps[] = {4, 5, 6, 7, 8};
constexpr int pointsPerStep = 5;
constexpr int hardestStep = 8;
}  // namespace geometry_dash_tuning

class GeometryDashMain : public rt::Component, public MiniGameRules, public rt::SingleInstance<GeometryDashMain> {
public:
    // --- scene content ---
    rt::ObjectId player;                  // the runner (GeometryDashPlayer)
    std::array<rt::ObjectId, 2> grounds;  // the floor pieces, named "Ground..."
    std::vector<rt::ObjectId> obstacles;  // the pool, easy to hard; each has a child "Diamond"
    rt::ObjectId diamondShine;            // the shine put on the current obstacle's diamond
    rt::ObjectId hint;                    // "tap to jump" of the game menu, gone at the first jump
    rt::AudioClipPtr diamondCollectSound, jumpSound, groundLandingSound, deathAudio;

    // --- state ---
    float botY = 0;              // world y of the floor
    int groundToMoveNext = 0;
    int previousGround = 1;      // the piece furthest ahead
    float nextXCheckPos = 0;     // camera x at which the next floor move is due
    rt::ObjectId posForNextObstacle;  // the controller's child 1
    rt::ObjectId obsToDeactivate;     // the obstacle just passed
    bool checkForColision = false;    // the pass trigger is armed

    // --- operations ---
    void CheckForRepositionGround();
    void UpdateGemDisplay();
    void GameOver() override;
    void PlayDiamondCollectSound();
    void PlayJumpSound();
    void PlayLandingSound();
    void PlayDeathSound();
    void GenerateNextObstacle();
    // The difficulty step for a score, and how many obstacles of a pool of `poolSize` it opens.
    static int difficultyStep(int score);
    static int openObstacles(int score, int poolSize);

    MiniGameFrame& frame() const { return *frame_; }
    bool hasFrame() const { return frame_ != nullptr; }
    GeometryDashPlayer* runner() const;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
    void onTriggerEnter2D(rt::Collider2D& other) override;

    void recordStart() override;
    void resetRun() override;

private:
    void placeCamera();
    void passObstacle(rt::GameObject& root);
    rt::Sequence passedObstacle(rt::ObjectId obstacle);

    MiniGameFrame* frame_ = nullptr;
};

}  // namespace minigames
