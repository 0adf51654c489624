/*
 * Builds a small weapon scene and gives tests short calls to press its parts and read the outcome.
 * The constructor installs the host, builds the scene, applies the test's own settings and then
 * runs two frames, in that order. After that the helpers turn a part's name into a screen point
 * for the harness, while results come back through the weapon's shared state, the log of the audio
 * device and the animators.
 */
#pragma once
// A bare weapon in a headless App, for the controller and gesture tests: a main camera, a root
// with BodyControl and its own sound, a body with shake and the four shake targets, and the parts
// (trigger, button, magazine with Sarzer, slide with dragObj, safety with kocnica, stock, laser
// beam, relPanel, MetakLoad, seven bullet sprites) spread over the screen so each is pressed
// alone. Every part has an Animator whose states pose nothing, so tests read which state it is
// in. A recording host stands in for the phone. The case sets BodyControl's fields before the
// weapon first runs.
#include <functional>
#include <memory>
#include <string>

#include "app/harness.h"
#include "host/recording_host.h"
#include "platform/null/headless.h"
#include "platform/null/null_audio_device.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "weapons/body_control.h"
#include "weapons/drag_obj.h"
#include "weapons/kocnica.h"
#include "weapons/sarzer.h"
#include "weapons/shake.h"

namespace gun_test {

// The clips are silent because tests look at names, not at sound: plays are counted by clip name,
// so two events that share a name could not be told apart.
inline rt::AudioClipPtr clip(const char* name, double seconds = 0.05) {
    return rt::makeClip(name, rt::synth::silence(seconds));
}

struct GunFixture {
    // Must stay the first member. The harness is built on it, and the pointers below lead to
    // objects that it holds, so it has to be created first and destroyed last.
    rt::App app{rt::headlessOptions()};
    host::RecordingHost* host = nullptr;
    app::Harness harness{app};
    weapons::BodyControl* body = nullptr;
    weapons::shake* shaker = nullptr;
    weapons::dragObj* slide = nullptr;
    weapons::Sarzer* sarzer = nullptr;
    weapons::kocnica* safety = nullptr;
    rt::GameObject* root = nullptr;

    explicit GunFixture(const std::function<void(GunFixture&)>& setup = {}) {
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        // The plain pointer is taken before the move, since afterwards the app owns the host and
        // the local unique_ptr is empty.
        host = recording.get();
        app.setHost(std::move(recording));
        {
            rt::Scene::BuildScope scope(app.scene());
            build();
            // Runs after build, so the component pointers are already set, and inside the build
            // scope, before the first frames.
            if (setup) setup(*this);
        }
        harness.frames(2);
    }

    rt::Scene& scene() { return app.scene(); }
    weapons::BodyControl::Statics& state() { return weapons::BodyControl::statics(app); }
    rt::NullAudioDevice& audio() { return dynamic_cast<rt::NullAudioDevice&>(app.audio()); }
    rt::GameObject& object(const char* name) {
        rt::GameObject* found = scene().find(name);
        // Throwing with the name makes a misspelt part end the test with a clear message instead
        // of a null dereference.
        if (!found) throw std::runtime_error(std::string("no object ") + name);
        return *found;
    }
    std::string stateOf(const char* name) {
        auto* animator = object(name).getComponent<rt::Animator>();
        return animator ? animator->currentStateName() : std::string();
    }
    rt::Vec2 at(const char* name) { return *harness.screenPointOf(name); }
    void tap(const char* name) { harness.tap(at(name)); }
    // A swipe from the part's centre, `pixels` long at `degrees` from the screen's x axis (up positive).
    void swipe(const char* name, float degrees, float pixels = 120) {
        // At 72 pixels per unit a part's box reaches 36 pixels from its centre, so the usual 120
        // pixels end well outside the part. A swipe at 180 degrees ends 120 pixels to the left.
        const rt::Vec2 from = at(name);
        const float a = glm::radians(degrees);
        harness.drag(from, from + pixels * rt::Vec2(std::cos(a), std::sin(a)), 0.1);
    }
    void key(rt::Key k) {
        app.input().keyDown(k);
        harness.frames(1);
        app.input().keyUp(k);
        harness.frames(1);
    }
    // Magazine in, racked, safety off: ready to fire.
    void ready() {
        // magazineOn and LockBoo are true while the magazine is out and the safety is locked, so
        // each call is made only when it is needed and ready() can be repeated. pump is set
        // directly, without moving the slide or making its sound.
        if (state().magazineOn) body->Magazine();
        state().pump = true;
        if (state().LockBoo) body->LockRotate();
        harness.frames(1);
    }
    int shots() { return static_cast<int>(audio().countPlays("shotA") + audio().countPlays("shotB") + audio().countPlays("shotC")); }

    rt::GameObject& part(const char* name, rt::Transform& parent, rt::Vec3 at, std::initializer_list<const char*> states) {
        auto& object = scene().createObject(name, &parent);
        object.transform().setLocalPosition(at);
        object.addComponent<rt::SpriteRenderer>();
        auto& box = object.addComponent<rt::BoxCollider>();
        box.size = {1, 1, 0.2f};
        auto& source = object.addComponent<rt::AudioSource>();
        // Keeps the log free of sounds that no gesture or weapon action caused.
        source.playOnAwake = false;
        auto controller = std::make_shared<rt::AnimatorController>();
        controller->addState({.name = "rest"});
        for (const char* state : states) controller->addState({.name = state, .next = ""});
        controller->defaultState = "rest";
        object.addComponent<rt::Animator>().setController(controller);
        return object;
    }

private:
    void build() {
        auto& camera = scene().createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<rt::Camera>().orthographicSize = 5;

        root = &scene().createObject("TestGun");
        body = &root->addComponent<weapons::BodyControl>();
        root->addComponent<rt::AudioSource>().playOnAwake = false;
        body->audioShoot = {clip("shotA"), clip("shotB"), clip("shotC")};
        body->audioTrigger = clip("trigger");
        body->audioMagazine = clip("magOut");
        body->audioMagazineClose = clip("magIn");
        body->audioRecoil = clip("recoil");
        body->audioLock = clip("lock");
        body->audioStock = clip("stock");

        auto& bodyObject = scene().createObject("body", &root->transform());
        shaker = &bodyObject.addComponent<weapons::shake>();
        // The targets hang from the root, not from the body. As children of the body they would
        // move along with it, and it could not come to rest on them.
        auto target = [&](const char* name, rt::Vec3 at) {
            auto& t = scene().createObject(name, &root->transform());
            t.transform().setLocalPosition(at);
            return t.id();
        };
        shaker->target1 = target("target1", {0, 0, 0});
        shaker->target2 = target("target2", {-0.3f, 0.1f, 0});
        shaker->targetdry = target("targetdry", {-0.05f, 0, 0});
        shaker->targetMagOff = target("targetMagOff", {0, -0.2f, 0});

        auto& b = bodyObject.transform();
        body->_trigger = part("trigger", b, {0, -1, 0}, {"Start", "Stop"}).id();
        body->_button = part("button", b, {-2, -1, 0}, {"buttonOn", "buttonOff"}).id();
        auto& magazine = part("magazine", b, {-3, -3, 0}, {"Start", "iddle"});
        body->_magazine = magazine.id();
        sarzer = &magazine.addComponent<weapons::Sarzer>();
        auto& recoil = part("recoil", b, {0, 0, 0}, {"Start", "Stop"});
        // Moves the touch area up to between 1 and 2 units above the slide's origin, away from the
        // trigger below.
        recoil.getComponent<rt::BoxCollider>()->center = {0, 1.5f, 0};
        body->_recoil = recoil.id();
        slide = &recoil.addComponent<weapons::dragObj>();
        slide->XlockMax = -0.5f;
        slide->sndClick = clip("slideClick");
        slide->sndRelBack = clip("slideBack");
        slide->sndRelFwd = clip("slideForward");
        auto& rotate = part("rotate", b, {3, 0, 0}, {"Lock", "UnLock"});
        body->_rotate = rotate.id();
        safety = &rotate.addComponent<weapons::kocnica>();
        body->_stock = part("stock", b, {-5, 1, 0}, {"stockOn", "stockOff"}).id();
        body->_laserBm = part("laserBm", b, {5, 1, 0}, {}).id();
        part("relPanel", b, {5, 3, 0}, {"panelAnim"});
        auto& loader = part("MetakLoad", b, {5, -3, 0}, {"spriteOff"});
        // The names count from 1 and the ids are stored in the same order, so magBullets[0] is
        // bulletGO1.
        for (int i = 1; i <= 7; ++i) {
            auto& bullet = scene().createObject("bulletGO" + std::to_string(i), &magazine.transform());
            bullet.addComponent<rt::SpriteRenderer>();
            body->magBullets.push_back(bullet.id());
        }
        (void)loader;
    }
};

}  // namespace gun_test
