/*
 * Adds an energy display, barrel lightning and its own press handling to the magazine gun by
 * filling in the hooks of MagazineFirearm. Shots darken the display in steps, and a magazine going
 * in lights it whole again. Without energyDisplay the parts are not looked up and the hooks leave
 * the display alone.
 */
#include "weapons/control3.h"

#include "runtime/anim/particle_system.h"
#include "runtime/core/app.h"
#include "weapons/toy_inst.h"

namespace weapons {

using namespace energy_tuning;

void control3::start() {
    // The display is found and lit before the base start runs, so any hook called from there
    // already has its parts.
    if (energyDisplay) {
        for (int i = 0; i < 3; ++i) bars_[i] = findBelow("Energija" + std::to_string(i + 1));
        red_ = findBelow("EnergijaRed");
        lightDisplay();
    }
    MagazineFirearm::start();
}

// No launcher: the stage shows no grenade count.
void control3::startLauncher() { _toyInst::statics(app()).otherBullets = false; }

void control3::onPress(const std::string& name) {
    if (is(magacin, name)) touchMagazine();
    // ReleaseButt_ is held as an object, not an id, so it is null-checked and then matched by
    // name.
    if (ReleaseButt_ && ReleaseButt_->name() == name) touchRelease();
    if (is(repetir, name)) touchSlide();
    if (is(okidac, name)) touchTrigger();
    if (is(kocnica, name)) touchSafety();
    if (is(metak, name)) Puni();
    if (is(rucka, name)) touchHandle();
}

void control3::turnHandle() {
    play(rucka, ruckaBool ? "rucka" : "ruckalevo");
    playSound(rucka);
}

void control3::lightDisplay() {
    for (rt::GameObject* bar : bars_) show(bar, true);
    show(red_, true);
    play(red_, "redIdle");
}

void control3::particles(rt::GameObject* object, bool on) {
    if (!object) return;
    if (auto* p = object->getComponent<rt::ParticleSystem>()) on ? p->play() : p->stop();
}

void control3::onShotTaken(int before) {
    if (!energyDisplay) return;
    // Only an exact match acts: a shot taken from 12 puts out bars_[0], from 8 bars_[1] and from 4
    // bars_[2], while one from 11 changes nothing.
    for (int i = 0; i < 3; ++i)
        if (before == barsOutAt[i]) show(bars_[i], false);
    if (before == redAt) play(red_, "redDisplay");
}

void control3::onMagazineIn() {
    if (energyDisplay) lightDisplay();
    particles(lightning2_, true);
}

void control3::onMagazineOut() { particles(lightning2_, false); }

void control3::onLastShotDone() {
    particles(lightning_, false);
    particles(lightning2_, false);
}

}  // namespace weapons
