#pragma once
// The devices of a run with no window and no sound card (tests, the headless bot, benchmarks):
// a prefs store in memory, the silent audio device and the render device that draws nothing but
// counts what it was asked. Every one of them is set; fill in the rest of the options after.
// Generated assets are kept on disk only where $BLASTER_CACHE_DIR points (the test build's).
#include "runtime/core/app.h"

namespace rt {

AppOptions headlessOptions();

}  // namespace rt
