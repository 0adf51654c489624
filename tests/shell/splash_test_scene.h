#pragma once
// The splash and slide menu on their own: a main camera as the main scene has it and the two
// roots from the splash builder, on the scene fixture with a recording host.
#include "content/kit/world_kit.h"
#include "content/main/splash_builder.h"
#include "kit/scene_fixture.h"

namespace splash_test {

struct SplashScene : kit_test::SceneFixture {
    content::SplashParts parts;
    rt::ObjectId splashId, menuId;

    SplashScene() {
        startScene("mainScene",
                   [this](rt::Scene& scene) {
                       content::kit::mainCamera(scene);
                       parts = content::buildSplash(scene);
                       splashId = parts.splash->id();
                       menuId = parts.slideMenu->id();
                   },
                   2);
    }
    rt::GameObject* splash() { return scene().resolve(splashId); }
    rt::GameObject* menu() { return scene().resolve(menuId); }
    bool active(const char* name) { return shown(name); }
    size_t taps() { return plays("buttonTap"); }
};

}  // namespace splash_test
