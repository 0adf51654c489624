/*
 * Runs StickHero's rules: hold to grow the stick, release to drop it, then walk the hero across.
 * update() notes presses and flips a walking hero; fixedUpdate() does the growth, the stick's turn
 * and the walk, each stage handing over through flags in the shared statics (rotateStick, then
 * movePlayer). The contacts of StickHeroPlayerScript end a crossing through RepositionStick() or
 * the run through GameOver(). recordStart() has to run before resetRun(), which puts the hero and
 * camera back where it found them.
 */
#include "minigames/stickhero/stick_hero_script.h"

#include "minigames/stickhero/stick_hero_player_script.h"
#include "minigames/stickhero/stick_tip_script.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/particle_system.h"
#include "runtime/core/app.h"
#include "runtime/core/move_towards.h"
#include "runtime/core/singleton.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"

namespace minigames {

using namespace stick_hero_tuning;

namespace {

// Touching edges count as overlap: spans 0 to 1 and 1 to 2 meet.
bool overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace

// One set for the app, shared with StickHeroPlayerScript; it doesn't start afresh with a new run,
// so resetRun() clears its flags by hand.
StickHeroScript::Statics& StickHeroScript::statics(rt::App& app) { return app.shared().get<Statics>(); }

void StickHeroScript::awake() {
    if (!claimInstance()) return;
    frame_ = getComponent<MiniGameFrame>();
    // invoke() goes by these names, so a renamed method must change here and at its invoke() calls
    // alike.
    bind("PlayBonusPoint", &StickHeroScript::PlayBonusPoint);
    bind("AddOneScore", &StickHeroScript::AddOneScore);
    bind("AddOneDiamond", &StickHeroScript::AddOneDiamond);
    bind("RepositionStick", &StickHeroScript::RepositionStick);
    bind("StartGameDelayed", &StickHeroScript::StartGameDelayed);
    bind("GenerateNextPlatform", &StickHeroScript::GenerateNextPlatform);
    bind("GameOverDelayed", &StickHeroScript::GameOverDelayed);
    bindFn("Vibrate", [this](const rt::OpArg&) { frame().vibrate(); });
}

void StickHeroScript::onDestroy() { releaseInstance(); }

rt::GameObject* StickHeroScript::object(rt::ObjectId id) const { return scene().resolve(id); }

rt::ObjectId StickHeroScript::tip() const {
    const rt::GameObject* stickObject = object(stick);
    const rt::Transform* tip = stickObject ? stickObject->transform().child(0) : nullptr;
    return tip ? tip->gameObject().id() : rt::ObjectId{};
}

StickHeroPlayerScript* StickHeroScript::hero() const {
    rt::GameObject* hero = object(player);
    return hero ? hero->getComponent<StickHeroPlayerScript>() : nullptr;
}

// --- the frame's moments ------------------------------------------------------------------------

void StickHeroScript::recordStart() {
    // Reads the scene as it was laid out, before a run moves the hero or stretches the stick;
    // later runs start from these values.
    Statics& s = statics(app());
    frame().show(Pozadina, false);
    if (rt::GameObject* hero = object(player)) {
        s.playerRB = hero->getComponent<rt::Rigidbody2D>();
        s.playerAnimator = hero->getComponent<rt::Animator>();
        playerStartPos = hero->transform().position();
    }
    if (StickHeroPlayerScript* h = this->hero()) h->setWalking(false);
    if (s.playerRB) s.playerRB->setGravityScale(0);
    camStartPos = transform().position();
    if (rt::GameObject* stickObject = object(stick)) s.startStickSize = stickObject->transform().localScale().y;
    // lateUpdate() adds this to the hero's x: a camera at 3 and a hero at 1 keep the camera 2
    // ahead.
    playerCamXoffset = camStartPos.x - playerStartPos.x;
    s.rotateStick = s.isSurvival = s.isDead = s.movePlayer = false;
    // Behind the start menu the hero waits on its first platform; the next comes with the run.
    for (rt::ObjectId id : platforms) frame().show(id, false);
    placeFirstPlatform();
    RepositionStick();
}

void StickHeroScript::resetRun() {
    Statics& s = statics(app());
    // What the last run left pending goes first, before StartGameDelayed is queued below;
    // otherwise an old GameOverDelayed could end the new run.
    stopSequence("platformMoveIn");
    stopSequence("bonusEffect");
    stopSequence("splash");
    cancelInvoke();
    s.s_stick = stick;
    s.s_player = player;
    s.s_collectableDiamond = collectableDiamond;
    transform().setPosition(camStartPos);
    if (s.playerRB) {
        s.playerRB->setGravityScale(0);
        s.playerRB->setVelocity({0, 0});
        s.playerRB->setPosition({playerStartPos.x, playerStartPos.y});
    }
    if (StickHeroPlayerScript* h = hero()) {
        h->setUpright(true);
        h->setWalking(false);
    }
    stickInDeadPos = false;
    s.rotateStick = s.isSurvival = s.isDead = s.movePlayer = s.moveCam = false;
    playerRotated = false;
    incStick = false;
    pressQueued_ = releaseQueued_ = false;
    s.stickSize = 0;
    activePlatformId = 0;
    frame().gameOn = false;
    invoke("StartGameDelayed", inputDelay);
    frame().show(tip(), false);
    layOutStartingPlatforms();
    RepositionStick();
}

void StickHeroScript::StartGameDelayed() { frame().gameOn = true; }

void StickHeroScript::layOutStartingPlatforms() {
    if (platforms.size() < 2) return;
    rt::Random& random = app().random();
    for (rt::ObjectId id : platforms) frame().show(id, false);
    rt::GameObject* first = placeFirstPlatform();
    rt::GameObject* second = object(platforms[1]);
    if (!first || !second) return;
    setStickHeight(statics(app()).startStickSize);
    if (rt::GameObject* stickObject = object(stick)) stickObject->transform().setLocalEulerAngles({0, 0, 0});
    _nextPlatform = second->id();
    second->setActive(true);
    setPlatformScale(*second, random.range(minPlatformScale, maxPlatformScale));
    second->transform().setLocalPosition(
        {firstPlatformX + random.range(minXplatformDistance, maxXplatformDistance), platformYpos, 0});
    setBonusShown(1, true);
    // Index of the foremost platform, not of the one the hero stands on, which is
    // activePlatformId. GenerateNextPlatform() counts on from it: with three platforms 2, 0, 1
    // follow.
    platformCtrl = 1;
}

// Serves both the start menu and a new run. The bonus target stays hidden, as the hero starts on
// this platform.
rt::GameObject* StickHeroScript::placeFirstPlatform() {
    rt::GameObject* first = platforms.empty() ? nullptr : object(platforms[0]);
    if (!first) return nullptr;
    _prevPlatform = first->id();
    first->setActive(true);
    first->transform().setLocalPosition({firstPlatformX, platformYpos, 0});
    setPlatformScale(*first, firstPlatformScale);
    setBonusShown(0, false);
    return first;
}

// The horizontal scale stretches the platform; its end marker and centre target keep their size.
void StickHeroScript::setPlatformScale(rt::GameObject& platform, float scale) {
    rt::Vec3 size{1, 1, 1};
    if (platforms.size() > 1)
        if (rt::GameObject* model = object(platforms[1])) size = model->transform().localScale();
    platform.transform().setLocalScale({scale, size.y, size.z});
    // Children inherit the platform's stretch, and the inverse cancels it: at scale 0.5 a child
    // gets 2, and 0.5 × 2 is 1. The scale must not be 0.
    for (int child = 0; child < 2 && child < platform.transform().childCount(); ++child)
        platform.transform().child(child)->setLocalScale({1 / scale, 1, 1});
}

void StickHeroScript::setBonusShown(int platformIndex, bool on) {
    if (platformIndex < 0 || static_cast<size_t>(platformIndex) >= platforms.size()) return;
    // Child 1 is the bonus target, so the order of the platform's children in the scene matters.
    if (rt::GameObject* platform = object(platforms[static_cast<size_t>(platformIndex)]))
        if (rt::Transform* target = platform->transform().child(1)) target->gameObject().setActive(on);
}

// Height changes go through here, since the tip is the stick's child and its script has to hear of
// each one to keep its size.
void StickHeroScript::setStickHeight(float height) {
    rt::GameObject* stickObject = object(stick);
    if (!stickObject) return;
    const rt::Vec3 scale = stickObject->transform().localScale();
    stickObject->transform().setLocalScale({scale.x, height, scale.z});
    if (rt::Transform* tip = stickObject->transform().child(0))
        if (auto* script = tip->gameObject().getComponent<StickTipScript>()) script->keepSize(height);
}

void StickHeroScript::RepositionStick() {
    frame().show(collectableDiamond, false);
    rt::GameObject* stickObject = object(stick);
    rt::GameObject* hero = object(player);
    if (!stickObject || !hero) return;
    stickObject->transform().setPosition(hero->transform().position() + rt::Vec3(stickAhead, 0, 0));
    setStickHeight(statics(app()).startStickSize);
    stickObject->transform().setLocalEulerAngles({0, 0, 0});
}

// --- play ---------------------------------------------------------------------------------------

void StickHeroScript::update() {
    Statics& s = statics(app());
    if (!frame().gameOn) return;
    const bool walking = s.movePlayer && !s.isDead;
    // Press and release edges belong to a frame and a fixed step may miss them, so they are queued
    // for growAndDrop(). A press on a walking hero flips it at once instead and is not queued.
    if (frame().pressBegan()) {
        if (walking) {
            playerRotated = !playerRotated;
            if (StickHeroPlayerScript* h = hero()) h->setUpright(!playerRotated);
        } else {
            pressQueued_ = true;
        }
    }
    // The release after a flip is queued too: growAndDrop() discards it while the hero walks, and
    // its height test rejects it after the landing.
    if (frame().pressEnded()) releaseQueued_ = true;
}

void StickHeroScript::fixedUpdate() {
    // The order lets one step pass from stage to stage: a drop begins turning at once, and a stick
    // that comes flat lets walk() take its first step.
    growAndDrop();
    Statics& s = statics(app());
    if (s.rotateStick && !s.movePlayer && !s.isDead) turnStick(-90);
    if (s.isDead && !stickInDeadPos) turnStick(-180);
    walk();
}

void StickHeroScript::growAndDrop() {
    Statics& s = statics(app());
    // Presses made while the stick turns, the hero walks or the game is off are forgotten, not
    // saved up for the next stick.
    if (!frame().gameOn || s.movePlayer || s.isDead || s.rotateStick) {
        pressQueued_ = releaseQueued_ = false;
        return;
    }
    if (pressQueued_) {
        pressQueued_ = false;
        s.stickSize = s.startStickSize;
        // The last crossing's survival must not count for the new stick; it has to be set again
        // before aliveCheck() reads it.
        s.isSurvival = false;
        incStick = true;
    }
    // incStick ties the hold to a press that was taken up above, so a finger still down from a
    // flip grows nothing.
    if (incStick && frame().pressHeld()) {
        frame().show(collectableDiamond, false);
        s.stickSize += growRate * static_cast<float>(app().clock().deltaTime());
        setStickHeight(s.stickSize);
    }
    if (!releaseQueued_) return;
    releaseQueued_ = false;
    rt::GameObject* stickObject = object(stick);
    // A tap too short to grow the stick drops nothing, and the next press starts over.
    if (!stickObject || stickObject->transform().localScale().y <= s.startStickSize) return;
    s.rotateStick = true;
    rotCtrl = 0;
    setBonusShown(activePlatformId, false);
    activePlatformId = (activePlatformId + 1) % static_cast<int>(platforms.size());
    frame().show(tip(), true);
    frame().playEffect(stickFalling);
    incStick = false;
    frame().show(hint, false);
}

// Turns the stick on towards `limit` (-90 flat, -180 hanging down after a fall).
void StickHeroScript::turnStick(float limit) {
    Statics& s = statics(app());
    rotCtrl -= fallRate * static_cast<float>(app().clock().deltaTime());
    // The last step may overshoot: -88 less 5 is -93, held at -90.
    const bool arrived = rotCtrl < limit;
    if (arrived) rotCtrl = limit;
    if (rt::GameObject* stickObject = object(stick)) {
        if (auto* body = stickObject->getComponent<rt::Rigidbody2D>()) body->moveRotation(rotCtrl);
        else stickObject->transform().setLocalEulerAngles({0, 0, rotCtrl});
    }
    if (!arrived) return;
    // Only the turn after a death has a limit beyond -90; it ends here and starts no walk.
    if (limit < -90) {
        stickInDeadPos = true;
        return;
    }
    s.rotateStick = false;
    s.movePlayer = true;
    if (StickHeroPlayerScript* h = hero()) h->setWalking(true);
    stickInDeadPos = false;
    if (app().random().range(0, 100) < diamondChance) frame().show(collectableDiamond, true);
    cancelInvoke("GenerateNextPlatform");
    invoke("GenerateNextPlatform", nextPlatformDelay);
    startSequence(aliveCheck(), "aliveCheck");
}

rt::Sequence StickHeroScript::aliveCheck() {
    // Gives the rest of the frame time to set isSurvival, cleared at the press, before it is read.
    co_await rt::endOfFrame();
    Statics& s = statics(app());
    s.moveCam = s.isSurvival;
    if (s.isSurvival) frame().playEffect(stickFallen);
}

void StickHeroScript::walk() {
    Statics& s = statics(app());
    if (!frame().gameOn || !s.movePlayer || s.isDead || !s.playerRB) return;
    const float step = walkSpeed * static_cast<float>(app().clock().deltaTime());
    s.playerRB->movePosition(s.playerRB->position() + rt::Vec2(step, 0));
    s.stickSize = s.startStickSize;
}

void StickHeroScript::lateUpdate() {
    Statics& s = statics(app());
    rt::GameObject* heroObject = object(player);
    if (!heroObject) return;
    // Following the drawn hero, which trails its body by a step; so in a run the camera also
    // settles on it once it stands, and only a hero walking to its fall is left to go alone.
    if (s.moveCam || (frame().gameOn && !s.movePlayer && !s.isDead)) {
        const rt::Vec3 at = transform().position();
        transform().setPosition({heroObject->transform().position().x + playerCamXoffset, at.y, at.z});
    }
    StickHeroPlayerScript* h = hero();
    if (!frame().gameOn || !h || h->upright()) return;
    const rt::Rect bounds = h->spriteBounds();
    for (rt::ObjectId id : {_prevPlatform, _nextPlatform}) {
        const rt::GameObject* platform = object(id);
        const auto* column = platform ? platform->getComponent<rt::Collider2D>() : nullptr;
        // A flip made while the picture touches either platform is taken back.
        if (column && overlap(bounds, column->bounds())) {
            h->setUpright(true);
            // Cleared along with the pose: left true, the next press would only toggle it to false
            // and the hero would stay upright.
            playerRotated = false;
        }
    }
}

// --- landings -----------------------------------------------------------------------------------

void StickHeroScript::GenerateNextPlatform() {
    if (!statics(app()).isSurvival || platforms.empty()) return;
    // platformCtrl still names the foremost platform here, which becomes the near side of the new
    // gap; the modulo then brings the oldest one round again.
    _prevPlatform = platforms[static_cast<size_t>(platformCtrl)];
    platformCtrl = (platformCtrl + 1) % static_cast<int>(platforms.size());
    startSequence(platformMoveIn(platformCtrl), "platformMoveIn");
}

rt::Sequence StickHeroScript::platformMoveIn(int index) {
    rt::GameObject* platform = object(platforms[static_cast<size_t>(index)]);
    const rt::GameObject* previous = object(_prevPlatform);
    if (!platform || !previous) co_return;
    _nextPlatform = platform->id();
    platform->setActive(true);
    setBonusShown(index, true);
    setPlatformScale(*platform, app().random().range(minPlatformScale, maxPlatformScale));
    const rt::Vec3 from = previous->transform().localPosition();
    // Enters at moveInFrom ahead of the previous platform and slides back; moveInFrom must exceed
    // the drawn distance, or the loop never runs and the platform stays where it entered.
    platform->transform().setLocalPosition(from + rt::Vec3(moveInFrom, 0, 0));
    const float targetX = from.x + app().random().range(minXplatformDistance, maxXplatformDistance);
    if (rt::GameObject* diamond = object(collectableDiamond)) {
        // Halfway between the two platforms' positions: 2 and 6 give 4. The diamond is only placed
        // here; turnStick() decides whether it shows.
        diamond->transform().setLocalPosition({(from.x + targetX) * 0.5f, diamondY, 0});
        diamond->transform().setLocalEulerAngles({0, 0, 0});
    }
    rt::Transform& moving = platform->transform();
    while (moving.localPosition().x > targetX) {
        const rt::Vec3 at = moving.localPosition();
        const float dt = static_cast<float>(app().clock().deltaTime());
        // moveTowards() stops exactly at targetX, which ends the loop however long the frame was.
        moving.setLocalPosition({rt::moveTowards(at.x, targetX, moveInSpeed * dt), at.y, at.z});
        co_await rt::nextFrame();
    }
}

void StickHeroScript::AddOneScore() { frame().addScore(1); }

void StickHeroScript::AddOneDiamond() {
    frame().addDiamonds(1);
    frame().playEffect(diamondWon);
}

void StickHeroScript::PlayBonusPoint() { frame().playEffect(bonusPoint); }

void StickHeroScript::ActivateBonusEffect(rt::Vec3 position) { startSequence(bonusEffect(position), "bonusEffect"); }

rt::Sequence StickHeroScript::bonusEffect(rt::Vec3 position) {
    rt::GameObject* effect = object(bonus);
    if (!effect) co_return;
    rt::Transform& t = effect->transform();
    t.setPosition(position);
    t.setLocalScale({bonusFrom, bonusFrom, bonusFrom});
    effect->setActive(true);
    const rt::Vec3 target = position + rt::Vec3(0, bonusRise, 0);
    // Growth alone ends the effect. The rise runs at bonusRise per second, so growing from 1 to 2
    // at rate 2 takes half a second and gets only half way up.
    while (t.localScale().x < bonusTo) {
        const float dt = static_cast<float>(app().clock().deltaTime());
        const float scale = rt::moveTowards(t.localScale().x, bonusTo, bonusGrowRate * dt);
        t.setLocalScale({scale, scale, scale});
        t.setPosition(rt::moveTowards(t.position(), target, bonusRise * dt));
        co_await rt::nextFrame();
    }
    co_await rt::endOfFrame();
    effect->setActive(false);
}

// --- the fall -----------------------------------------------------------------------------------

void StickHeroScript::GameOver() {
    // The delays of the vibration, the splash and the menu run from the same moment, not one after
    // another; resetRun() cancels whatever is left of them.
    frame().playEffect(gameOver);
    invoke("Vibrate", vibrateDelay);
    startSequence(splash(), "splash");
    invoke("GameOverDelayed", gameOverDelay);
}

rt::Sequence StickHeroScript::splash() {
    co_await rt::seconds(splashDelay);
    if (!waterParticle) co_return;
    // Read after the delay, so the splash is where the hero has fallen to, not where it died.
    if (rt::GameObject* hero = object(player)) waterParticle->transform().setPosition(hero->transform().position());
    frame().playEffect(dropIntheWater);
    co_await rt::seconds(splashEmitDelay);
    waterParticle->emissionEnabled = true;
    waterParticle->emit(brojka);
    co_await rt::seconds(splashLength);
    waterParticle->emissionEnabled = false;
}

void StickHeroScript::GameOverDelayed() {
    Statics& s = statics(app());
    // Without this the hero would go on falling behind the menu.
    if (s.playerRB) {
        s.playerRB->setGravityScale(0);
        s.playerRB->setVelocity({0, 0});
    }
    frame().showGameOver();
}

}  // namespace minigames
