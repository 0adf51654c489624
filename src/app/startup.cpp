#include "app/startup.h"

#include "content/content.h"
#include "host/auto_host.h"
#include "host/no_host.h"
#include "host/recording_host.h"
#include "platform/audio_factory.h"
#include "platform/sqlite/sqlite_prefs_backend.h"
#include "runtime/data_folder.h"
#include "runtime/log.h"

namespace app {
namespace {
constexpr int landscapeWidth = 1280;  // pixels
constexpr int landscapeHeight = 720;  // pixels
}  // namespace

MadeApp makeApp(const CommandLine& cl, bool headless) {
    const std::string hostKind = cl.host.empty() ? (headless ? "none" : "desktop") : cl.host;
    if (hostKind == "desktop" && cl.host == "desktop")
        return {nullptr, "the desktop host is not available in this build yet"};

    rt::AppOptions options;
    options.headless = headless;
    options.screenWidth = cl.width > 0 ? cl.width : landscapeWidth;
    options.screenHeight = cl.height > 0 ? cl.height : landscapeHeight;
    options.seed = cl.seed;
    options.audio = rt::createAudioDevice(headless);
    options.prefs = rt::openPrefsStore(cl.dataDir.empty() ? rt::defaultDataFolder() : cl.dataDir);
    auto app = std::make_unique<rt::App>(std::move(options));
    if (hostKind == "record") app->setHost(std::make_unique<host::RecordingHost>(app->clock()));
    else if (hostKind == "auto") app->setHost(std::make_unique<host::AutoHost>());
    else app->setHost(std::make_unique<host::NoHost>());
    return {std::move(app), {}};
}

bool startFirstScene(rt::App& app, const std::string& name) {
    content::registerContent(app);
    if (!name.empty()) {
        if (!app.scenes().find(name)) {
            rt::logError("no scene named '", name, "'");
            return false;
        }
        return app.startScene(name);
    }
    const rt::SceneDef* first = app.scenes().first();
    if (!first) {
        rt::logError("no scenes are registered");
        return false;
    }
    return app.startScene(first->buildIndex);
}

}  // namespace app
