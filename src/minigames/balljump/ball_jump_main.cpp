/*
 * Runs an endless climb from the camera's own object. recordStart measures the screen and notes
 * where ball and camera begin; resetRun puts them back there, so it depends on those values.
 * During play, update turns a press into a tap, and every third tap may lead to progressCheck,
 * which sets a new camera height, moves walls and handles a passed obstacle. The camera then
 * glides to that height over the following update calls. A fall is detected in update as well, and
 * ends in GameOver.
 */
#include "minigames/balljump/ball_jump_main.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/ad_manager.h"
#include "minigames/balljump/ball_jump_player.h"
#include "minigames/wall_columns.h"
#include "runtime/core/app.h"
#include "runtime/core/move_towards.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/ui/ui_text.h"

namespace minigames {

using namespace ball_jump_tuning;

BallJumpMain::Statics& BallJumpMain::statics(rt::App& app) { return app.shared().get<Statics>(); }

void BallJumpMain::awake() {
    // An instance that fails to claim the single place leaves with frame_ still null, so its
    // update returns at once.
    if (!claimInstance()) return;
    frame_ = getComponent<MiniGameFrame>();
    app().clock().setTimeScale(1);
    bind("PlayWallHitSound", &BallJumpMain::PlayWallHitSound);
    bind("DestroyObstacleDelayed", &BallJumpMain::DestroyObstacleDelayed);
    bind("DelayAddForWatchVideo", &BallJumpMain::DelayAddForWatchVideo);
}

void BallJumpMain::onDestroy() { releaseInstance(); }

// The frame's start sequence, 0.09 s after waking: the shaft fitted to the screen.
void BallJumpMain::recordStart() {
    const rt::Camera* camera = rt::Camera::main(scene());
    const float w = static_cast<float>(app().screen().width()), h = static_cast<float>(app().screen().height());
    if (camera) {
        leftX = camera->screenToWorldPoint({0, h * 0.5f, 10}).x;
        rightX = camera->screenToWorldPoint({w, h * 0.5f, 10}).x;
    }
    placeWalls();
    const float aspect = camera ? camera->aspect() : w / std::max(1.0f, h);
    // A 3:4 portrait screen (0.75) lies inside the band and gets full-size obstacles; a 9:16 one
    // (0.5625) gets them at 0.75.
    const float scale = aspect > fullSizeAspectLow && aspect < fullSizeAspectHigh ? 1 : smallObstacles;
    statics(app()).obstacleScale = {scale, scale, scale};
    if (const rt::GameObject* ball = scene().resolve(player)) playerStartPos = ball->transform().position();
    if (frame_) frame_->gameOn = false;
    camStartPos = transform().position();
}

void BallJumpMain::placeWalls() {
    for (size_t i = 0; i < leftWalls.size() || i < rightWalls.size(); ++i) {
        // Pairs stack upwards from 0, so three of them stand at 0, 20 and 40. The loop runs to the
        // longer list, and each side checks its own length.
        const float y = wallStep * static_cast<float>(i);
        if (i < leftWalls.size())
            if (rt::GameObject* wall = scene().resolve(leftWalls[i])) wall->transform().setPosition({leftX, y, 0});
        if (i < rightWalls.size())
            if (rt::GameObject* wall = scene().resolve(rightWalls[i])) wall->transform().setPosition({rightX, y, 0});
    }
    nextWallIndex = 0;
    // In a fresh stack pair 0 is the lowest and the last pair the highest. Empty lists are caught
    // first, as an unsigned size of 0 less 1 would wrap round.
    previousWallIndex = static_cast<int>(leftWalls.empty() ? 0 : leftWalls.size() - 1);
}

void BallJumpMain::resetRun() {
    if (frame_) frame_->gameOn = true;
    placeWalls();
    flagPosY = firstFlag;
    currentObstacle = firstObstacle;
    clickCtrl = 0;
    if (rt::GameObject* ball = scene().resolve(player)) {
        if (auto* script = ball->getComponent<BallJumpPlayer>()) {
            script->StartGame();
            // The body is placed along with the transform, so physics and scene agree on where the
            // ball is; the body takes only x and y, the transform also z.
            if (script->thisRb) script->thisRb->setPosition({playerStartPos.x, playerStartPos.y});
        }
        ball->transform().setPosition(playerStartPos);
    }
    transform().setPosition(camStartPos);
    // A glide left from the last run is dropped too, or the camera would climb away from its
    // start.
    targetY = 0;
    moveCam = false;
}

// --- play ---------------------------------------------------------------------------------------

void BallJumpMain::update() {
    if (!frame_) return;
    if (frame_->gameOn && frame_->pressBegan()) tap();
    if (moveCam) {
        const rt::Vec3 at = transform().position();
        // The camera only ever glides upwards: a target at or below it just ends the move.
        if (targetY <= at.y) {
            moveCam = false;
        } else {
            const float y = rt::moveTowards(at.y, targetY, cameraSpeed * static_cast<float>(app().clock().deltaTime()));
            transform().setPosition({0, y, at.z});
            if (y == targetY) moveCam = false;
        }
    }
    // A ball that drops out under the view is lost, as one that meets an obstacle.
    const rt::Camera* camera = getComponent<rt::Camera>();
    const rt::GameObject* ball = scene().resolve(player);
    // With a half height of 5 and the camera at 0, the ball is lost below -6. Clearing gameOn
    // first keeps the next frame from ending the same run again.
    if (frame_->gameOn && camera && ball &&
        ball->transform().position().y < transform().position().y - camera->orthographicSize - fallOut) {
        frame_->gameOn = false;
        if (auto* script = ball->getComponent<BallJumpPlayer>()) script->stop();
        GameOver();
    }
}

void BallJumpMain::tap() {
    rt::GameObject* ball = scene().resolve(player);
    if (!ball) return;
    if (auto* script = ball->getComponent<BallJumpPlayer>()) script->kick();
    frame_->playEffect(tapSound);
    frame_->show(hint, false);
    // Taps one and two stop here; the third starts the count over and goes on to the height test.
    if (++clickCtrl < tapsPerCheck) return;
    clickCtrl = 0;
    const float ballY = ball->transform().position().y;
    // The target is 3 above the ball's height at the last successful check, so a check at height 4
    // sets 7 and the next counts only above 7. A ball that has gained less changes nothing.
    if (ballY > targetY) progressCheck(ballY);
}

void BallJumpMain::progressCheck(float ballY) {
    targetY = ballY + cameraLead;
    moveCam = true;
    // The height is rounded before the comparison: with the flag at 30, a ball at 30.4 moves no
    // wall, one at 30.5 does.
    if (static_cast<float>(flagPosY) < std::round(ballY))
        stackLowestWalls(scene(), leftWalls, rightWalls, wallStep, nextWallIndex, previousWallIndex, flagPosY);
    const rt::GameObject* obstacle = scene().resolve(currentObstacle);
    // An obstacle at height 10 counts as passed once the ball is above 15 at a check, not at the
    // moment it gets there.
    if (!obstacle || !(ballY > std::round(obstacle->transform().position().y + passMargin))) return;
    goToDestroy = currentObstacle;
    invoke("DestroyObstacleDelayed", removeDelay);
    BallJumpPlayer::statics(app()).sideForceMultiplier += kickGrowth;
    frame_->addScore(1);
    // Cleared before the replacement is made, so the passed obstacle can't score twice if no new
    // one comes.
    currentObstacle = {};
    if (obstacles.empty()) return;
    const std::string& made = obstacles[static_cast<size_t>(app().random().range(0, static_cast<int>(obstacles.size())))];
    // Measured from where the camera is now, not from the target it is about to glide to: at 12,
    // the new obstacle stands at 22.
    const rt::Vec3 at{0, transform().position().y + nextObstacleAbove, 0};
    if (rt::GameObject* next = scene().instantiate(made, at, rt::Quat(1, 0, 0, 0))) {
        next->transform().setLocalScale(statics(app()).obstacleScale);
        currentObstacle = next->id();
    }
}

void BallJumpMain::DestroyObstacleDelayed() {
    if (rt::GameObject* passed = scene().resolve(goToDestroy)) scene().destroy(*passed);
    goToDestroy = {};
}

// Hides the watch-video button and its caption; after a watched video the run's numbers double.
void BallJumpMain::DelayAddForWatchVideo() {
    if (!frame_) return;
    frame_->show(frame_->watchVideoButton, false);
    frame_->show(frame_->watchVideoText, false);
    if (!ads::AdManager::statics(app()).didFinishWatchingVideo) return;
    const int score = frame_->score() << 1;
    // Worked out from the score before doubling, one diamond per full ten and then twice that: 37
    // gives a score of 74 and 6 diamonds, not 7.
    const int diamonds = (std::max(0, frame_->score()) / 10) << 1;
    frame_->setScore(score);
    if (frame_->gameOverCoindDispay) frame_->gameOverCoindDispay->text = std::to_string(score);
    if (frame_->gameOverDiamondDispay) frame_->gameOverDiamondDispay->text = std::to_string(diamonds);
}

void BallJumpMain::PlayWallHitSound() {
    if (frame_) frame_->playEffect(wallHitSound);
}

void BallJumpMain::GameOver() {
    if (!frame_) return;
    frame_->showGameOver();
    frame_->playGameOverSound();
}

}  // namespace minigames
