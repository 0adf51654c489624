#include "platform/null/headless.h"

#include <cstdlib>

#include "platform/null/memory_prefs_backend.h"
#include "platform/null/null_audio_device.h"
#include "platform/null/null_render_device.h"
#include "platform/null/null_web_client.h"
#include "runtime/core/prefs_store.h"

namespace rt {

AppOptions headlessOptions() {
    AppOptions options;
    options.prefs = std::make_unique<PrefsStore>(std::make_unique<MemoryPrefsBackend>());
    options.audio = std::make_unique<NullAudioDevice>();
    options.graphics = std::make_unique<NullRenderDevice>();
    options.web = std::make_unique<NullWebClient>();
    // The test build points every test and bot at one folder, so generated art is made once a build.
    if (const char* cache = std::getenv("BLASTER_CACHE_DIR")) options.cacheFolder = cache;
    return options;
}

}  // namespace rt
