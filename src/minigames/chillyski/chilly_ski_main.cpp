/*
 * Runs a skiing round in which physics does the moving and this code supplies the pushes, the
 * scoring and the end. recordStart() measures the screen, lays out the course and notes the start
 * positions, and resetRun() relies on those to put camera and skier back. During play update()
 * turns presses into turns, lateUpdate() moves the camera after the skier, and the contact
 * handlers add points or end the run. The frame's gameOn flag is the shared gate: while it is
 * down, input, contacts and the camera's follow do nothing.
 */
#include "minigames/chillyski/chilly_ski_main.h"

#include "minigames/camera_follow.h"
#include "runtime/anim/trail_renderer.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"

namespace minigames {

using namespace chilly_ski_tuning;

void ChillySkiMain::awake() {
    frame_ = getComponent<MiniGameFrame>();
    bind("AddOneScore", &ChillySkiMain::AddOneScore);
    bind("RefreshScoreDisplay", &ChillySkiMain::RefreshScoreDisplay);
    bind("AddOneDiamond", &ChillySkiMain::AddOneDiamond);
    bind("PlayBonusPoint", &ChillySkiMain::PlayBonusPoint);
    bind("PlayDiamondWon", &ChillySkiMain::PlayDiamondWon);
    bind("PlayCollisionSound", &ChillySkiMain::PlayCollisionSound);
    bind("PlayTurnSound", &ChillySkiMain::PlayTurnSound);
}

rt::TrailRenderer* ChillySkiMain::trail() const {
    return playerRB ? playerRB->getComponent<rt::TrailRenderer>() : nullptr;
}

// --- the frame's moments ------------------------------------------------------------------------

void ChillySkiMain::recordStart() {
    // The slope edges stand on the screen's edges, wherever the phone's shape puts them.
    if (const auto* camera = getComponent<rt::Camera>()) {
        // Distance from the camera to the plane z = 0, where the course lies: a camera at z = -10
        // gives 10.
        const float depth = -transform().position().z;
        const float middle = static_cast<float>(app().screen().height()) * 0.5f;
        leftX = camera->screenToWorldPoint({0, middle, depth}).x;
        rightX = camera->screenToWorldPoint({static_cast<float>(app().screen().width()), middle, depth}).x;
    }
    for (auto [wall, x] : {std::pair{leftWall, leftX}, std::pair{rightWall, rightX}})
        if (rt::GameObject* edge = scene().resolve(wall))
            edge->transform().setPosition({x, edge->transform().position().y, 0});
    if (!playerRB) {
        rt::logError("ChillySki has no skier: its runs cannot start");
        return;
    }
    playerRend = playerRB->getComponent<rt::SpriteRenderer>();
    frame().gameOn = false;
    yOffset = transform().position().y - playerRB->transform().position().y;
    // The check keeps a repeated call from laying a second course over the first.
    if (markers_.empty()) layOutCourse();
    inited = true;
    // Without gravity the skier waits in place until resetRun() gives it skiGravity.
    playerRB->setGravityScale(0);
    camStartPos = transform().position();
    playerStartPos = playerRB->transform().position();
}

void ChillySkiMain::layOutCourse() {
    rt::GameObject* parent = scene().resolve(bg);
    if (!parent) return;
    rt::Random& random = app().random();
    markers_.reserve(markerCount + diamondCount);
    for (int i = 0; i < markerCount + diamondCount; ++i) {
        const bool marker = i < markerCount;
        rt::GameObject* object = scene().instantiate(marker ? obstaclePrefab : diamondPrefab, &parent->transform());
        if (!object) return;  // the template's absence is logged once; the course stays as it is
        object->setName(marker ? "Border" : "Diamond");
        scatter(*object);
        if (marker && !pineSprites.empty())
            if (rt::Transform* tree = object->transform().child(0))
                if (auto* look = tree->gameObject().getComponent<rt::SpriteRenderer>())
                    look->sprite = pineSprites[static_cast<size_t>(random.range(0, static_cast<int>(pineSprites.size())))];
        markers_.push_back(object->id());
    }
}

void ChillySkiMain::scatter(rt::GameObject& object) {
    rt::Random& random = app().random();
    // With edges at -3 and 3 and a margin of 0.7, x falls between -2.3 and 2.3.
    const float x = random.range(leftX + edgeMargin, rightX - edgeMargin);
    const float y = random.range(courseBottom, courseTop);
    object.transform().setPosition({x, y, 0});
}

void ChillySkiMain::resetRun() {
    if (!playerRB) return;
    transform().setPosition(camStartPos);
    // The old velocity has to go before drift() below, whose impulse adds to whatever speed the
    // body still has.
    playerRB->setVelocity({0, 0});
    playerRB->setPosition({playerStartPos.x, playerStartPos.y});
    playerRB->setRotation(0);
    frame().gameOn = true;
    playerRB->setGravityScale(skiGravity);
    if (skiiLoop) skiiLoop->play();
    drift(app().random().range(0, 2) == 0);
    // The first run uses the course as recordStart() left it; later runs find inited false and
    // move every child of bg. Hidden diamonds are moved too but not shown again.
    if (!inited)
        if (rt::GameObject* parent = scene().resolve(bg))
            for (int i = 0; i < parent->transform().childCount(); ++i) scatter(parent->transform().child(i)->gameObject());
    inited = false;
    if (rt::TrailRenderer* skis = trail()) {
        // The body has just jumped back to the start, so the last run's trail points are dropped.
        // The time is set again because GameOver() puts it to 0.
        skis->clear();
        skis->setTime(trailSeconds);
    }
    // Cancelling first keeps a restart from leaving two repeating points running.
    cancelInvoke("AddOneScore");
    invokeRepeating("AddOneScore", scoreEvery, scoreEvery);
    runStartFrame_ = app().clock().frameCount();
}

void ChillySkiMain::onContinue() {
    if (skiiLoop) skiiLoop->play();
}

// --- play ---------------------------------------------------------------------------------------

void ChillySkiMain::update() {
    // The press that started the run (Space on the start menu) is not the run's first turn.
    if (!frame().gameOn || app().clock().frameCount() == runStartFrame_) return;
    const rt::Input& input = app().input();
    // One press at most is handled per frame, and an arrow wins over a tap, even an arrow that
    // turnTowards() ignores.
    if (input.keyPressed(rt::Key::Left)) turnTowards(false);
    else if (input.keyPressed(rt::Key::Right)) turnTowards(true);
    else if (frame().pressBegan()) turn();
}

void ChillySkiMain::lateUpdate() {
    // Once a shake is over the view comes back to the middle of the slope.
    const CameraFollow* camera = CameraFollow::Instance(app());
    if (camera && camera->shakeTimer < 0) {
        const rt::Vec3 at = transform().position();
        transform().setPosition({camStartPos.x, at.y, at.z});
    }
    if (!frame().gameOn || !playerRB) return;
    // Only y follows the skier; x belongs to the shake or to the recentring above.
    const rt::Vec3 at = transform().position();
    transform().setPosition({at.x, playerRB->transform().position().y + yOffset, at.z});
}

void ChillySkiMain::drift(bool right) {
    // addedRight has to match the push just given, since turn() flips it and stopSkier() tips the
    // skier by it.
    addedRight = right;
    playerRB->addForce({right ? turnImpulse : -turnImpulse, 0}, rt::ForceMode2D::Impulse);
    if (playerRend) playerRend->flipX = right;
}

void ChillySkiMain::turn() {
    if (!playerRB) return;
    // The sideways speed is cleared so the impulse gives the full drift the other way. At mass 1,
    // an impulse of -2 against a speed of 2 would only stop the skier. The downhill speed is kept.
    playerRB->setVelocity({0, playerRB->velocity().y});
    drift(!addedRight);
    PlayTurnSound();
    frame().show(hint, false);
}

void ChillySkiMain::turnTowards(bool right) {
    // An arrow towards the side the skier already drifts to does nothing, so holding a direction
    // cannot stack impulses.
    if (addedRight != right) turn();
}

// --- contacts -----------------------------------------------------------------------------------

void ChillySkiMain::onDiamond(rt::GameObject& diamond) {
    if (!frame().gameOn) return;
    AddOneDiamond();
    PlayDiamondWon();
    diamond.setActive(false);
}

bool ChillySkiMain::onMarker() {
    // The false result also tells ChillySkiPlayer to show no popup.
    if (!frame().gameOn) return false;
    frame().addScore(1);
    PlayBonusPoint();
    return true;
}

void ChillySkiMain::onCrash() {
    // Once the run is over, further wall or death zone contacts cannot end it a second time.
    if (!frame().gameOn) return;
    PlayCollisionSound();
    GameOver();
}

void ChillySkiMain::AddOneScore() { frame().addScore(1); }
void ChillySkiMain::RefreshScoreDisplay() { frame().setScore(frame().score()); }
void ChillySkiMain::AddOneDiamond() { frame().addDiamonds(1); }

void ChillySkiMain::PlayBonusPoint() {
    // Whatever effectsAsrc is still playing is cut off before the new point is sounded.
    if (frame().effectsAsrc) frame().effectsAsrc->stop();
    frame().playEffect(bonusPoint);
}

void ChillySkiMain::PlayDiamondWon() { frame().playEffect(diamondWon); }
void ChillySkiMain::PlayCollisionSound() { frame().playEffect(collisionSound); }
void ChillySkiMain::PlayTurnSound() { frame().playEffect(skiTurn); }

// --- the crash ----------------------------------------------------------------------------------

void ChillySkiMain::stopSkier() {
    if (!playerRB) return;
    playerRB->setVelocity({0, 0});
    // Gravity has to go as well, or the body would start sliding again from rest.
    playerRB->setGravityScale(0);
    // Down in the snow, tipped over the way it was going.
    playerRB->setRotation(addedRight ? -fallenTilt : fallenTilt);
}

void ChillySkiMain::GameOver() {
    // Time's points stop with the run, so the game-over menu shows what the run earned.
    cancelInvoke("AddOneScore");
    if (skiiLoop) skiiLoop->stop();
    frame().playGameOverSound();
    frame().shakeCamera();
    frame().vibrate();
    if (rt::TrailRenderer* skis = trail()) skis->setTime(0);
    // A true result leaves here with the skier neither stopped nor tipped and no menu shown,
    // though the timed points, the skis' loop and the trail have already been ended.
    if (frame().secondChancePass()) return;
    stopSkier();
    frame().showGameOver();
}

}  // namespace minigames
