#pragma once
// Pong's rules: the player slides a paddle along the bottom of the screen and keeps the falling
// balls in play. Every return scores a point; every ball that gets past costs one of three lives
// and is served again while lives remain; more balls join as the rally goes on (a second after 8
// returns with one in play, a third after 16 with two; never more than three).
//
// Sits on the paddle (its kinematic body and collider) beside the MiniGameFrame, which runs the
// menus, the score, the one-frame second chance and the camera shake. The death zone below the
// paddle (PongDeathScript) hands it the balls it takes. The finger moves the paddle exactly as
// far as it moves, horizontally only; the arrow keys (and A, D) slide it too.
//
// Operations by name: "SpawnBall", "DeactivateAllBalls", "PlayLifeLostSound".
#include <optional>
#include <vector>

#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/render/sprite.h"

namespace rt {
class Animator;
class App;
class Rigidbody2D;
class UiText;
}  // namespace rt

namespace minigames {

namespace pong_tuning {
constexpr float clampInset = 2;          // world units the paddle stays inside either wall
constexpr float serveDrop = 1;           // world units the serve point lies under the top of the screen
constexpr float serveSideMax = 1.5f;     // newton-seconds, the largest sideways push of a serve
constexpr float serveDown = -5;          // newton-seconds, the serve's push down
constexpr int returnsPerBall = 8;        // returns per ball in play before another joins
constexpr int mostBalls = 3;
constexpr int lives = 3;
constexpr float keySpeed = 11;           // world units per second the keys slide the paddle
constexpr float deflectionMax = 55;      // degrees from straight up, off the paddle's very end
constexpr float leastClimb = 0.35f;      // a ball's vertical speed never falls under this share of its speed
}  // namespace pong_tuning

class PongMiniGameScript : public rt::Component, public MiniGameRules {
public:
    // Class-wide fields (the death zone reads them).
    struct Statics {
        float playerLeftClampX = 0, playerRightClampX = 0;  // world x: the paddle's range and the serves'
        int numberOfActiveBalls = 0;
        int numberOfLifes = 0;
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    rt::ObjectId leftWall, rightWall, topWall, ballSpawner;
    std::vector<rt::ObjectId> balls;         // the pool, tagged "Ball"; more than mostBalls
    std::vector<rt::SpriteRef> ballSprites;  // the looks a serve picks from
    rt::UiText* lifes = nullptr;             // the lives left, in play
    rt::ObjectId hint;                       // how to play, gone after the first return
    float paddleHalfWidth = 1.2f;            // world units, half the paddle's collider
    rt::AudioClipPtr collisionSound, lifeLostSound;

    // --- state ---
    rt::Rigidbody2D* playerRB = nullptr;
    rt::Vec3 defaultPlayerPos{0, 0, 0};
    float maxY = 0;          // world y the paddle keeps
    int ballIdex = 0;        // where the search for the next free ball of the pool begins
    int numberOfHits = 0;    // returns since a ball last joined
    int totalScore = 0;      // returns this run

    // --- operations ---
    void SpawnBall();
    void DeactivateAllBalls();
    void PlayLifeLostSound();
    void GameOver() override;
    // The death zone took `ball`.
    void ballLost(rt::GameObject& ball);

    MiniGameFrame& frame() const { return *frame_; }
    float paddleX() const { return paddleX_; }

protected:
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const rt::Collision2D& collision) override;

    void recordStart() override;
    void resetRun() override;

private:
    void movePaddle();
    void placePaddle(float x);
    void returnBall(rt::GameObject& ball, rt::Rigidbody2D& body);
    void keepClimbing(rt::Rigidbody2D& body) const;
    void showLives();

    MiniGameFrame* frame_ = nullptr;
    rt::Animator* paddleAnimator_ = nullptr;
    float paddleX_ = 0;                       // where the paddle is going: the finger's truth, ahead of the body
    std::optional<rt::Vec2> oldTouchPositionsM;  // the finger in the previous frame (pixels)
};

}  // namespace minigames
