/*
 * Tries OpenAL first unless the run is headless; a failed open falls through to the same null
 * device that headless runs get.
 */
#include "platform/audio_factory.h"

#include "platform/null/null_audio_device.h"
#include "platform/openal/openal_audio_device.h"
#include "runtime/core/log.h"

namespace rt {

std::unique_ptr<AudioDevice> createAudioDevice(bool headless) {
    if (!headless) {
        if (auto device = OpenAlAudioDevice::open()) return device;
        logWarning("audio: no sound output available; playing silently");
    }
    return std::make_unique<NullAudioDevice>();
}

}  // namespace rt
