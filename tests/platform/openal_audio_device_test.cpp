#include "platform/openal/openal_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/audio_factory.h"

namespace rt {
namespace {

AudioClipPtr toneClip(const char* name, double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * audio::kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 0.2f : -0.2f;
    return makeClip(name, std::move(samples));
}

class OpenAlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // OpenAL Soft's silent "null" output mixes in real time like a sound card would, so the
        // tests run the same on machines without one (and stay quiet on machines with one).
        // An ALSOFT_DRIVERS already set by whoever runs the tests wins.
        setenv("ALSOFT_DRIVERS", "null", 0);
        device = OpenAlAudioDevice::open();
        if (!device) GTEST_SKIP() << "no OpenAL output could be opened";
    }

    // Updates the device as frames would until the voice ends or `limit` seconds pass.
    bool waitUntilDone(VoiceId voice, double limit) {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(limit)) {
            device->update(0.01);
            if (!device->isPlaying(voice)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::unique_ptr<OpenAlAudioDevice> device;
};

TEST_F(OpenAlAudioDeviceTest, OneShotPlaysToItsEndAndFreesItsVoice) {
    const VoiceId v = device->play(toneClip("blip", 0.05));
    ASSERT_TRUE(v);
    EXPECT_TRUE(device->isPlaying(v));
    EXPECT_EQ(device->playingCount(), 1);
    EXPECT_TRUE(waitUntilDone(v, 5.0));
    EXPECT_EQ(device->playingCount(), 0);
}

TEST_F(OpenAlAudioDeviceTest, LoopKeepsPlayingUntilStopped) {
    const VoiceId v = device->play(toneClip("hum", 0.02), 0.5f, 1.0f, true);
    ASSERT_TRUE(v);
    EXPECT_FALSE(waitUntilDone(v, 0.2));
    device->stop(v);
    EXPECT_FALSE(device->isPlaying(v));
    device->update(0.01);
    EXPECT_EQ(device->playingCount(), 0);
}

TEST_F(OpenAlAudioDeviceTest, PausedVoicesWaitAndResume) {
    const AudioClipPtr blip = toneClip("blip", 0.05);
    device->setPaused(true);
    const VoiceId started = device->play(blip);
    ASSERT_TRUE(started);
    EXPECT_FALSE(waitUntilDone(started, 0.2));
    device->setPaused(false);
    EXPECT_TRUE(waitUntilDone(started, 5.0));
}

TEST_F(OpenAlAudioDeviceTest, EachClipIsUploadedOnceAndFreedWhenGone) {
    const AudioClipPtr a = toneClip("a", 0.05);
    device->preload(a);
    device->play(a);
    device->play(a, 0.3f, 1.5f);
    EXPECT_EQ(device->uploadedClipCount(), 1u);
    {
        const AudioClipPtr b = toneClip("b", 0.01);
        device->preload(b);
        EXPECT_EQ(device->uploadedClipCount(), 2u);
    }
    // b is gone; its buffer is reclaimed the next time something new is uploaded.
    device->preload(toneClip("c", 0.01));
    EXPECT_EQ(device->uploadedClipCount(), 2u);
}

TEST_F(OpenAlAudioDeviceTest, FullPoolStealsTheOldestOneShot) {
    const AudioClipPtr longClip = toneClip("long", 2.0);
    std::vector<VoiceId> voices;
    for (int i = 0; i < device->voiceCount(); ++i) voices.push_back(device->play(longClip));
    EXPECT_EQ(device->playingCount(), device->voiceCount());
    const VoiceId extra = device->play(longClip);
    ASSERT_TRUE(extra);
    EXPECT_FALSE(device->isPlaying(voices.front()));
    EXPECT_TRUE(device->isPlaying(voices.back()));
    device->update(0.01);
    EXPECT_TRUE(device->isPlaying(extra));  // the stolen source really plays the new clip
    device->stopAll();
    EXPECT_EQ(device->playingCount(), 0);
}

TEST_F(OpenAlAudioDeviceTest, SettersReachALiveVoiceWithoutErrors) {
    const VoiceId v = device->play(toneClip("hum", 0.5), 1.0f, 1.0f, true);
    device->setVolume(v, 0.2f);
    device->setPitch(v, 2.0f);
    device->setLooping(v, false);
    device->setMasterVolume(0.5f);
    device->update(0.01);
    EXPECT_TRUE(device->isPlaying(v));  // half a second at double speed: still going
    EXPECT_TRUE(waitUntilDone(v, 5.0));
}

TEST(AudioFactoryTest, HeadlessGetsTheNullDeviceAndOtherwiseSomethingThatPlays) {
    EXPECT_STREQ(createAudioDevice(true)->backendName(), "null");
    setenv("ALSOFT_DRIVERS", "null", 0);
    // Either the real output or, when none opens, the silent fallback; never nothing.
    const std::unique_ptr<AudioDevice> device = createAudioDevice(false);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->play(toneClip("blip", 0.05)));
}

}  // namespace
}  // namespace rt
