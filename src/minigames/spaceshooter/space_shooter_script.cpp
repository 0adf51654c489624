/*
 * Runs the round from arrival to defeat. recordStart stores the ship's home position, its side
 * limits and the shared sprites, so it has to come before the first resetRun, which starts the
 * ImpactSnd sequence; that sequence switches play on and starts the repeating calls that draw
 * bullets and meteors from fixed pools. While gameOn holds, update scrolls the backdrop and steers
 * the ship. Meteors call back for score, lives and sounds, and the last life leads to GameOver,
 * which stops the spawning and hides the pools.
 */
#include "minigames/spaceshooter/space_shooter_script.h"

#include <algorithm>
#include <string>

#include "runtime/anim/tween.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_text.h"

namespace minigames {

using namespace space_shooter_tuning;

namespace {
constexpr rt::Color hitTint{1, 0.35f, 0.35f, 1};
constexpr float warpScale = 0.2f;  // the ship's size as it warps in
constexpr double warpSeconds = 0.45;

// The next slot of a pool of `size`, the counter left past it.
size_t nextSlot(int& counter, size_t size) {
    // The wrap is checked before use, so a counter left at the pool's size is fine: with 3 slots
    // the calls give 0, 1, 2, 0. The pool must not be empty, or slot 0 would not exist.
    if (counter < 0 || static_cast<size_t>(counter) >= size) counter = 0;
    return static_cast<size_t>(counter++);
}
}  // namespace

SpaceShooterScript::Statics& SpaceShooterScript::statics(rt::App& app) { return app.shared().get<Statics>(); }

void SpaceShooterScript::awake() {
    // A second copy stops here with frame_ still null, so its gameOn stays false and its update
    // does nothing.
    if (!claimInstance()) return;
    frame_ = getComponent<MiniGameFrame>();
    look_ = getComponent<rt::SpriteRenderer>();
    bind("AddOneScore", &SpaceShooterScript::AddOneScore);
    bind("AddOneDiamond", &SpaceShooterScript::AddOneDiamond);
    bind("RemoveOneLife", &SpaceShooterScript::RemoveOneLife);
    bind("PlayRockHit", &SpaceShooterScript::PlayRockHit);
    bind("PlayRockDestroyed", &SpaceShooterScript::PlayRockDestroyed);
    bind("SpawnBullet", &SpaceShooterScript::SpawnBullet);
    bind("SpawnMeteor", &SpaceShooterScript::SpawnMeteor);
    bind("SetPlayerColorBackToNormal", &SpaceShooterScript::SetPlayerColorBackToNormal);
    showShip(true);
}

void SpaceShooterScript::onDestroy() { releaseInstance(); }

rt::GameObject* SpaceShooterScript::object(rt::ObjectId id) const { return scene().resolve(id); }

// --- the frame's moments ------------------------------------------------------------------------

void SpaceShooterScript::recordStart() {
    Statics& s = statics(app());
    defaultPos = transform().position();
    s.meteorMinSpeed = menuMinSpeed;
    s.meteorMaxSpeed = menuMaxSpeed;
    s.staticMeteorExplosions = meteorExplosionParticles;
    s.staticMeteorSprites = meteorSprites;
    s.diamondSprite = diamondSprite;
    s.hasDiamondActive = false;
    // Without a main camera the limits keep their earlier values. Otherwise they lie clampInset
    // inside the view: a left edge at world x -7 gives a limit of -5.
    if (const rt::Camera* camera = rt::Camera::main(scene())) {
        const rt::Rect pixels = camera->pixelRect();
        const float middle = pixels.y + pixels.height / 2;
        s.playerLeftClampX = camera->screenToWorldPoint({pixels.x, middle, 10}).x + clampInset;
        s.playerRightClampX = camera->screenToWorldPoint({pixels.x + pixels.width, middle, 10}).x - clampInset;
    }
    bgOffset = 0;
    if (bgMat) bgMat->textureOffset = {0, 0};
    bulletCounter = 0;
    s.lives = startLives;
    writeLives();
    PozvanZvuk = false;
    if (frame_) frame_->gameOn = false;
    mouseDown = false;
    if (frame_) frame_->show(playerDeath, false);
}

void SpaceShooterScript::resetRun() {
    PozvanZvuk = false;
    // Stops the calls of the last run, so none fires while the ship is still arriving.
    cancelInvoke("SpawnBullet");
    cancelInvoke("SpawnMeteor");
    if (frame_) frame_->gameOn = false;
    startSequence(ImpactSnd(), "ImpactSnd");
}

rt::Sequence SpaceShooterScript::ImpactSnd() {
    if (!frame_) co_return;
    Statics& s = statics(app());
    frame_->show(playerDeath, false);
    showShip(false);
    // showShip(false) has just turned the wreck on, but an arriving ship has none to show, so it
    // is hidden again for the wait.
    if (rt::Transform* wreck = transform().child(0)) wreck->gameObject().setActive(false);
    transform().setPosition(defaultPos);
    co_await rt::seconds(arrivalWait);

    showShip(true);
    frame_->playEffect(impactIn);
    rt::Tween::scaleFrom(gameObject(), {.scale = {warpScale, warpScale, 1}, .time = warpSeconds, .easing = rt::Easing::EaseOutBack});
    co_await rt::seconds(arrivalLength);

    // Replaces the menu speeds, and drops whatever the kills of the last run had added.
    s.meteorMinSpeed = runMinSpeed;
    s.meteorMaxSpeed = runMaxSpeed;
    frame_->usedSecondChance = false;
    s.lives = startLives;
    writeLives();
    bulletCounter = meteorCounter = 0;
    frame_->gameOn = true;
    // Only a new press sets this again, so a finger already down when play starts can drag the
    // ship but does not fire.
    mouseDown = false;
    oldTouchPositionsM.reset();
    frame_->setScore(0);
    // The first delay equals the interval: the first bullet is due 0.2 s into play, the first
    // meteor after 1 s.
    invokeRepeating("SpawnBullet", bulletEvery, bulletEvery);
    invokeRepeating("SpawnMeteor", meteorEvery, meteorEvery);
    frame_->sendStartAnalytics();
    frame_->show(hint, true);
}

// --- play ---------------------------------------------------------------------------------------

void SpaceShooterScript::update() {
    if (!gameOn()) return;
    bgOffset += backdropScroll * static_cast<float>(app().clock().deltaTime());
    if (bgMat) bgMat->textureOffset = {bgOffset, 0};
    steer();
}

void SpaceShooterScript::steer() {
    const rt::Input& input = app().input();
    if (frame_->pressBegan()) {
        oldTouchPositionsM.reset();
        mouseDown = true;
    }
    rt::Vec3 at = transform().position();
    const rt::Vec3 before = at;
    const rt::Camera* camera = rt::Camera::main(scene());
    // Firing also accepts a press without a pointer, so the pointer itself must be down before its
    // position may move the ship.
    if (frame_->pressHeld() && input.pressHeld() && camera && camera->pixelRect().height > 0) {
        const rt::Vec2 now = input.pointerPosition();
        // The first held frame measures from itself, giving a zero step, so the ship moves with
        // the finger and never jumps to it.
        if (!oldTouchPositionsM) oldTouchPositionsM = now;
        // Pixels to world units, as the view is twice orthographicSize high: with size 10 and 1000
        // pixels, 50 pixels to the right give -50 * 10 * 2 / 1000 = -1, and subtracting that moves
        // the ship 1 unit right.
        const rt::Vec2 delta = (*oldTouchPositionsM - now) * camera->orthographicSize * 2.0f / camera->pixelRect().height;
        at -= rt::Vec3(delta, 0);
        oldTouchPositionsM = now;
    }
    // The arrow keys fly the ship for a player at a keyboard.
    const float step = keySpeed * static_cast<float>(app().clock().deltaTime());
    at.x += step * (static_cast<float>(input.keyHeld(rt::Key::Right)) - static_cast<float>(input.keyHeld(rt::Key::Left)));
    at.y += step * (static_cast<float>(input.keyHeld(rt::Key::Up)) - static_cast<float>(input.keyHeld(rt::Key::Down)));
    transform().setPosition(at);
    clampShip();
    // Compared after clamping, so pushing against a limit does not dismiss the hint.
    if (transform().position() != before) frame_->show(hint, false);
    if (frame_->pressEnded()) {
        mouseDown = false;
        oldTouchPositionsM.reset();
    }
}

void SpaceShooterScript::clampShip() {
    const Statics& s = statics(app());
    rt::Vec3 at = transform().position();
    // In a narrow view the inset can make the limits cross: edges at -1.5 and 1.5 give 0.5 and
    // -0.5. std::clamp needs its low bound first, hence the min and max.
    at.x = std::clamp(at.x, std::min(s.playerLeftClampX, s.playerRightClampX), std::max(s.playerLeftClampX, s.playerRightClampX));
    at.y = std::clamp(at.y, lowestY, highestY);
    transform().setPosition(at);
}

void SpaceShooterScript::SpawnBullet() {
    if (!mouseDown || bullets.empty()) return;
    // Slots are reused in turn, so with a small pool a bullet still in flight is brought back to
    // the ship.
    if (rt::GameObject* bullet = object(bullets[nextSlot(bulletCounter, bullets.size())])) {
        bullet->transform().setPosition(transform().position());
        bullet->setActive(true);
    }
    if (frame_) frame_->playEffect(shootingSound);
}

void SpaceShooterScript::SpawnMeteor() {
    if (meteors.empty()) return;
    const Statics& s = statics(app());
    // The counter moves on even when the slot's object can't be found, so one dead id costs a turn
    // and does not block the pool.
    rt::GameObject* meteor = object(meteors[nextSlot(meteorCounter, meteors.size())]);
    const rt::GameObject* parent = object(meteorParent);
    if (!meteor) return;
    const float x = app().random().range(s.playerLeftClampX - spawnSpread, s.playerRightClampX + spawnSpread);
    meteor->transform().setPosition({x, parent ? parent->transform().position().y : 0, 0});
    meteor->setActive(true);
}

// --- score, lives and sounds --------------------------------------------------------------------

void SpaceShooterScript::AddOneScore() {
    if (frame_) frame_->addScore(1);
}

void SpaceShooterScript::AddOneDiamond() {
    if (!frame_) return;
    frame_->addDiamonds(1);
    frame_->playEffect(diamondWon);
}

void SpaceShooterScript::RemoveOneLife() {
    Statics& s = statics(app());
    --s.lives;
    writeLives();
    if (frame_) frame_->playEffect(lifeLost);
    if (s.lives <= 0) GameOver();
}

void SpaceShooterScript::writeLives() {
    if (livesDisplay) livesDisplay->text = std::to_string(std::max(0, statics(app()).lives));
}

void SpaceShooterScript::PlayRockHit() {
    if (frame_) frame_->playEffect(rockHit);
}

void SpaceShooterScript::PlayRockDestroyed() {
    if (frame_) frame_->playEffect(rockDestroyed);
}

void SpaceShooterScript::flashHit() {
    if (look_) look_->color = hitTint;
    // A second hit within the tint restarts its time, where the older call would have ended it
    // early.
    cancelInvoke("SetPlayerColorBackToNormal");
    invoke("SetPlayerColorBackToNormal", tintSeconds);
}

void SpaceShooterScript::SetPlayerColorBackToNormal() {
    if (look_) look_->color = rt::Color::white();
}

// Ship and wreck (child 0) take opposite states. Only the sprite is switched off, not the ship's
// object, which carries this component and its running sequence.
void SpaceShooterScript::showShip(bool on) {
    if (look_) look_->setEnabled(on);
    if (rt::GameObject* flame = object(exhaust)) flame->setActive(on);
    if (rt::Transform* wreck = transform().child(0)) wreck->gameObject().setActive(!on);
}

// --- the end ------------------------------------------------------------------------------------

void SpaceShooterScript::GameOver() {
    if (!frame_) return;
    showShip(false);
    // Play is off before the pools are hidden, so a meteor that still touches the ship takes no
    // further life.
    frame_->gameOn = false;
    if (rt::GameObject* blast = object(playerDeath)) {
        blast->setActive(false);
        blast->transform().setPosition(transform().position());
        blast->setActive(true);
    }
    hidePools();
    cancelInvoke("SpawnBullet");
    cancelInvoke("SpawnMeteor");
    mouseDown = false;
    if (frame_->usedSecondChance) frame_->showGameOver();
    else frame_->secondChancePass();
    // If GameOver runs again before resetRun or recordStart clears the flag, the sound, shake and
    // vibration are not repeated.
    if (!PozvanZvuk) {
        PozvanZvuk = true;
        frame_->playGameOverSound();
        frame_->shakeCamera();
        frame_->vibrate();
    }
}

// Hiding a falling diamond runs its onDisable, which frees the place for the next one; resetRun
// does not clear that flag itself.
void SpaceShooterScript::hidePools() {
    for (const auto* pool : {&meteors, &bullets, &meteorExplosionParticles})
        for (rt::ObjectId id : *pool)
            if (rt::GameObject* o = object(id)) o->setActive(false);
}

}  // namespace minigames
