/*
 * Drives one weapon on the stage from presses, messages and timed sequences. A press is matched to
 * a part by name in update and handed on: the trigger goes through Trigger, which tests the shared
 * state, to Recoil and the shoot sequence, while the button goes to Magazine or to one of the two
 * refill sequences. These paths meet in the class-wide Statics: reloads change the bullet count
 * and the magazine flag, and Trigger reads both before it lets a shot go. start must have run
 * first, since it resets that state and looks up the animators and audio sources used later.
 */
#include "weapons/body_control.h"
#include "weapons/stage_flash.h"

#include <algorithm>
#include <string>

#include "ads/ad_manager.h"
#include "host/host_bridge.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/render/sprite_renderer.h"
#include "shell/the_game.h"
#include "weapons/shake.h"
#include "weapons/stage_touch.h"
#include "weapons/toy_inst.h"

namespace weapons {

using namespace body_tuning;

namespace {

// These lookups pass null along, so a part that is unset or lacks the component ends as a null
// pointer that the play helpers and setColor skip.
rt::Animator* animatorOf(rt::GameObject* object) { return object ? object->getComponent<rt::Animator>() : nullptr; }
rt::AudioSource* sourceOf(rt::GameObject* object) { return object ? object->getComponent<rt::AudioSource>() : nullptr; }
rt::SpriteRenderer* spriteOf(rt::GameObject* object) {
    return object ? object->getComponent<rt::SpriteRenderer>() : nullptr;
}

void playSource(rt::AudioSource* source) {
    if (source && source->isActiveAndEnabled()) source->play();
}

void setColor(rt::GameObject* object, rt::Color color) {
    if (auto* sprite = spriteOf(object)) sprite->color = color;
}

// Host calls that only a phone answers; in the editor (no host) they are not made.
void deviceCall(std::string_view method, std::string_view text = "") {
    if (host::HostBridge::present()) host::HostBridge::call(method, text);
}

}  // namespace

BodyControl::Statics& BodyControl::statics(rt::App& app) { return app.shared().get<Statics>(); }

// "PullTrigger" leads to touchTrigger, which adds the trigger's sound, while "Trigger" runs the
// pull without it.
void BodyControl::awake() {
    bind("Button", &BodyControl::Button);
    bind("Magazine", &BodyControl::Magazine);
    bind("LockRotate", &BodyControl::LockRotate);
    bind("magbtnUp", &BodyControl::magbtnUp);
    bind("Trigger", &BodyControl::Trigger);
    bind("Recoil", &BodyControl::Recoil);
    bind("Stock", &BodyControl::Stock);
    bind("reklamaStart", &BodyControl::reklamaStart);
    bind("PullTrigger", &BodyControl::touchTrigger);
    bind("ReleaseTrigger", &BodyControl::releaseTrigger);
    bind("KeyMagazine", &BodyControl::KeyMagazine);
}

rt::GameObject* BodyControl::part(rt::ObjectId id) const { return scene().resolve(id); }

rt::GameObject* BodyControl::findBelow(std::string_view name) const { return findInTree(gameObject(), name); }

void BodyControl::play(rt::Animator* animator, std::string_view state) {
    if (animator && animator->isActiveAndEnabled()) animator->play(state);
}

void BodyControl::start() {
    Statics& s = statics(app());
    if (repetirSaPanelom) panelAnimator = animatorOf(findBelow("relPanel"));
    if (hasStock) {
        stockSource_ = sourceOf(part(_stock));
        if (stockSource_) stockSource_->clip = audioStock;
        stockAnim_ = animatorOf(part(_stock));
    }
    // The shared state may still hold the previous weapon's values, so the count and the safety
    // are set here before anything can fire. A cylinder overrides the zero count a few lines
    // below.
    s.bulletNum = 0;
    brIspMetaka = 0;
    s.LockBoo = true;
    _toyInst::statics(app()).otherBullets = false;
    if (auto* beam = part(_laserBm)) beam->setActive(false);
    if (cylindar) {
        // Only a weapon with a cylinder gets Meci; KeyMagazine tests it before choosing to load,
        // and touchMetakLoad works on the object it names.
        if (auto* loader = findBelow("MetakLoad")) Meci = loader->id();
        s.bulletNum = bulletFullNum;
    }
    magazineSource_ = sourceOf(part(_magazine));
    if (magazineSource_) magazineSource_->clip = audioMagazine;
    ownSource_ = getComponent<rt::AudioSource>();
    if (ownSource_ && !audioShoot.empty()) ownSource_->clip = audioShoot.front();
    triggerSource_ = sourceOf(part(_trigger));
    if (triggerSource_) triggerSource_->clip = audioTrigger;
    recoilSource_ = sourceOf(part(_recoil));
    if (recoilSource_) recoilSource_->clip = audioRecoil;
    if (auto* lockSource = sourceOf(part(_rotate))) lockSource->clip = audioLock;
    magazineAnim_ = animatorOf(part(_magazine));
    triggerAnim_ = animatorOf(part(_trigger));
    recoilAnim_ = animatorOf(part(_recoil));
    rotateAnim_ = animatorOf(part(_rotate));
    buttonAnim_ = animatorOf(part(_button));
    // The weapon begins with its magazine counted as out, which blocks firing. Spell and bottle
    // weapons have this cleared at the end of repetir; the others need a Magazine() call.
    s.magazineOn = true;
    startSequence(repetir(), "repetir");
}

void BodyControl::update() {
    Statics& s = statics(app());
    const rt::Input& input = app().input();
    if (input.pressBegan()) {
        if (rt::GameObject* hit = pressedObject(scene(), input.pointerPosition())) {
            const std::string& name = hit->name();
            // Compares names, not ids, so another object with the same name as the part also
            // counts as a hit. A part that doesn't resolve never matches.
            auto is = [&](rt::ObjectId id) {
                const rt::GameObject* object = part(id);
                return object && object->name() == name;
            };
            if (is(_trigger)) touchTrigger();
            if (is(_button)) Button();
            if (cylindar && name == "MetakLoad") touchMetakLoad();
            if (hasStock && is(_stock)) Stock();
        }
    }
    // Runs wherever the press ends, so the trigger returns even when the pointer has slid off it.
    if (input.pressEnded()) releaseTrigger();
    // Set again on each update because taking the magazine out and both refills clear pump.
    if (pumpa) s.pump = true;
}

// --- the trigger and the shot -------------------------------------------------------------------

void BodyControl::touchTrigger() {
    playSource(triggerSource_);
    Trigger();
}

void BodyControl::releaseTrigger() { play(triggerAnim_, "Stop"); }

void BodyControl::Trigger() {
    Statics& s = statics(app());
    play(triggerAnim_, "Start");
    if (s.bulletNum > 0 && !s.magazineOn && !s.LockBoo && s.pump) Recoil();
    else shake::statics(app()).dryfire = true;
}

// A toggle that is called twice per shot: the first call moves the slide out and starts shoot, and
// shoot makes the second call, which brings the slide back. Anything else that calls it flips the
// same flag.
void BodyControl::Recoil() {
    recoilOn = !recoilOn;
    if (recoilOn) {
        if (repetirSaPanelom) play(panelAnimator, "panelAnim");
        else play(recoilAnim_, "Start");
        startSequence(shoot(), "shoot");
    } else {
        playSource(recoilSource_);
        if (!repetirSaPanelom) play(recoilAnim_, "Stop");
    }
}

void BodyControl::playShot() {
    if (!ownSource_ || audioShoot.empty() || !ownSource_->isActiveAndEnabled()) return;
    const int takes = static_cast<int>(audioShoot.size());
    int next = 0;
    if (takes > 1) {
        // Any take but the last one, each as likely.
        next = app().random().range(0, takes - 1);
        // Stepping over the last take keeps the choice even without redrawing. With three takes
        // and take 1 played last, a draw of 0 stays 0 and a draw of 1 becomes 2. Before the first
        // shot lastShot_ is -1, so nothing is shifted.
        if (lastShot_ >= 0 && next >= lastShot_) ++next;
    }
    lastShot_ = next;
    ownSource_->playOneShot(audioShoot[static_cast<size_t>(next)]);
}

rt::Sequence BodyControl::shoot() {
    Statics& s = statics(app());
    // The sprite is chosen from the count before it is lowered further down, so a weapon holding 7
    // hides "bulletGO7" on its first shot and "bulletGO1" on its last.
    if (TranspBull) {
        // Names up to "bulletGO" + two digits stay inside the string's own buffer.
        const std::string name = "bulletGO" + std::to_string(s.bulletNum);
        if (auto* sprite = spriteOf(findBelow(name))) sprite->setEnabled(false);
    }
    if (effShoot) effShoot->emit(1);
    shake::statics(app()).fire = true;
    playShot();
    ++brIspMetaka;
    StageFlash::flash(app());
    StageFlash::vibrate(app());
    --s.bulletNum;
    if (_laserBm.valid()) {
        // One beam at a time: two flashes would share colorR, one raising it while the other
        // lowers it, and neither would ever end.
        stopSequence("laser");
        startSequence(laser(), "laser");
    }
    // With the default fireRate of 0.3 the slide returns after 0.15 seconds.
    co_await rt::seconds(fireRate * 0.5);
    Recoil();
    if (effShell) effShell->emit(1);
    if (Spell) {
        // The tint lowers green and blue and leaves red at full: three shots after a refill colorR
        // is about 0.7, giving the colour (1, 0.7, 0.7).
        colorR -= tintStep;
        tintMagazine(colorR);
    }
    if (canister.valid()) {
        colorRe -= tintStep;
        setColor(part(JSc), {1, 1, 1, colorRe});
    }
}

// --- the magazine -------------------------------------------------------------------------------

void BodyControl::Button() {
    if (magazineSource_) {
        // Magazine and the refills leave the closing clip on this same source, so the opening clip
        // has to be put back before it plays.
        magazineSource_->clip = audioMagazine;
        playSource(magazineSource_);
    }
    // Spell is tested first, so a weapon with both flags set runs the spell refill.
    if (Spell) startSequence(SpellCo(), "SpellCo");
    else if (bottle) startSequence(bootleS(), "bootleS");
    else Magazine();
}

void BodyControl::KeyMagazine() {
    // With 3 of 6 bullets in an open cylinder, the first key press fills it and the next one goes
    // to Button and closes it.
    const Statics& s = statics(app());
    if (cylindar && s.magazineOn && s.bulletNum < bulletFullNum && part(Meci)) touchMetakLoad();
    else Button();
}

void BodyControl::Magazine() {
    // Flips the magazine between out and in. A detachable magazine drops the count to 0 on the way
    // out and fills it on the way in; a cylinder keeps its count both ways and is filled by
    // touchMetakLoad. Taking it out also clears pump, so the weapon must be racked again before it
    // fires.
    Statics& s = statics(app());
    s.magazineOn = !s.magazineOn;
    if (s.magazineOn) {
        shake::statics(app()).magOff = true;
        if (_buttonAnimated) play(buttonAnim_, "buttonOn");
        else tintButton(1, 1, 1, 0);
        if (magazineAnim_) magazineAnim_->speed = 1;
        play(magazineAnim_, "Start");
        s.pump = false;
        reklamaStart();
        if (!cylindar) {
            s.bulletNum = 0;
            startSequence(SpritesOn(), "SpritesOn");
        }
    } else {
        if (!cylindar) s.bulletNum = bulletFullNum;
        if (!_buttonAnimated) tintButton(1, 1, 1, 1);
        play(magazineAnim_, "iddle");
        if (magazineSource_) {
            magazineSource_->clip = audioMagazineClose;
            playSource(magazineSource_);
        }
        shake::Statics& body = shake::statics(app());
        body.waitShake = magBtnUpTime;
        body.magOn = true;
        // The delayed call goes by name, so this string must match the one bound in awake.
        if (_buttonAnimated) invoke("magbtnUp", magBtnUpTime);
    }
}

void BodyControl::magbtnUp() { play(buttonAnim_, "buttonOff"); }

void BodyControl::touchMetakLoad() {
    Statics& s = statics(app());
    // Loading needs an open cylinder with room in it; a full or closed one ignores the touch
    // without a sound.
    if (!s.magazineOn || s.bulletNum >= bulletFullNum) return;
    rt::GameObject* loader = part(Meci);
    playSource(sourceOf(loader));
    play(animatorOf(loader), "spriteOff");
    s.bulletNum = bulletFullNum;
    startSequence(SpritesOn(), "SpritesOn");
}

void BodyControl::reklamaStart() {
    // The count covers shots, not magazine changes: with 10 bullets to a magazine, 19 shots return
    // here and 20 go on to the advert, after which counting restarts.
    if (brIspMetaka < advertEveryMagazines * bulletFullNum) return;
    ads::AdManager::ShowInterstitial_NoAdmob();
    brIspMetaka = 0;
    deviceCall("callFlurry_single", "SARZER REKLAMA POZVANA");
}

void BodyControl::tintButton(float r, float g, float b, float a) { setColor(part(_button), {r, g, b, a}); }

void BodyControl::tintMagazine(float g) { setColor(part(_magazine), {1, g, g, 1}); }

void BodyControl::showBulletSprites() {
    for (rt::ObjectId id : magBullets)
        if (auto* sprite = spriteOf(part(id))) {
            sprite->setEnabled(true);
            sprite->color.a = 1;
        }
}

rt::Sequence BodyControl::SpritesOn() {
    co_await rt::seconds(spritesBack);
    showBulletSprites();
}

rt::Sequence BodyControl::SpellCo() {
    Statics& s = statics(app());
    // A press while the flag is already set only clears it and ends. Otherwise the flag stays set
    // through the first wait, so Trigger refuses to fire although the bullets are already counted
    // as full.
    s.magazineOn = !s.magazineOn;
    if (!s.magazineOn) co_return;
    tintButton(grayButton, grayButton, grayButton, 1);
    if (magazineAnim_) magazineAnim_->speed = 1;
    play(magazineAnim_, "Start");
    if (!cylindar) s.bulletNum = bulletFullNum;
    s.pump = false;
    co_await rt::seconds(spellStep);
    // The stored tint is reset together with the visible one; otherwise the next shot would go on
    // darkening from the old value.
    colorR = 1;
    tintMagazine(1);
    tintButton(1, 1, 1, 1);
    play(magazineAnim_, "iddle");
    s.magazineOn = false;
    co_await rt::seconds(spellStep);
    if (magazineSource_) {
        magazineSource_->clip = audioMagazineClose;
        playSource(magazineSource_);
    }
    reklamaStart();
}

rt::Sequence BodyControl::bootleS() {
    Statics& s = statics(app());
    // Works as a toggle like SpellCo, but holds the weapon back longer: the flag clears only after
    // both waits, 0.55 + 0.5 = 1.05 seconds.
    s.magazineOn = !s.magazineOn;
    if (!s.magazineOn) co_return;
    tintButton(grayButton, grayButton, grayButton, 1);
    if (magazineAnim_) magazineAnim_->speed = 1;
    play(magazineAnim_, "Start");
    s.bulletNum = bulletFullNum;
    s.pump = false;
    co_await rt::seconds(bottleFill);
    tintButton(1, 1, 1, 1);
    play(magazineAnim_, "iddle");
    // Undoes the fade that the shots left on JSc. colorRe goes back to 1 with it, so the next shot
    // fades from full to 0.9.
    setColor(part(JSc), rt::Color::white());
    if (canister.valid()) {
        colorRe = 1;
        setColor(part(canister), rt::Color::white());
    }
    co_await rt::seconds(bottleSettle);
    s.magazineOn = false;
    if (magazineSource_) {
        magazineSource_->clip = audioMagazineClose;
        playSource(magazineSource_);
    }
    reklamaStart();
}

// --- the opening cycle, the laser, the stock and the safety -------------------------------------

rt::Sequence BodyControl::repetir() {
    co_await rt::seconds(openingDelay);
    playSource(sourceOf(findBelow("aud1")));
    play(recoilAnim_, "Start");
    co_await rt::seconds(openingBack);
    playSource(sourceOf(findBelow("aud2")));
    play(recoilAnim_, "Stop");
    co_await rt::seconds(openingSettle);
    // Reached about 0.825 seconds after start, the sum of the three waits.
    if (bottle || Spell) statics(app()).magazineOn = false;
}

rt::Sequence BodyControl::laser() {
    rt::GameObject* beam = part(_laserBm);
    if (!beam) co_return;
    // The clamp matters on the way down, where a rounding error can take colorR slightly below 0
    // on the last step.
    auto apply = [&] { setColor(beam, {1, 1, 1, std::clamp(colorR, 0.0f, 1.0f)}); };
    beam->setActive(true);
    // A run stopped by a newer shot can leave any alpha behind, so each run starts again from 0.
    // The fade then takes about ten steps of 0.1 each way, one every 0.01 seconds.
    colorR = 0;
    apply();
    co_await rt::seconds(laserOn);
    while (colorR < 1) {
        colorR = std::clamp(colorR + tintStep, 0.0f, 1.0f);
        apply();
        co_await rt::seconds(laserStep);
    }
    co_await rt::seconds(laserHold);
    while (colorR > 0) {
        colorR -= tintStep;
        apply();
        co_await rt::seconds(laserStep);
    }
    beam->setActive(false);
}

void BodyControl::Stock() {
    // Flipped before the animation is chosen, so the state played is that of the new position.
    stockBool = !stockBool;
    play(stockAnim_, stockBool ? "stockOn" : "stockOff");
    playSource(stockSource_);
}

void BodyControl::LockRotate() {
    Statics& s = statics(app());
    if (s.LockBoo) {
        play(rotateAnim_, "UnLock");
        s.LockBoo = false;
    } else {
        play(rotateAnim_, "Lock");
        s.LockBoo = true;
    }
}

}  // namespace weapons
