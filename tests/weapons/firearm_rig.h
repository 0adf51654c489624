#pragma once
// A firearm controller's weapon in a headless App, built from its real definition: a main camera
// that sees the whole weapon, the template the stage would spawn, and a recording host for the
// phone. Tests touch parts where they show, read each part's animation state, whether a sprite
// shows, the shots heard and the host calls made.
#include <memory>
#include <stdexcept>
#include <string>

#include "app/harness.h"
#include "content/weapons/weapon_def.h"
#include "content/weapons/weapon_template.h"
#include "host/recording_host.h"
#include "platform/null/headless.h"
#include "platform/null/null_audio_device.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "shell/the_game.h"
#include "weapons/stage_touch.h"
#include "weapons/toy_inst.h"

namespace firearm_test {

struct FirearmRig {
    rt::App app{rt::headlessOptions()};
    host::RecordingHost* host = nullptr;
    app::Harness harness{app};
    rt::GameObject* root = nullptr;
    std::string shotName;

    explicit FirearmRig(const content::WeaponDef& def, bool automatic = false) {
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        host = recording.get();
        app.setHost(std::move(recording));
        auto& game = shell::_TheGame::statics(app);
        game.autoB = automatic;
        game.vibrateB = true;
        game.flashB = true;
        {
            rt::Scene::BuildScope scope(app.scene());
            auto& camera = app.scene().createObject("Main Camera");
            camera.setTag("MainCamera");
            camera.transform().setPosition({0, 0, -10});
            camera.addComponent<rt::Camera>().orthographicSize = 5;
            root = &content::buildWeaponTemplate(app.scene(), nullptr, def, "TestWeapon");
        }
        shotName = def.shots.front().make(def.shots.front().variation)->name;
        harness.frames(2);
    }

    template <typename C> C& gun() { return *root->getComponent<C>(); }
    rt::GameObject& object(const std::string& name) {
        rt::GameObject* found = weapons::findInTree(*root, name);
        if (!found) throw std::runtime_error("no part " + name);
        return *found;
    }
    std::string stateOf(const std::string& name) {
        auto* animator = object(name).getComponent<rt::Animator>();
        return animator ? animator->currentStateName() : std::string();
    }
    bool shows(const std::string& name) { return object(name).activeInHierarchy(); }
    void tap(const std::string& name) {
        const auto point = harness.screenPointOf(object(name));
        if (!point) throw std::runtime_error("part off screen: " + name);
        harness.tap(*point);
    }
    void setAuto(bool on) { shell::_TheGame::statics(app).autoB = on; }
    size_t shots() { return dynamic_cast<rt::NullAudioDevice&>(app.audio()).countPlays(shotName); }
    int calls(const char* method) const { return host->count(method); }
    int calls(const char* method, const char* text) const { return host->count(method, text); }
    int published() { return weapons::_toyInst::statics(app).BrMetaka; }
};

}  // namespace firearm_test
