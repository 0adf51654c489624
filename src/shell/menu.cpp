/*
 * Turns taps on the slide menu's 3D objects into slide moves, host calls or a change of level.
 * Each frame `update` casts a ray through the pointer, matches the hit by name and hands it to one
 * handler. Leaving follows one pattern: the handler sets `MenuInt` and `changeMenu` in the
 * class-wide `_TheGame` state for the game to act on, sets `picked_` to block further taps, and
 * schedules `closeSlideMenu`. Showing the menu again clears `picked_` and redraws the locks, as
 * weapons can be unlocked elsewhere.
 */
#include "shell/menu.h"

#include <string>

#include "host/host_bridge.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/render/camera.h"
#include "runtime/anim/particle_system.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_canvas.h"
#include "shell/menu_holder_s.h"
#include "shell/splash_sc.h"
#include "shell/the_game.h"

namespace shell {
namespace {

constexpr rt::Color pressedTint{0.55f, 0.55f, 0.55f, 1};
constexpr rt::Color lockedTint{0.22f, 0.24f, 0.32f, 1};  // a locked weapon's silhouette

}  // namespace

void _menu::awake() {
    bind("slideStep", &_menu::slideStep);
    bind("closeSlideMenu", &_menu::closeSlideMenu);
    bind("backToSplash", &_menu::backToSplash);
}

void _menu::onEnable() {
    picked_ = false;
    // A weapon may have been unlocked in the carousel since the menu was last shown.
    showLocks();
}

void _menu::showLocks() {
    for (int i = 0; i < menu_tuning::holderCount; ++i) {
        // Holder index and carousel position are the same number here, both counted from 0; the
        // holder number of a tap is one higher.
        const bool locked = menuHolderS::isLocked(app(), i);
        if (rt::GameObject* lock = scene().resolve(HolderLock[static_cast<size_t>(i)])) lock->setActive(locked);
        if (rt::GameObject* picture = scene().resolve(HolderPicture[static_cast<size_t>(i)]))
            if (auto* sprite = picture->getComponent<rt::SpriteRenderer>())
                sprite->color = locked ? lockedTint : rt::Color::white();
    }
}

void _menu::start() {
    if (rt::GameObject* hex = scene().find(splash_names::hexParticle))
        if (auto* particles = hex->getComponent<rt::ParticleSystem>()) {
            particles->simulationSpeed = 1;
            particles->emissionEnabled = true;
        }
    play(quorvo, menu_states::enterA);
    // The slide number is class-wide and may come from an earlier showing, so the matching slide
    // is brought up before any tap.
    slideStep();
    startSequence(placeCorners(), "placeCorners");
}

rt::Sequence _menu::placeCorners() {
    co_await rt::seconds(menu_tuning::cornerDelay);
    rt::Camera* camera = rt::Camera::main(scene());
    if (!camera) co_return;
    const rt::Rect pixels = camera->pixelRect();
    const auto place = [&](rt::ObjectId id, rt::Vec2 screen) {
        rt::GameObject* object = scene().resolve(id);
        if (!object) return;
        // The third value is the distance from the camera to the wanted plane: with a camera at z
        // = -10 and `cornerDepth` -1 it is 9. Setting z again below removes any rounding.
        rt::Vec3 world = camera->screenToWorldPoint({screen.x, screen.y, menu_tuning::cornerDepth - camera->transform().position().z});
        world.z = menu_tuning::cornerDepth;
        object->transform().setPosition(world);
    };
    place(LeftObjGui, {pixels.x, pixels.y});
    place(RightObjGui, {pixels.x + pixels.width, pixels.y + pixels.height});
}

rt::GameObject* _menu::hitAt(rt::Vec2 screen) const {
    // A UI element under the pointer takes the touch, so objects behind it are not hit.
    if (rt::UiCanvas::pick(scene(), screen)) return nullptr;
    rt::Camera* camera = rt::Camera::main(scene());
    if (!camera) return nullptr;
    const auto hit = rt::raycast(scene(), camera->screenPointToRay(screen));
    return hit ? &hit->gameObject() : nullptr;
}

// Objects are compared by name, not identity, so a collider elsewhere with the same name counts as
// the target. Tap targets therefore need names of their own. An id that resolves to nothing never
// matches.
bool _menu::named(const rt::GameObject& hit, rt::ObjectId target) const {
    const rt::GameObject* object = scene().resolve(target);
    return object && object->name() == hit.name();
}

int _menu::holderNumber(const rt::GameObject& hit) const {
    for (int i = 0; i < menu_tuning::holderCount; ++i)
        if (named(hit, HolderObj[static_cast<size_t>(i)])) return i + 1;
    // Holder numbers start at 1, which leaves 0 free to mean that no holder was hit.
    return 0;
}

void _menu::tint(rt::ObjectId target, bool pressed) {
    rt::GameObject* object = scene().resolve(target);
    if (!object) return;
    if (auto* sprite = object->getComponent<rt::SpriteRenderer>())
        sprite->color = pressed ? pressedTint : rt::Color::white();
}

void _menu::play(rt::ObjectId target, const char* state) {
    rt::GameObject* object = scene().resolve(target);
    if (!object) return;
    if (auto* animator = object->getComponent<rt::Animator>()) animator->play(state);
}

void _menu::playTap() {
    if (audSrc && audSrc->isActiveAndEnabled()) audSrc->play();
}

void _menu::update() {
    const rt::Input& input = app().input();
    // Releases are handled before the `picked_` test below, so a pressed object can still turn
    // white while the menu is on its way out.
    if (input.pressEnded()) {
        if (rt::GameObject* hit = hitAt(input.pointerPosition())) {
            for (rt::ObjectId id : {RateObj, back, ShareObj, MoreObj, LeftObj, RightObj})
                if (named(*hit, id)) tint(id, false);
        }
    }
    // Once a choice is made, a second tap during the closing delay must not overwrite the level
    // already requested.
    if (!input.pressBegan() || picked_) return;
    rt::GameObject* hit = hitAt(input.pointerPosition());
    if (!hit) return;
    auto& game = _TheGame::statics(app());
    if (named(*hit, back)) {
        backToSplash();
        return;
    }
    const struct {
        rt::ObjectId id;
        const char* method;
    } hostTargets[] = {{ShareObj, "Share"}, {RateObj, "Rate"}, {MoreObj, "More"}};
    for (const auto& target : hostTargets)
        if (named(*hit, target.id)) {
            playTap();
            tint(target.id, true);
            host::HostBridge::call(target.method);
            return;
        }
    if (named(*hit, LeftObj)) {
        playTap();
        tint(LeftObj, true);
        // Moving left from slide 1 wraps to 3; from 3 it goes to 2. `left` must be set before
        // `slideStep`, which picks the animation by it.
        game.menuSlide = game.menuSlide <= 1 ? menu_tuning::slideCount : game.menuSlide - 1;
        left = true;
        slideStep();
        return;
    }
    if (named(*hit, RightObj)) {
        playTap();
        tint(RightObj, true);
        game.menuSlide = game.menuSlide >= menu_tuning::slideCount ? 1 : game.menuSlide + 1;
        left = false;
        slideStep();
        return;
    }
    if (const int number = holderNumber(*hit)) pressHolder(number);
}

void _menu::backToSplash() {
    // The back key can arrive here without passing the test in `update`, so the guard is repeated.
    if (picked_) return;
    playTap();
    auto& game = _TheGame::statics(app());
    game.MenuInt = the_game_levels::splash;
    game.changeMenu = true;
    picked_ = true;
    // A moment for the tap to sound before the menu (and its source) goes.
    invoke("closeSlideMenu", menu_tuning::closeAfterBack);
}

void _menu::pressHolder(int number) {
    playTap();
    // The zoom plays before the lock test, so a locked holder answers the tap as well. Holder N
    // sits at index N - 1.
    if (number != menu_tuning::silentHolder) play(HolderObj[static_cast<size_t>(number - 1)], menu_states::zoom);
    if (menuHolderS::isLocked(app(), number - 1)) {
        openInCarousel(number - 1);
        return;
    }
    auto& game = _TheGame::statics(app());
    game.ToyInt = number;
    game.MenuInt = the_game_levels::stage;
    game.changeMenu = true;
    if (number <= menu_tuning::lastTitleExitHolder) play(quorvo, menu_states::exitA);
    picked_ = true;
    // The menu levels never hide the slide menu: it goes itself once the zoom has shown.
    invoke("closeSlideMenu", menu_tuning::closeAfterPick);
}

// A locked weapon is won in the carousel, never opened from here: the carousel opens at it, and
// its lock panel makes the offer.
void _menu::openInCarousel(int position) {
    auto& carousel = menuHolderS::statics(app());
    // The position goes into both the shared state and the preferences, because the carousel reads
    // the stored value again each time it is enabled and would otherwise open at the old weapon.
    carousel.weaponPosition = position;
    app().prefs().setInt(menu_holder_keys::weaponPosition, position);
    app().prefs().flush();
    menuHolderS::countReturn(app());
    auto& game = _TheGame::statics(app());
    game.MenuInt = the_game_levels::carousel;
    game.changeMenu = true;
    picked_ = true;
    invoke("closeSlideMenu", menu_tuning::closeAfterPick);
}

void _menu::slideStep() {
    auto& game = _TheGame::statics(app());
    // Guards the array index below: a number outside 1..3, such as an unset 0, becomes slide 1.
    if (game.menuSlide < 1 || game.menuSlide > menu_tuning::slideCount) game.menuSlide = 1;
    for (rt::ObjectId id : MenuSlide)
        if (rt::GameObject* slide = scene().resolve(id)) slide->setActive(false);
    const rt::ObjectId shown = MenuSlide[static_cast<size_t>(game.menuSlide - 1)];
    if (rt::GameObject* slide = scene().resolve(shown)) {
        slide->setActive(true);
        play(shown, left ? menu_states::slideOut : menu_states::slideIn);
    }
}

void _menu::closeSlideMenu() {
    // A close may still be pending when this is called directly; left alone, it would hide a menu
    // that had been reopened meanwhile.
    cancelInvoke("closeSlideMenu");
    gameObject().setActive(false);
}

}  // namespace shell
