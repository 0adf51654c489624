#pragma once
// What the carousel tests share: a "mainScene" holding the real weapon menu, the ad manager the
// host answers to and a no-video panel, on the scene fixture with a recording host; helpers to
// put the ad manager's flags where a case wants them and to read the menu's state.
#include <functional>
#include <string>

#include "ads/ad_manager.h"
#include "content/main/weapon_menu_builder.h"
#include "kit/scene_fixture.h"
#include "runtime/ui/ui_text.h"
#include "shell/flitto_scr.h"
#include "shell/menu_holder_s.h"

namespace carousel_test {

struct CarouselFixture : kit_test::SceneFixture {
    explicit CarouselFixture(std::function<void(rt::PrefsStore&)> stored = {}) : SceneFixture({.stored = std::move(stored)}) {
        startScene("mainScene", [](rt::Scene& scene) {
            scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
            auto& noVideo = scene.createObject("NoVideoPanel");
            noVideo.setActive(false);
            auto& menu = content::buildWeaponMenu(scene);
            menu.getComponent<shell::menuHolderS>()->NoVideoPanel = noVideo.id();
        });
    }

    shell::menuHolderS& carousel() { return *shell::menuHolderS::Instance(); }
    shell::menuHolderS::Statics& statics() { return shell::menuHolderS::statics(app); }
    ads::AdManager::Statics& ads() { return ads::AdManager::statics(app); }
    int position() { return statics().weaponPosition; }

    // The host says a rewarded interstitial is ready.
    void interReady() { harness.deliver(std::string(host::receivers::adManager), "IzAS_statusRewardInt", "ima"); }

    // One press of next, then long enough for the next press to count.
    void next() {
        harness.tapObject("NextWeapon");
        harness.advance(shell::menu_holder_tuning::stepGuard);
    }
    std::string timerText() { return carousel().TimerTxt ? carousel().TimerTxt->text : std::string(); }
    int flurries(const std::string& text) { return host->count("callFlurry_single", text); }
};

}  // namespace carousel_test
