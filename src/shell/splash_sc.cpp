/*
 * Runs the splash screen: a ray cast from the pointer decides whether a press falls on an icon or
 * on the splash itself. Share, rate and more icons flash and call the host at once, while the
 * slide icon swaps the splash for the slide menu. A press that both begins and ends on the splash
 * starts the exit, which plays an animation, asks the game for the carousel and then destroys the
 * splash. Once the exit has begun, leaving_ stops further input.
 */
#include "shell/splash_sc.h"

#include "host/host_bridge.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/render/camera.h"
#include "runtime/anim/particle_system.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/anim/tween.h"
#include "runtime/ui/ui_canvas.h"
#include "shell/menu_holder_s.h"
#include "shell/the_game.h"

namespace shell {
namespace {

constexpr rt::Color pressedTint{0.6f, 0.6f, 0.6f, 1};

rt::ParticleSystem* particlesOn(rt::Scene& scene, const char* name) {
    rt::GameObject* object = scene.find(name);
    return object ? object->getComponent<rt::ParticleSystem>() : nullptr;
}

void setTint(rt::GameObject* object, rt::Color color) {
    if (!object) return;
    if (auto* sprite = object->getComponent<rt::SpriteRenderer>()) sprite->color = color;
}

}  // namespace

void splashSc::awake() {
    bind("exitSplash", &splashSc::exitSplash);
    bind("openSlideMenu", &splashSc::openSlideMenu);
    bindFn("whitenIcons", [this](const rt::OpArg&) {
        // Whitens all four icons, so one timer serves whichever was pressed; setTint skips those
        // that no longer resolve.
        for (rt::ObjectId id : {ShareObj, RateObj, MoreObj, SlideObj}) setTint(scene().resolve(id), rt::Color::white());
    });
}

void splashSc::start() {
    // The slide menu's hexagons rest while the splash has its own.
    if (auto* menuHex = particlesOn(scene(), splash_names::hexParticle)) menuHex->emissionEnabled = false;
    if (auto* hex = particlesOn(scene(), splash_names::hex)) {
        hex->simulationSpeed = 1;
        hex->emissionEnabled = true;
    }
}

rt::GameObject* splashSc::hitAt(rt::Vec2 screen) const {
    // A panel on a canvas over the splash takes its own presses.
    if (rt::UiCanvas::pick(scene(), screen)) return nullptr;
    rt::Camera* camera = rt::Camera::main(scene());
    if (!camera) return nullptr;
    const auto hit = rt::raycast(scene(), camera->screenPointToRay(screen));
    return hit ? &hit->gameObject() : nullptr;
}

// Compares names, not identity, so any hit object that shares the target's name counts as that
// icon.
bool splashSc::named(const rt::GameObject& hit, rt::ObjectId target) const {
    const rt::GameObject* object = scene().resolve(target);
    return object && object->name() == hit.name();
}

void splashSc::update() {
    if (leaving_) return;
    const rt::Input& input = app().input();
    if (input.pressBegan()) {
        rt::GameObject* hit = hitAt(input.pointerPosition());
        // Remembered until release; a press on an icon, a canvas or empty space leaves it false,
        // so its release cannot exit the splash.
        pressedOnSplash_ = hit == &gameObject();
        if (hit && !pressedOnSplash_) {
            if (named(*hit, ShareObj)) pressIcon(*hit, "Share");
            else if (named(*hit, RateObj)) pressIcon(*hit, "Rate");
            else if (named(*hit, MoreObj)) pressIcon(*hit, "More");
            else if (named(*hit, SlideObj)) {
                openSlideMenu();
                return;
            }
        }
    }
    if (input.pressEnded()) {
        const bool began = pressedOnSplash_;
        pressedOnSplash_ = false;
        // The release is cast afresh, so dragging off the splash before letting go cancels the
        // exit.
        if (began && hitAt(input.pointerPosition()) == &gameObject()) exitSplash();
    }
}

void splashSc::pressIcon(rt::GameObject& icon, const char* hostMethod) {
    playTap();
    setTint(&icon, pressedTint);
    rt::Tween::shakeScale(icon, {0.18f, 0.18f, 0}, 0.3);
    // Drops the timer of an earlier press, which would otherwise end this flash too soon.
    cancelInvoke("whitenIcons");
    invoke("whitenIcons", splash_tuning::pressFlashSeconds);
    host::HostBridge::call(hostMethod);
}

void splashSc::playTap() {
    if (audSrc && audSrc->isActiveAndEnabled()) audSrc->play();
}

void splashSc::openSlideMenu() {
    rt::GameObject* menu = scene().resolve(slideMenu);
    if (!menu) return;
    // The menu has to be active before its source is tested below, since isActiveAndEnabled fails
    // on an inactive object.
    menu->setActive(true);
    // The splash's own source falls silent with it, so the menu's source sounds the tap.
    if (auto* menuSound = menu->getComponent<rt::AudioSource>(); menuSound && menuSound->isActiveAndEnabled())
        menuSound->play();
    gameObject().setActive(false);
}

void splashSc::exitSplash() {
    // Keeps a second call, by name or by press, from starting another exit sequence.
    if (leaving_) return;
    leaving_ = true;
    // The hexagons rush off and no new ones come: the splash is going.
    if (auto* hex = particlesOn(scene(), splash_names::hex)) {
        hex->simulationSpeed = splash_tuning::exitHexSpeed;
        hex->emissionEnabled = false;
    }
    playTap();
    startSequence(exitSequence(), "exitSequence");
}

rt::Sequence splashSc::exitSequence() {
    if (thisAnim) thisAnim->play(splash_names::exitState);
    // The splash stays alive for this wait so that the exit animation and the rushing hexagons can
    // be seen.
    co_await rt::seconds(splash_tuning::exitSeconds);
    auto& game = _TheGame::statics(app());
    // The target page is set before changeMenu, so whoever sees the flag finds the page already
    // chosen.
    game.MenuInt = the_game_levels::carousel;
    game.changeMenu = true;
    // Leaving the splash counts as coming back to the carousel for its rewarded offer.
    menuHolderS::countReturn(app());
    // Comes last because the sequence runs on this very object and still uses app() and scene() up
    // to here.
    scene().destroy(gameObject());
}

}  // namespace shell
