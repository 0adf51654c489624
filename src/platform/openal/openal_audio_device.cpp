/*
 * open does the steps that can fail, device, context, then sources, and the constructor takes over
 * what they produced. Methods that act on a voice pick its source by slot, and most call bind
 * first because AL calls act on the current context; advanceVoice and bufferFor do not, so the
 * context must already be current for them. Clips reach a source through bufferFor, which keeps
 * each buffer in uploads_ for reuse while its clip lives.
 */
#include "platform/openal/openal_audio_device.h"

#include <AL/alext.h>

#include "runtime/core/log.h"

namespace rt {
namespace {

const char* alErrorName(ALenum error) {
    switch (error) {
        case AL_INVALID_NAME: return "invalid name";
        case AL_INVALID_ENUM: return "invalid enum";
        case AL_INVALID_VALUE: return "invalid value";
        case AL_INVALID_OPERATION: return "invalid operation";
        case AL_OUT_OF_MEMORY: return "out of memory";
        default: return "unknown error";
    }
}

// Logs and clears a pending AL error; true when there was one.
bool alFailed(const char* what) {
    // AL holds the first error until it is read, so a check covers every AL call since the last
    // one, including calls in applyVolume or applyPitch, which do not check for themselves.
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return false;
    logError("openal: ", what, " failed: ", alErrorName(error));
    return true;
}

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::open(const char* deviceName, int voiceCount) {
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        logWarning("openal: cannot open ", deviceName ? deviceName : "the default output device");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        logWarning("openal: cannot create a context on ", alcGetString(device, ALC_DEVICE_SPECIFIER));
        // The context goes before the device, since a device that still has a context cannot be
        // closed.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // Drops any stale error, so that the next check speaks only for alGenSources.
    alGetError();
    std::vector<ALuint> sources(static_cast<size_t>(voiceCount), 0);
    alGenSources(static_cast<ALsizei>(sources.size()), sources.data());
    // AL creates all the requested sources or none, so there are none to delete on this path.
    if (alFailed("creating sources")) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    for (ALuint source : sources) {
        // Flat 2D: every source on the listener, no distance fade.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // With AL_SOURCE_RELATIVE set, a position is an offset from the listener, so zero is the
        // listener itself.
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    }
    // A failure here is only logged; the device is still returned.
    alFailed("setting up sources");
    return std::unique_ptr<OpenAlAudioDevice>(
        new OpenAlAudioDevice(device, context, std::move(sources), voiceCount));
}

OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources,
                                     int voiceCount)
    : AudioDevice(voiceCount), device_(device), context_(context), sources_(std::move(sources)) {
    // Asks the open device for its name, which also gives a real name when open was passed null
    // for the default output.
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    deviceName_ = name ? name : "";
    // ALC_CONNECTED may be queried only where this extension exists; beginUpdate checks the flag
    // first.
    canDetectDisconnect_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE;
    logInfo("openal: playing on '", deviceName_, "' with ", sources_.size(), " voices");
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    bind();
    for (ALuint source : sources_) {
        alSourceStop(source);
        // AL refuses to delete a buffer that is attached to a source, so every source lets go
        // before the buffers are deleted.
        alSourcei(source, AL_BUFFER, 0);
    }
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (auto& [clip, upload] : uploads_) alDeleteBuffers(1, &upload.buffer);
    alFailed("releasing sources and buffers");
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlAudioDevice::bind() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

// Finds or uploads the clip's buffer. The map is keyed by raw address, which alone does not prove
// identity, so a hit also compares the stored weak_ptr with the clip. The clip must not be null.
ALuint OpenAlAudioDevice::bufferFor(const AudioClipPtr& clip) {
    auto found = uploads_.find(clip.get());
    if (found != uploads_.end()) {
        // Same address but a different (newer) clip: the old one died and its memory was reused.
        if (found->second.clip.lock() == clip) return found->second.buffer;
        alDeleteBuffers(1, &found->second.buffer);
        uploads_.erase(found);
    }
    // The sweep runs only when a clip has to be uploaded, so a hit stays a single lookup and an
    // expired clip's buffer may linger until the next upload.
    freeExpiredUploads();

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alFailed("creating a buffer")) return 0;
    const std::vector<int16_t> pcm = clip->toInt16();
    // AL copies the samples, so pcm may go out of scope afterwards. The size is in bytes: 22050
    // samples make 44100.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 clip->sampleRate);
    if (alFailed("uploading a clip")) {
        logError("openal: clip '", clip->name, "' cannot be played");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    uploads_.emplace(clip.get(), Upload{clip, buffer});
    return buffer;
}

void OpenAlAudioDevice::freeExpiredUploads() {
    // A playing voice holds its clip, so an expired clip's buffer is never attached to a source.
    std::erase_if(uploads_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.buffer);
        return true;
    });
}

// Takes the same path as a first play, so a later startVoice finds the buffer ready. A failed
// upload is not remembered, and startVoice tries it again.
void OpenAlAudioDevice::prepareClip(const AudioClipPtr& clip) {
    bind();
    bufferFor(clip);
}

bool OpenAlAudioDevice::startVoice(int slot, VoiceId, const AudioClipPtr& clip, float volume, float pitch,
                                   bool loop) {
    bind();
    const ALuint buffer = bufferFor(clip);
    if (buffer == 0) return false;
    const ALuint source = sources_[static_cast<size_t>(slot)];
    // AL rejects a new buffer on a playing or paused source, so the slot is stopped first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // While paused the source waits, bound and ready, for applyPaused(false) to start it.
    if (!paused()) alSourcePlay(source);
    return !alFailed("starting a voice");
}

void OpenAlAudioDevice::stopVoice(int slot) {
    bind();
    const ALuint source = sources_[static_cast<size_t>(slot)];
    alSourceStop(source);
    // Detaching lets the buffer be deleted later and also keeps applyPaused off this slot: a
    // source still in its initial state is not changed by alSourceStop, and with a buffer bound it
    // would start on resume.
    alSourcei(source, AL_BUFFER, 0);
    alFailed("stopping a voice");
}

void OpenAlAudioDevice::applyVolume(int slot, float volume) {
    bind();
    alSourcef(sources_[static_cast<size_t>(slot)], AL_GAIN, volume);
}

void OpenAlAudioDevice::applyPitch(int slot, float pitch) {
    bind();
    alSourcef(sources_[static_cast<size_t>(slot)], AL_PITCH, pitch);
}

void OpenAlAudioDevice::applyLooping(int slot, bool loop) {
    bind();
    alSourcei(sources_[static_cast<size_t>(slot)], AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioDevice::applyMasterVolume(float volume) {
    bind();
    // Listener gain multiplies each source's own gain, so a voice at 0.5 under a master of 0.5
    // plays at 0.25, and the voices' volumes need no update.
    alListenerf(AL_GAIN, volume);
}

void OpenAlAudioDevice::applyPaused(bool paused) {
    bind();
    for (ALuint source : sources_) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(source);
        // A voice started while paused is still in its initial state, with a buffer bound.
        ALint buffer = 0;
        alGetSourcei(source, AL_BUFFER, &buffer);
        // AL_STOPPED is left out on purpose: alSourcePlay would start a finished sound again from
        // its beginning.
        if (!paused && buffer != 0 && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(source);
    }
    alFailed(paused ? "pausing" : "resuming");
}

void OpenAlAudioDevice::beginUpdate(double) {
    bind();
    if (warnedDisconnected_ || !canDetectDisconnect_) return;
    // Starts as connected, so a query that writes nothing raises no false alarm. After one warning
    // the query is not made again.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    if (connected == ALC_FALSE) {
        logWarning("openal: the output device was disconnected; the game goes on without sound");
        warnedDisconnected_ = true;
    }
}

// A source that reaches its end turns AL_STOPPED, and the voice is then reported as over; a paused
// one still counts as running. AL advances playback on its own, so the time step is not needed.
bool OpenAlAudioDevice::advanceVoice(int slot, double) {
    ALint state = AL_STOPPED;
    alGetSourcei(sources_[static_cast<size_t>(slot)], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace rt
