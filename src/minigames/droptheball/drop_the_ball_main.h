#pragma once
// DropTheBall's rules: numbered balls rise from the bottom in columns, one step per shot. The
// player aims from the top (the finger, or the arrow keys) and lets go: the shot flies straight
// towards the finger, knocks one life off every numbered ball it touches and falls under gravity
// after its first hit. A ball whose count reaches zero bursts for a point, or a diamond when it
// wears the gem look. When the shot leaves through the floor the shooter reloads, a batch of one
// to three new balls enters in distinct columns and every ball rises a step; a ball that rises
// past the top line ends the run.
//
// Sits beside the MiniGameFrame (menus, score, diamonds, game over) on the controller object; the
// numbered balls (UpMovingBalls, a pool that is never grown) and the floor (BottomCollider) reach
// it through Instance. The playfield is laid out in world units: the balls enter at y -3 and
// rise 1.05 a step, the top line is y 5, the shooter stands above it.
//
// Operations by name: "EnableControls", "ResetBallPosition", "GenerateBalls", "AddScrore",
// "AddOneGem", "DeactiateBalls", "DelayGameOver", "PlayCollisonSound", "PlayExplSound",
// "DelayAddForWatchVideo".
#include <vector>

#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"
#include "runtime/render/sprite.h"

namespace rt {
class App;
class Camera;
class ParticleSystem;
class Rigidbody2D;
class TrailRenderer;
}  // namespace rt

namespace minigames {

class UpMovingBalls;

namespace drop_the_ball_tuning {
constexpr float entryY = -3;         // world y a numbered ball enters at
constexpr float step = 1.05f;        // world units a ball rises a shot
constexpr float topLine = 5;         // a ball above it ends the run
constexpr float parkY = -10;         // where a ball out of play waits
constexpr int firstRowStepsMin = 1, firstRowStepsMax = 3;
constexpr int batchMin = 1, batchMax = 3;
constexpr int livesMin = 1, livesMax = 6;
constexpr int firstRowGemChance = 10;  // in a hundred runs, the first row's last ball
constexpr int batchGemChance = 5;      // in a hundred batches, the last ball
constexpr float shotImpulse = 10;      // newton-seconds
constexpr float lowestAim = 10;        // degrees under the horizontal a shot must go at least
constexpr float keyAimRate = 90;       // degrees per second the arrow keys turn the aim
constexpr float keyAimReach = 4;       // world units from the shooter to the aimed-at point
constexpr double controlsDelay = 1;    // seconds from a run start to the first shot
constexpr double gameOverDelay = 2;    // seconds from the fatal rise to the game-over menu
constexpr double burstDelay = 0.15;    // seconds from a ball's last life to its burst
constexpr double longestShot = 8;      // seconds a shot may fly before it is called back
constexpr int hitParticles = 5, burstParticles = 17;
}  // namespace drop_the_ball_tuning

class DropTheBallMain : public rt::Component, public MiniGameRules, public rt::SingleInstance<DropTheBallMain> {
public:
    // Class-wide: what the numbered balls read and write.
    struct Statics {
        bool gameOn = false;
        rt::ObjectId s_gameOverX;
    };
    static Statics& statics(rt::App& app);
    // The instance when it runs a game (it has its frame), else null.
    static DropTheBallMain* live(rt::App& app);

    // --- scene content ---
    rt::Rigidbody2D* ball = nullptr;      // the shot, object "Ball"
    rt::ObjectId arrow;                   // the aiming arrow, pointing down at turn 0
    rt::ObjectId drag;                    // the point aimed at, following the finger
    rt::ObjectId trailGO;                 // the shot's trail
    std::vector<float> startPositions;    // the columns' world x, at least three
    std::vector<UpMovingBalls*> balls;    // the pool
    rt::ObjectId ballParent;
    rt::SpriteRef ballSprite, gemSprite;  // the numbered balls' two looks
    rt::ObjectId gameOverX;               // marks the ball that ended the run
    rt::ParticleSystem* collisionEffect = nullptr;
    rt::ParticleSystem* explosionEff = nullptr;
    rt::ObjectId hint;                    // "drag to aim" of the game menu, gone after the first shot
    rt::AudioClipPtr collisionSound, explosionSnd, pointWon, diamondWon;

    // --- state ---
    rt::Vec3 ballStartPos{0, 0, 0};
    std::vector<int> usedPositions;  // columns taken by the batch being made
    int ballsCtrl = 0;               // the next pool ball to use
    bool played = false;             // a shot is in flight

    // --- operations ---
    void EnableControls();
    void ResetBallPosition();
    void GenerateBalls();
    void AddScrore();
    void AddOneGem();
    void DeactiateBalls();
    void DelayGameOver();
    void PlayCollisonSound();
    void PlayExplSound();
    void GameOver() override;

    // The shot met its first numbered ball: from now on it falls.
    void shotHit();
    // The shot reached the floor: reload, a new batch, every ball up a step.
    void shotLanded();
    bool isGem(const UpMovingBalls& numbered) const;
    void setLook(UpMovingBalls& numbered, bool gem);

    MiniGameFrame& frame() const { return *frame_; }
    // The aim's angle in degrees (0 straight down, positive towards +x), as the arrow shows it.
    float aim() const { return aimDegrees_; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

    void resetRun() override;

private:
    void aimAt(rt::Vec2 world);
    void aimBy(float degrees);
    void shoot();
    rt::Vec2 shooter() const;
    UpMovingBalls* takePoolBall();

    MiniGameFrame* frame_ = nullptr;
    float aimDegrees_ = 0;
    double shotTime_ = 0;  // seconds the shot has been in flight
};

}  // namespace minigames
