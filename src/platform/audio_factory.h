#pragma once
// Picks the sound backend at start-up.
#include <memory>

#include "runtime/audio/audio_device.h"

namespace rt {

// Headless runs (tests, bots) get the null device. Otherwise the default OpenAL output; when it
// cannot be opened (no sound card, no server) this logs a warning and returns the null device,
// so the game runs on in silence. Never returns nullptr.
std::unique_ptr<AudioDevice> createAudioDevice(bool headless);

}  // namespace rt
