#include "shell/flitto_scr.h"

#include <cassert>

#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/anim/tween.h"

namespace shell {

FlittoScr::Statics& FlittoScr::statics(rt::App& app) { return app.shared().get<Statics>(); }

FlittoScr::Statics& FlittoScr::statics() {
    rt::App* app = rt::App::current();
    assert(app && "FlittoScr used without an App");
    return statics(*app);
}

void FlittoScr::awake() {
    if (!claimInstance()) return;
    bind("FlittoDesno", &FlittoScr::FlittoDesno);
    bind("FlittoLevo", &FlittoScr::FlittoLevo);
    bind("Kliknuto", &FlittoScr::Kliknuto);
    bind("clearBusy", &FlittoScr::clearBusy);
    // A new scene starts with the carousel free, whatever a slide of the last one left behind.
    statics(app()).flittoIde = false;
}

void FlittoScr::start() {
    if (!gunSnd) gunSnd = getComponent<rt::AudioSource>();
}

void FlittoScr::onDisable() {
    // Hiding stops the slide where it is; the picture must not show up off its place next time.
    if (!slid_) return;
    rt::Tween::stopTweens(gameObject());
    transform().setLocalPosition(rest_);
    slid_ = false;
}

void FlittoScr::onDestroy() { releaseInstance(); }

void FlittoScr::FlittoDesno() { slideFrom(Xasis, desno); }
void FlittoScr::FlittoLevo() { slideFrom(-Xasis, levo); }

void FlittoScr::slideFrom(float x, const rt::AudioClipPtr& sound) {
    Statics& s = statics(app());
    if (s.flittoIde) return;
    // The slide always ends where the picture stands, so a step cut short never drifts it.
    const rt::Vec3 here = slid_ ? rest_ : transform().localPosition();
    rest_ = here;
    slid_ = true;
    rt::Tween::moveFrom(gameObject(), {.position = {x, Yasis, here.z},
                                       .time = flitto_tuning::slideTime,
                                       .easing = rt::Easing::Spring,
                                       .loop = rt::LoopType::None,
                                       .isLocal = true});
    playOnce(sound);
    s.flittoIde = true;
    invoke("clearBusy", flitto_tuning::busyTime);
}

void FlittoScr::clearBusy() { statics(app()).flittoIde = false; }

void FlittoScr::Kliknuto() {
    playOnce(odabrano);
    rt::Tween::shakeScale(gameObject(), {.amount = {0, flitto_tuning::shakeY, 0}, .time = flitto_tuning::shakeTime});
}

void FlittoScr::playOnce(const rt::AudioClipPtr& sound) {
    if (!gunSnd) gunSnd = getComponent<rt::AudioSource>();
    if (gunSnd && sound && gunSnd->isActiveAndEnabled()) gunSnd->playOneShot(sound);
}

}  // namespace shell
