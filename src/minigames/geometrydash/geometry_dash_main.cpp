/*
 * Runs the endless course around the camera. recordStart() lays out the two floor pieces, hides
 * the pool and places the first obstacle; during play update() keeps the camera ahead of the
 * runner, while CheckForRepositionGround() carries the rear floor piece to the front. The camera's
 * trigger keeps obstacles coming: a pass scores, starts the delayed hiding of the passed obstacle
 * and draws the next, and checkForColision stays off until that delay has run.
 */
#include "minigames/geometrydash/geometry_dash_main.h"

#include <algorithm>
#include <string_view>

#include "minigames/geometrydash/geometry_dash_player.h"
#include "runtime/core/app.h"
#include "runtime/core/singleton.h"
#include "runtime/physics/collider2d.h"

namespace minigames {

using namespace geometry_dash_tuning;

namespace {

// A text shorter than the prefix is simply no match, since substr cuts the length to what is
// there.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

void GeometryDashMain::awake() {
    if (!claimInstance()) return;
    frame_ = getComponent<MiniGameFrame>();
    bind("CheckForRepositionGround", &GeometryDashMain::CheckForRepositionGround);
    bind("UpdateGemDisplay", &GeometryDashMain::UpdateGemDisplay);
    bind("GameOver", &GeometryDashMain::GameOver);
    bind("PlayDiamondCollectSound", &GeometryDashMain::PlayDiamondCollectSound);
    bind("PlayJumpSound", &GeometryDashMain::PlayJumpSound);
    bind("PlayLandingSound", &GeometryDashMain::PlayLandingSound);
    bind("PlayDeathSound", &GeometryDashMain::PlayDeathSound);
    if (frame_) frame_->show(diamondShine, false);
}

void GeometryDashMain::onDestroy() { releaseInstance(); }

GeometryDashPlayer* GeometryDashMain::runner() const {
    rt::GameObject* object = scene().resolve(player);
    return object ? object->getComponent<GeometryDashPlayer>() : nullptr;
}

// --- the frame's moments ------------------------------------------------------------------------

void GeometryDashMain::recordStart() {
    rt::GameObject* first = scene().resolve(grounds[0]);
    rt::GameObject* second = scene().resolve(grounds[1]);
    if (first) botY = first->transform().position().y;
    if (first) first->transform().setPosition({0, botY, first->transform().position().z});
    // Takes the first piece's height, so that the floor is level across the joint; each piece
    // keeps its own depth.
    if (second) second->transform().setPosition({groundSpacing, botY, second->transform().position().z});
    groundToMoveNext = 0;
    previousGround = 1;
    nextXCheckPos = firstGroundCheck;
    const rt::Transform* point = transform().child(1);
    posForNextObstacle = point ? point->gameObject().id() : rt::ObjectId{};
    checkForColision = true;
    frame().gameOn = false;
    // The start menu already shows the run as it will begin.
    placeCamera();
    for (rt::ObjectId id : obstacles) frame().show(id, false);
    obsToDeactivate = {};
    // The point for the next obstacle is a child of this camera object, so the camera has to be
    // placed before this draw reads the point's world position. The pool is hidden first, because
    // the draw shows the obstacle it picks.
    GenerateNextObstacle();
}

void GeometryDashMain::resetRun() { frame().gameOn = true; }

void GeometryDashMain::update() {
    if (frame_ && frame_->gameOn) placeCamera();
}

void GeometryDashMain::placeCamera() {
    const rt::GameObject* runnerObject = scene().resolve(player);
    if (!runnerObject) return;
    // Only x follows the runner, so a jump doesn't move the view: a runner at x = 10 puts the
    // camera at 17, still at cameraY.
    transform().setPosition({runnerObject->transform().position().x + cameraAhead, cameraY, cameraZ});
}

// --- the floor ----------------------------------------------------------------------------------

void GeometryDashMain::CheckForRepositionGround() {
    // Past camera x 75, piece 0 moves from 0 to 115 + 115 = 230 and the next check becomes 190;
    // past that, piece 1 moves from 115 to 345. The swap below makes the piece just moved the one
    // ahead.
    if (transform().position().x <= nextXCheckPos) return;
    rt::GameObject* moving = scene().resolve(grounds[static_cast<size_t>(groundToMoveNext)]);
    const rt::GameObject* ahead = scene().resolve(grounds[static_cast<size_t>(previousGround)]);
    if (!moving || !ahead) return;
    const rt::Vec3 at = moving->transform().position();
    moving->transform().setPosition({ahead->transform().position().x + groundSpacing, botY, at.z});
    nextXCheckPos += groundSpacing;
    std::swap(groundToMoveNext, previousGround);
}

// --- obstacles ----------------------------------------------------------------------------------

int GeometryDashMain::difficultyStep(int score) {
    // A score of 12 gives index 2 and step 6; 40 gives index 8, held to the last entry, step 8.
    // The lower bound covers a negative score.
    const int index = std::clamp(score / pointsPerStep, 0, static_cast<int>(std::size(difficultySteps)) - 1);
    return difficultySteps[index];
}

int GeometryDashMain::openObstacles(int score, int poolSize) {
    if (poolSize <= 0) return 0;
    // Adding hardestStep - 1 rounds the share up: for a pool of 10, step 4 opens 47 / 8 = 5
    // obstacles, step 5 opens 57 / 8 = 7 and step 8 opens all 10.
    const int open = (poolSize * difficultyStep(score) + hardestStep - 1) / hardestStep;
    return std::clamp(open, 1, poolSize);
}

void GeometryDashMain::GenerateNextObstacle() {
    const int open = openObstacles(frame().score(), static_cast<int>(obstacles.size()));
    if (open == 0) return;
    rt::Random& random = app().random();
    int pick = random.range(0, open);
    // Never the one still sliding away behind the runner (when there is another to take).
    while (open > 1 && obstacles[static_cast<size_t>(pick)] == obsToDeactivate && frame().shown(obsToDeactivate))
        pick = random.range(0, open);
    rt::GameObject* obstacle = scene().resolve(obstacles[static_cast<size_t>(pick)]);
    if (!obstacle) return;
    rt::Transform* diamond = obstacle->transform().find("Diamond");
    rt::GameObject* shine = scene().resolve(diamondShine);
    if (diamond && random.range(0, 100) < diamondChance) {
        diamond->gameObject().setActive(true);
        if (shine) {
            // One shine serves the whole pool, so it is moved under the drawn obstacle's diamond
            // and centred there.
            shine->transform().setParent(diamond, false);
            shine->transform().setLocalPosition({0, 0, 0});
            shine->setActive(true);
        }
    } else {
        if (diamond) diamond->gameObject().setActive(false);
        // The shine may still hang on an earlier obstacle's diamond, so it is switched off when
        // this obstacle carries none.
        if (shine) shine->setActive(false);
    }
    if (const rt::GameObject* point = scene().resolve(posForNextObstacle))
        obstacle->transform().setPosition(point->transform().position());
    // Shown last, once its diamond is settled and it stands at its new place, so it never appears
    // where it was last used.
    obstacle->setActive(true);
}

void GeometryDashMain::onTriggerEnter2D(rt::Collider2D& other) {
    if (!frame_ || !checkForColision) return;
    // Disarmed before scoring: an obstacle can have several parts crossing the bar, and the later
    // ones must not count as further passes.
    checkForColision = false;
    const rt::Transform* parent = other.transform().parent();
    if (!parent) return;
    frame().addScore(1);
    const std::string& parentName = parent->gameObject().name();
    if (!startsWith(parentName, "Obstacle") && parentName != "Pilar") return;
    // The part's root is passed on rather than its parent, as the id is later compared with the
    // pool's entries and used to hide the whole obstacle.
    passObstacle(other.transform().root().gameObject());
}

void GeometryDashMain::passObstacle(rt::GameObject& root) {
    // Recorded before the draw below, which avoids this obstacle while it is still visible.
    obsToDeactivate = root.id();
    startSequence(passedObstacle(root.id()), "passedObstacle");
    // The second point of a pass, after the one added in onTriggerEnter2D. It precedes the draw,
    // which takes its difficulty from the frame's score.
    frame().addScoreUnshown(1);
    GenerateNextObstacle();
}

// Takes an id, not a reference, because the object could be gone by the time the wait ends.
rt::Sequence GeometryDashMain::passedObstacle(rt::ObjectId obstacle) {
    co_await rt::seconds(passedObstacleDelay);
    // If the run ended during the wait, the obstacle stays in view and the trigger stays disarmed.
    if (!frame().gameOn) co_return;
    checkForColision = true;
    frame().show(obstacle, false);
}

// --- the runner's calls -------------------------------------------------------------------------

void GeometryDashMain::UpdateGemDisplay() { frame().addDiamonds(1); }

void GeometryDashMain::GameOver() {
    MiniGameFrame::statics(app()).replay[static_cast<size_t>(MiniGameId::GeometryDash)] = false;
    // Stops update() from moving the camera and makes a pending passedObstacle() finish without
    // hiding its obstacle.
    frame().gameOn = false;
    frame().showGameOver();
    frame().playGameOverSound();
    frame().vibrate();
}

void GeometryDashMain::PlayDiamondCollectSound() { frame().playEffect(diamondCollectSound); }
void GeometryDashMain::PlayJumpSound() { frame().playEffect(jumpSound); }
void GeometryDashMain::PlayLandingSound() { frame().playEffect(groundLandingSound); }
void GeometryDashMain::PlayDeathSound() { frame().playEffect(deathAudio); }

}  // namespace minigames
