#pragma once
// The splash and slide menu on their own: a main camera as the main scene has it and the two
// roots from the splash builder, with a recording host.
#include <memory>

#include "app/harness.h"
#include "platform/null/headless.h"
#include "content/main/splash_builder.h"
#include "host/recording_host.h"
#include "platform/null/null_audio_device.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/core/scene.h"

namespace splash_test {

struct SplashScene {
    rt::App app{rt::headlessOptions()};
    app::Harness harness{app};
    host::RecordingHost* host = nullptr;
    content::SplashParts parts;
    rt::ObjectId splashId, menuId;

    SplashScene() {
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        host = recording.get();
        app.setHost(std::move(recording));
        app.scenes().add({"mainScene", 1, [this](rt::Scene& scene) {
                              auto& camera = scene.createObject("Main Camera");
                              camera.setTag("MainCamera");
                              camera.transform().setPosition({0, 0, -10});
                              camera.addComponent<rt::Camera>().orthographicSize = 5;
                              parts = content::buildSplash(scene);
                              splashId = parts.splash->id();
                              menuId = parts.slideMenu->id();
                          }, {}});
        app.startScene("mainScene");
        harness.frames(2);
    }
    rt::Scene& scene() { return app.scene(); }
    rt::GameObject* splash() { return scene().resolve(splashId); }
    rt::GameObject* menu() { return scene().resolve(menuId); }
    bool active(const char* name) { return scene().find(name) != nullptr; }
    size_t taps() { return dynamic_cast<rt::NullAudioDevice&>(app.audio()).countPlays("buttonTap"); }
};

}  // namespace splash_test
