#pragma once
// BallJump's rules: a ball zigzags up a shaft between two walls. Every tap kicks it up and to
// one side, every wall sends it back across, and spinning obstacles stand in the shaft one at a
// time. Touching an obstacle ends the run; climbing past one scores a point, makes the side
// kicks stronger and brings the next. The camera, the walls and the score move only on the
// progress check of every third tap. A ball that drops out under the view also ends the run.
//
// Sits on the camera beside the MiniGameFrame (menus, score, replay by reloading); the ball
// carries BallJumpPlayer, each obstacle an ObstacleScript. Obstacles are made from the templates
// named in `obstacles` and removed a second after they are passed.
//
// Operations by name: "PlayWallHitSound", "DestroyObstacleDelayed" and the doubling
// "DelayAddForWatchVideo" (nothing in the game schedules it; a rewarded video's end may).
#include <string>
#include <vector>

#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"

namespace rt {
class App;
}

namespace minigames {

namespace ball_jump_tuning {
constexpr float wallStep = 20;            // world units between wall pairs
constexpr int firstFlag = 30;             // ball height of the first wall move
constexpr int tapsPerCheck = 3;
constexpr float cameraLead = 3;           // world units the camera aims above the ball
constexpr float cameraSpeed = 5;          // world units per second
constexpr float passMargin = 5;           // world units over an obstacle the ball passes it
constexpr float nextObstacleAbove = 10;   // world units over the camera a new obstacle stands
constexpr float kickGrowth = 0.25f;       // of the side kick per obstacle passed
constexpr double removeDelay = 1;         // seconds from passing an obstacle to its removal
constexpr float fullSizeAspectLow = 0.73f, fullSizeAspectHigh = 0.77f;
constexpr float smallObstacles = 0.75f;   // the scale of obstacles on other screens
constexpr float fallOut = 1;              // world units under the view a ball is lost
}  // namespace ball_jump_tuning

class BallJumpMain : public rt::Component, public MiniGameRules, public rt::SingleInstance<BallJumpMain> {
public:
    struct Statics {
        rt::Vec3 obstacleScale{1, 1, 1};  // given to new obstacles
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    rt::ObjectId player;
    std::vector<rt::ObjectId> leftWalls, rightWalls;  // three segments each
    rt::ObjectId firstObstacle;
    std::vector<std::string> obstacles;                // template names
    rt::ObjectId hint;                                 // how to play, gone after the first tap
    rt::AudioClipPtr tapSound, wallHitSound;

    // --- state ---
    float leftX = 0, rightX = 0;
    int nextWallIndex = 0, previousWallIndex = 2;
    int flagPosY = ball_jump_tuning::firstFlag;
    rt::ObjectId currentObstacle, goToDestroy;
    rt::Vec3 playerStartPos{0, 0, 0}, camStartPos{0, 0, 0};
    bool moveCam = false;
    float targetY = 0;
    int clickCtrl = 0;

    // --- operations ---
    void PlayWallHitSound();
    void DestroyObstacleDelayed();
    void DelayAddForWatchVideo();
    void GameOver() override;

    MiniGameFrame* frame() const { return frame_; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

    void recordStart() override;
    void resetRun() override;

private:
    void tap();
    void progressCheck(float ballY);
    void placeWalls();

    MiniGameFrame* frame_ = nullptr;
};

}  // namespace minigames
