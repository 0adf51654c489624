/*
 * Runs a shooting round between two cannons that swap roles after each catch. recordStart lays out
 * walls and cannons, resetRun opens play after a short delay, and the ball's contacts then arrive
 * as ballCaught, ballFellBack or ballFellOut. Those three act only while the frame's gameOn is
 * set, and the two that lose the ball clear it at once. activeCannon0 and currentActiveCannon are
 * shared with the cannon scripts and change together in setShooter. lateUpdate lets the camera
 * follow the ball upwards but not down.
 */
#include "minigames/ballshoot/ball_shoot_main.h"

#include <algorithm>
#include <cmath>

#include "minigames/ballshoot/cannon_script.h"
#include "minigames/ballshoot/cannonball_script.h"
#include "minigames/camera_follow.h"
#include "minigames/mini_game_scene_script.h"
#include "minigames/wall_columns.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"

namespace minigames {

using namespace ball_shoot_tuning;

BallShootMain::Statics& BallShootMain::statics(rt::App& app) { return app.shared().get<Statics>(); }

void BallShootMain::awake() {
    // A copy that fails to claim the instance stops here with frame_ null and no operations bound,
    // and leaves the shared cannon state alone.
    if (!claimInstance()) return;
    frame_ = getComponent<MiniGameFrame>();
    bind("StartGameDelayed", &BallShootMain::StartGameDelayed);
    bind("RepositionNextCannon", &BallShootMain::RepositionNextCannon);
    bind("CheckForWallReposition", &BallShootMain::CheckForWallReposition);
    bind("PucanjSnd", &BallShootMain::PucanjSnd);
    bind("PogodakSnd", &BallShootMain::PogodakSnd);
    bind("CrashSnd", &BallShootMain::CrashSnd);
    bind("GOverSnd", &BallShootMain::GOverSnd);
    bind("ReflcetSndF", &BallShootMain::ReflcetSndF);
    for (rt::ObjectId id : {cannon0, cannon1})
        if (CannonScript* cannon = script(id)) cannon->DeactivateDots();
    Statics& s = statics(app());
    s.currentActiveCannon = cannon0;
    s.activeCannon0 = true;
    // Read before any aiming turns the cannon; setShooter later gives this one angle to whichever
    // cannon goes idle.
    if (const rt::GameObject* first = scene().resolve(cannon0)) defaultCannonRot = first->transform().localEulerAngles().z;
    newY = transform().position().y;
}

void BallShootMain::onDestroy() { releaseInstance(); }

rt::GameObject* BallShootMain::shooter() const { return scene().resolve(statics(app()).currentActiveCannon); }

// The opposite of the shooter by the shared flag, so it changes as soon as setShooter runs.
rt::GameObject* BallShootMain::target() const {
    return scene().resolve(statics(app()).activeCannon0 ? cannon1 : cannon0);
}

CannonScript* BallShootMain::script(rt::ObjectId cannon) const {
    const rt::GameObject* object = scene().resolve(cannon);
    return object ? object->getComponent<CannonScript>() : nullptr;
}

// --- the frame's moments ------------------------------------------------------------------------

void BallShootMain::recordStart() {
    // The screen's left and right edges are turned into world x here, and both the walls and the
    // random cannon positions depend on them. This has to come before either is placed.
    const rt::Camera* camera = rt::Camera::main(scene());
    const float w = static_cast<float>(app().screen().width()), h = static_cast<float>(app().screen().height());
    if (camera) {
        leftX = camera->screenToWorldPoint({0, h * 0.5f, 10}).x;
        rightX = camera->screenToWorldPoint({w, h * 0.5f, 10}).x;
    }
    // Runs to the longer of the two lists, so the sides may differ in length. Pair 0 stands at y
    // -10, pair 1 at 0 and pair 4 at 30.
    for (size_t i = 0; i < leftWalls.size() || i < rightWalls.size(); ++i) {
        const float y = firstWallY + wallStep * static_cast<float>(i);
        if (i < leftWalls.size()) placeCannon(leftWalls[i], {leftX, y, 0});
        if (i < rightWalls.size()) placeCannon(rightWalls[i], {rightX, y, 0});
    }
    nextWallIndex = 0;
    // The lowest pair is index 0 and the highest is the last one, 4 for five walls; an empty list
    // gives 0 instead of wrapping below zero.
    previousWallIndex = static_cast<int>(leftWalls.empty() ? 0 : leftWalls.size() - 1);
    flagPosY = firstFlag;
    rt::Random& random = app().random();
    placeCannon(cannon0, firstShooter);
    // With the right edge at 5, x falls between 1 and 3.
    const float x = random.range(1.0f, rightX - targetEdgeInset);
    placeCannon(cannon1, {x, random.range(firstTargetLowY, firstTargetHighY), 0});
    setShooter(true);
}

void BallShootMain::resetRun() {
    // Until StartGameDelayed runs, CannonScript::update returns early, so a press in this gap
    // starts no aim.
    if (frame_) frame_->gameOn = false;
    invoke("StartGameDelayed", startDelay);
}

bool BallShootMain::buttonsClick() const { return MiniGameSceneScript::statics(app()).prviUlazUIgru; }

void BallShootMain::StartGameDelayed() {
    if (frame_) frame_->gameOn = true;
}

void BallShootMain::placeCannon(rt::ObjectId id, rt::Vec3 at) {
    if (rt::GameObject* object = scene().resolve(id)) object->transform().setPosition(at);
}

// The shooter's script on, the other's off; the other turns back to stand upright.
void BallShootMain::setShooter(bool cannon0Shoots) {
    // Both shared fields are written before the scripts are switched. Enabling a cannon's script
    // turns its barrel walls off, and disabling it turns them on and drops any aim in progress.
    Statics& s = statics(app());
    s.activeCannon0 = cannon0Shoots;
    s.currentActiveCannon = cannon0Shoots ? cannon0 : cannon1;
    if (CannonScript* a = script(cannon0)) a->setEnabled(cannon0Shoots);
    if (CannonScript* b = script(cannon1)) b->setEnabled(!cannon0Shoots);
    if (rt::GameObject* idle = scene().resolve(cannon0Shoots ? cannon1 : cannon0))
        idle->transform().setLocalEulerAngles({0, 0, defaultCannonRot});
}

// --- the climb ----------------------------------------------------------------------------------

void BallShootMain::lateUpdate() {
    // A shake wanders the camera about; once it is over the view stands in the middle again.
    const CameraFollow* follow = CameraFollow::Instance(app());
    // A negative shakeTimer means the shake is over. Taking the larger of the two heights keeps
    // the recentring from lowering the camera.
    if (follow && follow->shakeTimer < 0 && transform().position().x != 0) {
        const rt::Vec3 at = transform().position();
        transform().setPosition({0, std::max(at.y, newY), at.z});
    }
    const rt::GameObject* ballObject = scene().resolve(ball);
    const rt::GameObject* from = shooter();
    if (!ballObject || !from || !ballObject->activeSelf()) return;
    const rt::Vec3 at = transform().position();
    const float ballY = ballObject->transform().position().y;
    // A ball at or below the camera's height leaves the view where it is, so the camera does not
    // follow it down.
    if (ballY <= at.y) return;
    const float dt = static_cast<float>(app().clock().deltaTime());
    // Covers a share of the gap equal to the frame's seconds: 2 units apart at 0.02 s moves 0.04.
    // The cap at 1 keeps a very long frame from overshooting the ball.
    newY = at.y + (ballY - at.y) * std::min(1.0f, dt);
    // With the camera at y 10 the shooter must be above 6 for the view to climb.
    if (from->transform().position().y > at.y - cameraShooterReach) transform().setPosition({0, newY, at.z});
}

void BallShootMain::CheckForWallReposition() {
    // The height is rounded first: with the flag at 10, a camera at 10.4 rounds to 10 and nothing
    // moves, while 10.5 rounds to 11 and the walls are restacked.
    if (!(static_cast<float>(flagPosY) < std::round(transform().position().y))) return;
    stackLowestWalls(scene(), leftWalls, rightWalls, wallStep, nextWallIndex, previousWallIndex, flagPosY);
}

void BallShootMain::RepositionNextCannon() {
    rt::Random& random = app().random();
    // The flag still names the cannon that fired, so the other one is the catcher. It must be read
    // before setShooter changes it.
    const bool cannon1Shot = !statics(app()).activeCannon0;
    const rt::GameObject* catcher = scene().resolve(cannon1Shot ? cannon0 : cannon1);
    const float base = catcher ? catcher->transform().position().y : 0;
    if (cannon1Shot) {
        const float x = random.range(sideClearance, rightX - nextEdgeInset);
        // The emptied cannon goes 1 to 4 units above the catcher: with the catcher at y 5 it lands
        // between 6 and 9. It stays on its own side, cannon1 right of the middle and cannon0 left.
        placeCannon(cannon1, {x, base + random.range(climbLow, climbHigh), 0});
        setShooter(true);
    } else {
        const float x = random.range(leftX + nextEdgeInset, -sideClearance);
        placeCannon(cannon0, {x, base + random.range(climbLow, climbHigh), 0});
        setShooter(false);
    }
}

// --- the ball's contacts ------------------------------------------------------------------------

CannonballScript* BallShootMain::ballComponent() const {
    const rt::GameObject* ballObject = scene().resolve(ball);
    return ballObject ? ballObject->getComponent<CannonballScript>() : nullptr;
}

// Shared by a catch and both ways of losing. Besides freezing the ball it clears isBallThrown and
// settles both cannons; without that, CannonScript::update would go on refusing new aims.
void BallShootMain::stopBall() {
    rt::GameObject* ballObject = scene().resolve(ball);
    if (!ballObject) return;
    if (auto* body = ballObject->getComponent<rt::Rigidbody2D>()) {
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        body->setGravityScale(0);
    }
    if (auto* collider = ballObject->getComponent<rt::Collider2D>()) collider->setEnabled(false);
    CannonScript::statics(app()).isBallThrown = false;
    for (rt::ObjectId id : {cannon0, cannon1})
        if (CannonScript* cannon = script(id)) cannon->settle();
}

void BallShootMain::shotFired() {
    PucanjSnd();
    if (frame_) frame_->show(hint, false);
}

void BallShootMain::ballFellBack() {
    if (!frame_ || !frame_->gameOn) return;
    // Cleared before anything else, so later contacts of the same ball return at the guard and the
    // run ends once.
    frame_->gameOn = false;
    stopBall();
    if (auto* ballScript = ballComponent()) ballScript->invoke("DeactivateBall", hideDelay);
    GameOver();
}

void BallShootMain::ballCaught(rt::GameObject& catcher) {
    if (!frame_ || !frame_->gameOn) return;
    CheckForWallReposition();
    frame_->addScore(1);
    PogodakSnd();
    // Has to run before RepositionNextCannon: ballIn picks the catcher's animator from
    // activeCannon0, which that call flips.
    if (CannonScript* cannon = catcher.getComponent<CannonScript>()) cannon->ballIn();
    stopBall();
    RepositionNextCannon();
    // Hiding the ball is the signal for the new shooter: its update sees an inactive ball while
    // the game is on and puts it in its own mouth.
    if (rt::GameObject* ballObject = scene().resolve(ball)) ballObject->setActive(false);
}

void BallShootMain::ballFellOut() {
    if (!frame_ || !frame_->gameOn) return;
    frame_->gameOn = false;
    GameOver();
    if (auto* ballScript = ballComponent()) {
        // The clip is due at 0.5 s and the hiding at 0.75 s, both counted from this moment.
        ballScript->invoke("gameOverSound", gameOverSoundDelay);
        ballScript->invoke("DeactivateBall", hideDelay);
    }
    stopBall();
    frame_->shakeCamera();
    frame_->vibrate();
    CrashSnd();
}

// The menu with the run's numbers; the ball leaves its scenery where it ended.
void BallShootMain::GameOver() {
    if (!frame_) return;
    frame_->showGameOver();
    // buttonsClick returns this flag, so the buttons stop clicking from here on. The 0 is also
    // saved and flushed to the preferences.
    MiniGameSceneScript::statics(app()).prviUlazUIgru = false;
    app().prefs().setInt(hub_keys::prviUlazStanje, 0);
    app().prefs().flush();
    rt::GameObject* ballObject = scene().resolve(ball);
    if (!ballObject) return;
    // Only the picture is switched off; the ball object itself stays active until DeactivateBall
    // is due.
    if (auto* look = ballObject->getComponent<rt::SpriteRenderer>()) look->setEnabled(false);
    rt::Transform& t = ballObject->transform();
    // Must come before the loop below, which empties the child list. Once detached, the scenery no
    // longer goes away with the ball when it is hidden.
    if (rt::Transform* first = t.child(0)) first->gameObject().setActive(true);
    while (t.childCount() > 0) t.child(0)->setParent(nullptr);
}

// --- sounds -------------------------------------------------------------------------------------

void BallShootMain::PucanjSnd() { if (frame_) frame_->playEffect(pucanj); }
// Like the other sounds here, silent while frame_ is null.
void BallShootMain::PogodakSnd() { if (frame_) frame_->playEffect(bullsEye); }
void BallShootMain::CrashSnd() { if (frame_) frame_->playEffect(crashSound); }
void BallShootMain::GOverSnd() { if (frame_) frame_->playGameOverSound(); }
void BallShootMain::ReflcetSndF() { if (frame_) frame_->playEffect(reflectSnd); }

}  // namespace minigames
