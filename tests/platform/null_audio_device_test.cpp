/*
 * Feeds time to the silent audio device by hand through update, then checks voice lifetimes, the
 * play record, clamping and the limited voice pool. Expectations come from adding up those steps,
 * so no test waits on a real clock. A play returns a VoiceId that later calls use to query or
 * change that voice, and an id that converts to false means nothing started. The play record and
 * the voices are separate state: clearing one leaves the other alone. Tests that need a certain
 * pool size or a new clock build their own device instead of using the fixture's.
 */
#include "platform/null/null_audio_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace rt {
namespace {

// The sample count is seconds times the sample rate, with any fraction of a sample cut off by the
// cast, so 0.5 gives a clip that lasts half a second at pitch 1.
AudioClipPtr clipOf(const char* name, double seconds) {
    return makeClip(name, std::vector<float>(static_cast<size_t>(seconds * audio::kSampleRate), 0.1f));
}

class NullAudioDeviceTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so the clock starts at zero and the record
    // starts empty.
    NullAudioDevice device;
    AudioClipPtr shot = clipOf("shot", 0.5);
    AudioClipPtr music = clipOf("music", 2.0);
};

TEST_F(NullAudioDeviceTest, RecordsEveryPlayWithItsSettingsAndTime) {
    // Moving the clock before the first play makes a record that left its time at zero fail.
    device.update(0.25);
    const VoiceId a = device.play(shot, 0.5f, 1.5f, false);
    device.update(0.5);
    const VoiceId b = device.play(music, 1.0f, 1.0f, true);
    device.play(shot);

    ASSERT_EQ(device.plays().size(), 3u);
    const PlayRecord& first = device.plays()[0];
    EXPECT_EQ(first.clipName, "shot");
    EXPECT_EQ(first.clip, shot);
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
    EXPECT_FLOAT_EQ(first.pitch, 1.5f);
    EXPECT_FALSE(first.loop);
    EXPECT_DOUBLE_EQ(first.time, 0.25);
    EXPECT_EQ(first.voice, a);
    EXPECT_EQ(device.plays()[1].clipName, "music");
    EXPECT_TRUE(device.plays()[1].loop);
    // 0.25 + 0.5 = 0.75; these steps are exact in binary, so the strict comparison holds.
    EXPECT_DOUBLE_EQ(device.plays()[1].time, 0.75);
    EXPECT_EQ(device.plays()[1].voice, b);
    EXPECT_EQ(device.countPlays("shot"), 2u);
    EXPECT_EQ(device.countPlays("music"), 1u);
    EXPECT_EQ(device.lastPlay()->clipName, "shot");

    device.clearPlays();
    EXPECT_TRUE(device.plays().empty());
    EXPECT_EQ(device.lastPlay(), nullptr);
    EXPECT_TRUE(device.isPlaying(b));  // clearing the record does not touch the voices
}

TEST_F(NullAudioDeviceTest, OneShotPlaysForItsDurationOverPitch) {
    struct Case {
        float pitch;
        double stillPlayingAt;  // seconds
        double doneAt;          // seconds
    };
    // The 0.5 s clip lasts 0.5 / pitch: 0.5 s at pitch 1, 0.25 s at 2 and 1 s at 0.5. Each pair
    // brackets that end by 0.01 s.
    const Case cases[] = {{1.0f, 0.49, 0.51}, {2.0f, 0.24, 0.26}, {0.5f, 0.99, 1.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        NullAudioDevice fresh;
        const VoiceId v = fresh.play(shot, 1.0f, c.pitch);
        EXPECT_TRUE(fresh.isPlaying(v));
        fresh.update(c.stillPlayingAt);
        EXPECT_TRUE(fresh.isPlaying(v));
        // update takes a step, not an absolute time, so only the difference is passed, such as
        // 0.51 - 0.49 = 0.02.
        fresh.update(c.doneAt - c.stillPlayingAt);
        EXPECT_FALSE(fresh.isPlaying(v));
        EXPECT_EQ(fresh.playingCount(), 0);
    }
}

TEST_F(NullAudioDeviceTest, ChangingPitchMidwayChangesTheTimeLeft) {
    const VoiceId v = device.play(shot);
    device.update(0.25);  // half the clip
    device.setPitch(v, 0.5f);
    EXPECT_FLOAT_EQ(device.voicePitch(v), 0.5f);
    // At half speed the remaining 0.25 s of clip needs 0.5 s. This step leaves 0.025 s of clip, or
    // 0.05 s of time, which the next step of 0.1 overruns.
    device.update(0.45);  // 0.225 s of clip at half speed
    EXPECT_TRUE(device.isPlaying(v));
    device.update(0.1);
    EXPECT_FALSE(device.isPlaying(v));
}

TEST_F(NullAudioDeviceTest, LoopingPlaysUntilStoppedOrUnlooped) {
    const VoiceId v = device.play(music, 1.0f, 1.0f, true);
    // The position has to wrap at the clip's length: one that kept growing would read 10 here
    // instead of about 0.
    for (int i = 0; i < 80; ++i) device.update(0.125);
    EXPECT_TRUE(device.isPlaying(v));
    EXPECT_NEAR(device.voicePosition(v), 0.0, 0.01);  // 10 s is five whole passes
    device.update(0.5);
    device.setLooping(v, false);
    // Looping went off at position 0.5 of 2.0, so 1.5 s remain: 1.4 falls just short of the end
    // and the further 0.2 passes it.
    device.update(1.4);
    EXPECT_TRUE(device.isPlaying(v));  // finishes the pass it is in
    device.update(0.2);
    EXPECT_FALSE(device.isPlaying(v));

    const VoiceId w = device.play(music, 1.0f, 1.0f, true);
    device.stop(w);
    EXPECT_FALSE(device.isPlaying(w));
}

TEST_F(NullAudioDeviceTest, StaleIdsNeverReachTheVoiceThatReusedTheirSlot) {
    // A pool of one voice forces the second play into the slot the stopped voice has left.
    NullAudioDevice one(1);
    const VoiceId old = one.play(shot);
    one.stop(old);
    const VoiceId fresh = one.play(shot, 0.3f);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(one.isPlaying(old));
    // The old id must do nothing here. Volume 1.0 and pitch 3.0 differ from the new voice's 0.3
    // and 1.0, so a call that reached it would show.
    one.stop(old);
    one.setVolume(old, 1.0f);
    one.setPitch(old, 3.0f);
    EXPECT_TRUE(one.isPlaying(fresh));
    EXPECT_FLOAT_EQ(one.voiceVolume(fresh), 0.3f);
    EXPECT_FLOAT_EQ(one.voicePitch(fresh), 1.0f);

    const VoiceId none;
    EXPECT_FALSE(none);
    EXPECT_FALSE(one.isPlaying(none));
    one.stop(none);
    EXPECT_TRUE(one.isPlaying(fresh));
}

TEST_F(NullAudioDeviceTest, FullPoolStealsTheOldestOneShotButNeverALoop) {
    NullAudioDevice small(4);
    // The loop is the oldest voice of all, so stealing by age alone would take it.
    const VoiceId loop = small.play(music, 1.0f, 1.0f, true);
    std::vector<VoiceId> shots;
    for (int i = 0; i < 3; ++i) {
        // The steps give the shots start times of 0.01, 0.02 and 0.03, which makes "oldest" clear,
        // and they are far too short for a 0.5 s clip to end by itself.
        small.update(0.01);
        shots.push_back(small.play(shot));
    }
    EXPECT_EQ(small.playingCount(), 4);
    const VoiceId extra = small.play(shot);
    ASSERT_TRUE(extra);
    EXPECT_TRUE(small.isPlaying(loop));
    EXPECT_FALSE(small.isPlaying(shots[0]));  // the oldest one-shot made room
    EXPECT_TRUE(small.isPlaying(shots[1]));
    EXPECT_TRUE(small.isPlaying(shots[2]));
    EXPECT_TRUE(small.isPlaying(extra));
    const VoiceId another = small.play(shot);
    EXPECT_FALSE(small.isPlaying(shots[1]));
    EXPECT_TRUE(small.isPlaying(another));
}

TEST_F(NullAudioDeviceTest, PoolOfLoopsDropsNewSounds) {
    NullAudioDevice small(2);
    const VoiceId a = small.play(music, 1.0f, 1.0f, true);
    const VoiceId b = small.play(music, 1.0f, 1.0f, true);
    // Both voices loop, so there is nothing to steal. The play returns a false id and also stays
    // out of the record.
    EXPECT_FALSE(small.play(shot));
    EXPECT_TRUE(small.isPlaying(a));
    EXPECT_TRUE(small.isPlaying(b));
    EXPECT_EQ(small.countPlays("shot"), 0u);
    small.stop(a);
    EXPECT_TRUE(small.play(shot));
}

TEST_F(NullAudioDeviceTest, VolumeAndPitchAreClampedAndNonsenseIsMadeSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float volume, pitch;
        float expectedVolume, expectedPitch;
    };
    // Volume is held to 0..1 and pitch to kMinPitch..kMaxPitch. NaN fails every ordered
    // comparison, so it gets results of its own: volume 0 and pitch 1.
    const Case cases[] = {
        {0.5f, 1.2f, 0.5f, 1.2f},
        {2.0f, 100.0f, 1.0f, audio::kMaxPitch},
        {-1.0f, 0.0f, 0.0f, audio::kMinPitch},
        {-1.0f, -2.0f, 0.0f, audio::kMinPitch},
        {nan, nan, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << ", " << c.pitch);
        const VoiceId v = device.play(shot, c.volume, c.pitch);
        EXPECT_FLOAT_EQ(device.voiceVolume(v), c.expectedVolume);
        EXPECT_FLOAT_EQ(device.voicePitch(v), c.expectedPitch);
        // The record keeps the clamped volume, not the one asked for.
        EXPECT_FLOAT_EQ(device.lastPlay()->volume, c.expectedVolume);
        // 0.25 is no row's expected volume, so the setter itself must produce the result rather
        // than inherit it from play.
        device.setVolume(v, 0.25f);
        device.setVolume(v, c.volume);
        device.setPitch(v, 1.0f);
        device.setPitch(v, c.pitch);
        EXPECT_FLOAT_EQ(device.voiceVolume(v), c.expectedVolume);
        EXPECT_FLOAT_EQ(device.voicePitch(v), c.expectedPitch);
    }
    device.setMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(device.masterVolume(), 1.0f);
    device.setMasterVolume(nan);
    EXPECT_FLOAT_EQ(device.masterVolume(), 0.0f);
    device.setMasterVolume(0.4f);
    EXPECT_FLOAT_EQ(device.masterVolume(), 0.4f);
}

TEST_F(NullAudioDeviceTest, MissingOrEmptyClipsPlayNothing) {
    EXPECT_FALSE(device.play(nullptr));
    // A clip without samples is treated like a null one: no voice, no record and a false id.
    EXPECT_FALSE(device.play(makeClip("empty", {})));
    EXPECT_TRUE(device.plays().empty());
    EXPECT_EQ(device.playingCount(), 0);
    device.preload(nullptr);
    EXPECT_EQ(device.preparedClipCount(), 0u);
}

TEST_F(NullAudioDeviceTest, BadFrameTimesDoNotMoveVoices) {
    const VoiceId v = device.play(shot);
    // A negative step would run the clock backwards, NaN would stick in every later sum, and
    // infinity would end the voice at once.
    device.update(-1.0);
    device.update(std::numeric_limits<double>::quiet_NaN());
    device.update(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(device.isPlaying(v));
    EXPECT_DOUBLE_EQ(device.voicePosition(v), 0.0);
    EXPECT_DOUBLE_EQ(device.time(), 0.0);
}

TEST_F(NullAudioDeviceTest, PauseHoldsEveryVoiceWhereItIs) {
    const VoiceId v = device.play(shot);
    device.update(0.2);
    device.setPaused(true);
    device.update(5.0);
    // A play during the pause is accepted, but its voice waits at the start of the clip.
    const VoiceId started = device.play(shot);
    device.update(5.0);
    EXPECT_TRUE(device.isPlaying(v));
    EXPECT_TRUE(device.isPlaying(started));
    EXPECT_NEAR(device.voicePosition(v), 0.2, 1e-9);
    device.setPaused(false);
    // The first voice reaches 0.2 + 0.35 = 0.55 and ends; the one started in the pause is only at
    // 0.35 of 0.5.
    device.update(0.35);
    EXPECT_FALSE(device.isPlaying(v));
    EXPECT_TRUE(device.isPlaying(started));
}

TEST_F(NullAudioDeviceTest, StopAllSilencesEverything) {
    device.play(shot);
    device.play(music, 1.0f, 1.0f, true);
    ASSERT_EQ(device.playingCount(), 2);
    device.stopAll();
    EXPECT_EQ(device.playingCount(), 0);
    EXPECT_EQ(device.plays().size(), 2u);
}

TEST_F(NullAudioDeviceTest, PreloadAndPlayPrepareEachClipOnce) {
    device.preload(shot);
    device.preload(shot);
    device.play(shot);
    device.play(music);
    device.play(music);
    // Clips are counted, not calls: three uses of one and two of the other make 2.
    EXPECT_EQ(device.preparedClipCount(), 2u);
}

TEST_F(NullAudioDeviceTest, AVoiceKeepsItsClipAliveUntilItEnds) {
    std::weak_ptr<const AudioClip> watch;
    {
        AudioClipPtr temporary = clipOf("temporary", 0.1);
        watch = temporary;
        device.play(temporary);
    }
    // With the local pointer gone and the record cleared, only the playing voice still owns the
    // clip.
    device.clearPlays();  // the record holds the clip too
    EXPECT_FALSE(watch.expired());
    // 0.2 s outlasts the 0.1 s clip, and the voice must let go of it during update, without
    // waiting for its slot to be reused.
    device.update(0.2);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace rt
