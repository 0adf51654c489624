/*
 * Switches a weapon's lamp and laser from touches and plays two clips on request. update() matches
 * the pressed object's name against both switches, and each switch method flips its flag first and
 * then sets its pictures from the new value. The lamp also starts a fade sequence on the spot
 * sprite, whose own colour carries the alpha from one fade to the next. start() must have found
 * the spot, the beam and the audio source; a missing one is skipped.
 */
#include "weapons/lampa.h"

#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/render/sprite_renderer.h"
#include "weapons/stage_touch.h"

namespace weapons {

using namespace lampa_tuning;

namespace {
constexpr const char* fadeName = "fade";
}

void lampa::awake() {
    bind("snd1Fun", &lampa::snd1Fun);
    bind("snd2Fun", &lampa::snd2Fun);
}

rt::GameObject* lampa::weaponRoot() {
    // Climbs until the parent's name starts with "ToyInst" or there is no parent, so the result is
    // the weapon itself and not its holder.
    rt::Transform* t = &transform();
    while (t->parent() && !t->parent()->gameObject().name().starts_with("ToyInst")) t = t->parent();
    return &t->gameObject();
}

rt::SpriteRenderer* lampa::spriteOf(rt::ObjectId id) {
    auto* object = scene().resolve(id);
    return object ? object->getComponent<rt::SpriteRenderer>() : nullptr;
}

rt::SpriteRenderer* lampa::spriteNamed(const char* name) {
    auto* object = findInTree(*weaponRoot(), name);
    return object ? object->getComponent<rt::SpriteRenderer>() : nullptr;
}

void lampa::start() {
    if (auto* sprite = spriteOf(laser)) sprite->setEnabled(false);
    source_ = getComponent<rt::AudioSource>();
    if (auto* spot = findInTree(*weaponRoot(), "spot")) spriteTest = spot->id();
    if (auto* beam = findInTree(*weaponRoot(), "laserSp")) laserSp = beam->id();
    if (auto* spot = spriteOf(spriteTest)) alpha = spot->color.a;
}

void lampa::update() {
    const rt::Input& input = app().input();
    if (!input.pressBegan()) return;
    const rt::GameObject* hit = pressedObject(scene(), input.pointerPosition());
    if (!hit) return;
    auto named = [&](rt::ObjectId id) {
        const rt::GameObject* object = scene().resolve(id);
        return object && object->name() == hit->name();
    };
    if (named(lamp)) switchLamp();
    if (named(laser)) switchLaser();
}

void lampa::click() {
    if (source_ && source_->isActiveAndEnabled()) source_->play();
}

void lampa::switchLamp() {
    click();
    lightOn = !lightOn;
    if (auto* sprite = spriteOf(lamp)) sprite->setEnabled(lightOn);
    if (auto* off = spriteNamed("Lampa OFF")) off->setEnabled(!lightOn);
    // The stop must come first, and both calls need the same name, or the old fade would go on
    // beside the new one.
    stopSequence(fadeName);
    startSequence(fade(lightOn), fadeName);
}

void lampa::switchLaser() {
    click();
    laserOn = !laserOn;
    if (auto* sprite = spriteOf(laser)) sprite->setEnabled(laserOn);
    if (auto* off = spriteNamed("Laser OFF")) off->setEnabled(!laserOn);
    if (auto* beam = spriteOf(laserSp)) beam->setEnabled(laserOn);
}

rt::Sequence lampa::fade(bool in) {
    rt::SpriteRenderer* spot = spriteOf(spriteTest);
    if (!spot) co_return;
    // Read back from the sprite, so a fade cut short at 0.4 is continued from 0.4.
    alpha = spot->color.a;
    // From 0 the way in takes about 18 steps of 0.05, some 0.18 seconds. It may end slightly above
    // fullAlpha, while the way out is clamped to exactly 0.
    while (in ? alpha < fullAlpha : alpha > 0) {
        alpha += in ? alphaStep : -alphaStep;
        if (!in && alpha < 0) alpha = 0;
        spot->color = rt::Color{1, 1, 1, alpha};
        co_await rt::seconds(stepSeconds);
    }
}

void lampa::snd1Fun() {
    if (source_ && snd1) source_->playOneShot(snd1);
}

void lampa::snd2Fun() {
    if (source_ && snd2) source_->playOneShot(snd2);
}

}  // namespace weapons
