#include "app/startup.h"

#include <algorithm>

#include "ads/banner_settings.h"
#include "content/content.h"
#include "content/jigsaw/puzzle_quick_start.h"
#include "host/auto_host.h"
#include "host/desktop_host.h"
#include "host/no_host.h"
#include "host/receivers.h"
#include "host/recording_host.h"
#include "platform/audio_factory.h"
#include "platform/curl/curl_web_client.h"
#include "platform/null/headless.h"
#include "platform/sqlite/sqlite_prefs_backend.h"
#include "runtime/core/data_folder.h"
#include "runtime/core/log.h"
#include "runtime/core/resources.h"

namespace app {
namespace {
constexpr int landscapeWidth = 1280;  // pixels
constexpr int landscapeHeight = 720;  // pixels
}  // namespace

MadeApp makeApp(const CommandLine& cl, bool headless) {
    const std::string hostKind = cl.host.empty() ? (headless ? "none" : "desktop") : cl.host;
    const std::string dataFolder = cl.dataDir.empty() ? rt::defaultDataFolder() : cl.dataDir;

    rt::AppOptions options = rt::headlessOptions();
    options.headless = headless;
    // --size is the phone's screen, either way round; the game starts landscape, as the scenes it
    // starts in are, so a window of that size opens turned the way the first picture wants it.
    const bool sized = cl.width > 0 && cl.height > 0;
    options.screenWidth = sized ? std::max(cl.width, cl.height) : landscapeWidth;
    options.screenHeight = sized ? std::min(cl.width, cl.height) : landscapeHeight;
    options.seed = cl.seed;
    options.audio = rt::createAudioDevice(headless);
    options.prefs = rt::openPrefsStore(dataFolder);
    options.dataFolder = dataFolder;
    if (options.cacheFolder.empty()) options.cacheFolder = rt::defaultCacheFolder();
    // A player's game prepares the next scene beside the one showing; a script's goes frame by frame.
    options.prepareAside = !headless && cl.script.empty();
    // Headless runs stay off the network unless pointed at a banner server of their own.
    if (!headless || !cl.bannerServers.empty()) options.web = std::make_unique<rt::CurlWebClient>();
    auto app = std::make_unique<rt::App>(std::move(options));
    if (!cl.bannerServers.empty()) ads::bannerSettings(*app).servers = cl.bannerServers;
    app->setHostCallbackFilter(host::receivers::accepts);
    content::jigsawLaunch(*app) = {cl.jigsawPicture, cl.jigsawSize, cl.jigsawRotation, cl.jigsawGiven};
    host::AnswerSettings answers;
    answers.noFill = cl.noFill;
    if (hostKind == "record") {
        app->setHost(std::make_unique<host::RecordingHost>(app->clock()));
    } else if (hostKind == "auto") {
        app->setHost(std::make_unique<host::AutoHost>(answers));
    } else if (hostKind == "desktop") {
        host::DesktopHostOptions desktop;
        desktop.dataFolder = dataFolder;
        // Headless, or with a script that plays alone, nobody closes the cards: they end on their own.
        desktop.attended = !headless && cl.script.empty();
        desktop.answers = answers;
        if (headless) desktop.system = host::SystemActions::loggedOnly();
        rt::App* quitting = app.get();  // the host lives inside the app, so never outlives it
        desktop.quit = [quitting] { quitting->quit(); };
        app->setHost(std::make_unique<host::DesktopHost>(std::move(desktop)));
    } else {
        app->setHost(std::make_unique<host::NoHost>());
    }
    return {std::move(app), {}};
}

bool startFirstScene(rt::App& app, const std::string& name) {
    rt::logInfo("resources from ", rt::resourceFolder());
    content::registerContent(app);
    if (!name.empty()) {
        if (!app.scenes().find(name)) {
            std::string known;
            for (const std::string& scene : app.scenes().names()) known += (known.empty() ? "" : ", ") + scene;
            rt::logError("no scene named '", name, "'; the scenes are: ", known);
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
