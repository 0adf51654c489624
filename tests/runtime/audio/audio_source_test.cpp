// AudioSource on the headless device: what reaches the device for the main voice and for
// one-shots, muting, stopping, when a voice ends, playOnAwake, and silence when switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <future>

#include "platform/null/null_audio_device.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/runtime_test_helpers.h"
#include "content/sounds/synth_presets.h"

namespace rt {
namespace {

namespace sounds = content::sounds;

using coretest::frame60;
using coretest::LogCounter;

// dynamic_cast on a reference throws std::bad_cast if the app runs on another kind of device, so a
// wrong setup fails at once.
NullAudioDevice& nullAudio(App& app) { return dynamic_cast<NullAudioDevice&>(app.audio()); }

// A source that does not play by itself, so each test starts from silence.
AudioSource& quietSource(App& app, AudioClipPtr clip = {}) {
    AudioSource& s = app.scene().createObject("Speaker").addComponent<AudioSource>();
    // Set after addComponent, yet in time: a source added without a clip waits for its first frame
    // before playing on awake.
    s.playOnAwake = false;
    s.clip = std::move(clip);
    return s;
}

// Frames stepped until the voice stops, at most `limit`.
int framesUntilSilent(App& app, VoiceId voice, int limit = 1000) {
    int frames = 0;
    // The limit ends the wait for a voice that loops or never stops; the caller then gets `limit`
    // back.
    while (app.audio().isPlaying(voice) && frames < limit) {
        app.step(frame60);
        ++frames;
    }
    return frames;
}

TEST(AudioSourceTest, PlayHandsClipVolumePitchAndLoopToTheDevice) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::rack());
    s.volume = 0.4f;
    s.pitch = 1.5f;
    s.loop = true;
    s.play();

    const PlayRecord* last = nullAudio(app).lastPlay();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->clipName, "rack");
    EXPECT_FLOAT_EQ(last->volume, 0.4f);
    EXPECT_FLOAT_EQ(last->pitch, 1.5f);
    EXPECT_TRUE(last->loop);
    // The record and the source must name the same voice, or the checks made through mainVoice
    // would look at another sound.
    EXPECT_EQ(last->voice, s.mainVoice());
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSourceTest, PlayAgainRestartsTheMainVoiceInsteadOfLayering) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::whoosh());
    s.play();
    // Saved before the second play, which gives the source a new main voice.
    const VoiceId first = s.mainVoice();
    s.play();

    EXPECT_FALSE(app.audio().isPlaying(first));
    EXPECT_TRUE(s.isPlaying());
    // One voice sounds though the device has recorded two plays, so the restart stopped the first
    // instead of adding to it.
    EXPECT_EQ(app.audio().playingCount(), 1);
    EXPECT_EQ(nullAudio(app).countPlays("whoosh"), 2u);
}

TEST(AudioSourceTest, PlayWithoutAClipOnlyStopsTheMainVoice) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::rack());
    // A looping voice would not end by itself, so its silence must come from the second play.
    s.loop = true;
    s.play();
    s.clip = nullptr;
    s.play();

    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(app.audio().playingCount(), 0);
}

TEST(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainVoice) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::explosion());
    s.loop = true;
    s.play();
    const AudioClipPtr shot = sounds::gunshot();
    s.playOneShot(shot);
    s.playOneShot(shot);
    s.playOneShot(shot);

    EXPECT_EQ(nullAudio(app).countPlays("gunshot"), 3u);
    EXPECT_EQ(app.audio().playingCount(), 4);
    EXPECT_TRUE(s.isPlaying());
    for (const PlayRecord& r : nullAudio(app).plays())
        if (r.clipName == "gunshot") {
            // One-shots ignore the source's loop flag, which is on here; a looping shot would not
            // end by itself.
            EXPECT_FALSE(r.loop);
        }
}

TEST(AudioSourceTest, OneShotsKeepTheVolumeAndPitchOfTheirMoment) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app);
    s.volume = 0.8f;
    s.pitch = 1.25f;
    s.playOneShot(sounds::click(), 0.5f);
    const VoiceId shot = nullAudio(app).lastPlay()->voice;
    // The scale multiplies the source's volume when the shot starts: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(nullAudio(app).lastPlay()->volume, 0.4f);
    EXPECT_FLOAT_EQ(nullAudio(app).lastPlay()->pitch, 1.25f);

    s.setVolume(0.2f);
    s.setPitch(2.0f);
    // The shot keeps what it started with, though the setters have changed the source.
    EXPECT_FLOAT_EQ(nullAudio(app).voiceVolume(shot), 0.4f);
    EXPECT_FLOAT_EQ(nullAudio(app).voicePitch(shot), 1.25f);

    s.playOneShot(sounds::click());
    EXPECT_FLOAT_EQ(nullAudio(app).lastPlay()->volume, 0.2f);
    EXPECT_FLOAT_EQ(nullAudio(app).lastPlay()->pitch, 2.0f);
}

TEST(AudioSourceTest, SettersChangeTheSoundingMainVoiceAtOnce) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::explosion());
    s.play();
    s.setVolume(0.3f);
    s.setPitch(0.5f);
    EXPECT_FLOAT_EQ(nullAudio(app).voiceVolume(s.mainVoice()), 0.3f);
    EXPECT_FLOAT_EQ(nullAudio(app).voicePitch(s.mainVoice()), 0.5f);

    // Made to loop while playing, it outlasts its clip.
    s.setLoop(true);
    // Half pitch doubles the playing time. The loop below steps through that and 30 frames more,
    // so a voice that did not loop would have ended.
    const double clipSeconds = s.clip->duration() / 0.5;
    for (int i = 0; i < static_cast<int>(clipSeconds * 60) + 30; ++i) app.step(frame60);
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSourceTest, VolumeIsKeptInRangeAndNonsenseIsIgnored) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app);
    s.setVolume(3.0f);
    // Finite values are clamped to 0 to 1; the NaN and infinity below are refused, leaving the old
    // value and logging one warning per call.
    EXPECT_FLOAT_EQ(s.volume, 1.0f);
    s.setVolume(-1.0f);
    EXPECT_FLOAT_EQ(s.volume, 0.0f);
    s.setVolume(0.6f);
    LogCounter logs;
    s.setVolume(NAN);
    s.setPitch(INFINITY);
    EXPECT_FLOAT_EQ(s.volume, 0.6f);
    EXPECT_FLOAT_EQ(s.pitch, 1.0f);
    EXPECT_EQ(logs.warnings, 2);
}

TEST(AudioSourceTest, MuteSilencesTheMainVoiceAndTheOneShotsWithoutStoppingThem) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::explosion());
    s.volume = 0.5f;
    s.loop = true;
    s.play();
    // This shot starts at 0.5 * 0.5 = 0.25, the volume it must return to after the mute.
    s.playOneShot(sounds::magicSpell(), 0.5f);
    const VoiceId shot = nullAudio(app).lastPlay()->voice;

    s.setMute(true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(app.audio().isPlaying(shot));
    EXPECT_FLOAT_EQ(nullAudio(app).voiceVolume(s.mainVoice()), 0.0f);
    EXPECT_FLOAT_EQ(nullAudio(app).voiceVolume(shot), 0.0f);

    // Played while muted, a one-shot is silent too.
    s.playOneShot(sounds::click());
    EXPECT_FLOAT_EQ(nullAudio(app).lastPlay()->volume, 0.0f);

    s.setMute(false);
    // Unmuting brings each voice back to its own level, so the shot's scale has to be remembered
    // apart from the source's volume.
    EXPECT_FLOAT_EQ(nullAudio(app).voiceVolume(s.mainVoice()), 0.5f);
    EXPECT_FLOAT_EQ(nullAudio(app).voiceVolume(shot), 0.25f);
}

TEST(AudioSourceTest, MutedSourceStartsItsMainVoiceSilent) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::coin());
    // Written to the field, not through setMute, so play itself must take the flag into account.
    s.mute = true;
    s.play();
    EXPECT_FLOAT_EQ(nullAudio(app).lastPlay()->volume, 0.0f);
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSourceTest, StopEndsTheMainVoiceAndLetsOneShotsPlayOut) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::explosion());
    s.loop = true;
    s.play();
    // Both voices play the same clip, so stop has to go by voice and not by clip.
    s.playOneShot(sounds::explosion());
    const VoiceId shot = nullAudio(app).lastPlay()->voice;

    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(app.audio().isPlaying(shot));
    s.stop();  // a second stop is harmless
    EXPECT_TRUE(app.audio().isPlaying(shot));
}

// The main voice of a one-shot clip ends after its duration divided by its pitch of app time.
struct LengthCase {
    const char* name;
    float pitch;
};

class AudioSourceLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(AudioSourceLength, IsPlayingEndsAfterDurationOverPitch) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::jingle());
    s.pitch = GetParam().pitch;
    s.play();
    // Duration over pitch gives seconds, and 60 frames make one: a 2-second clip would last 60
    // frames at pitch 2 and 240 at pitch 0.5.
    const double expected = s.clip->duration() / GetParam().pitch * 60.0;  // frames
    const int frames = framesUntilSilent(app, s.mainVoice());
    EXPECT_FALSE(s.isPlaying());
    // The end is noticed at a frame step, so the count may miss the exact length by a fraction of
    // a frame.
    EXPECT_NEAR(frames, expected, 1.5);
}

// The case name becomes part of the test name, where GoogleTest does not accept spaces.
INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourceLength,
                         ::testing::Values(LengthCase{"normal", 1.0f}, LengthCase{"octaveUp", 2.0f},
                                           LengthCase{"slow", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioSourceTest, SoundKeepsRealTimeWhenTheGameIsFrozen) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::click());
    // Time scale 0 stops game time, but voices advance with the real frame time, so the clip still
    // takes its full length.
    app.clock().setTimeScale(0);
    s.play();
    const int frames = framesUntilSilent(app, s.mainVoice());
    EXPECT_NEAR(frames, s.clip->duration() * 60.0, 1.5);
}

TEST(AudioSourceTest, PlayOnAwakeStartsAsSoonAsTheSourceWakesWithItsClip) {
    App app{rt::headlessOptions()};
    GameObject* speaker = nullptr;
    {
        // The scope holds back waking until it closes, so the clip can be assigned first. That is
        // why nothing plays inside it and one play is recorded right after it, with no frame
        // stepped.
        Scene::BuildScope build(app.scene());
        speaker = &app.scene().createObject("Speaker");
        AudioSource& s = speaker->addComponent<AudioSource>();
        s.clip = sounds::bubble();
        EXPECT_EQ(nullAudio(app).countPlays("bubble"), 0u);
    }
    EXPECT_EQ(nullAudio(app).countPlays("bubble"), 1u);
    EXPECT_TRUE(speaker->getComponent<AudioSource>()->isPlaying());
}

TEST(AudioSourceTest, PlayOnAwakeWaitsForAClipAssignedAfterAdding) {
    App app{rt::headlessOptions()};
    AudioSource& s = app.scene().createObject("Speaker").addComponent<AudioSource>();
    // Outside a build scope the source wakes with no clip. Playing on awake is then put off to the
    // next frame, which finds the clip set here.
    s.clip = sounds::pickup();
    EXPECT_FALSE(s.isPlaying());
    app.step(frame60);
    EXPECT_TRUE(s.isPlaying());
    app.step(frame60);
    EXPECT_EQ(nullAudio(app).countPlays("pickup"), 1u);
}

TEST(AudioSourceTest, AnExplicitCallBeforeTheFirstFrameReplacesPlayOnAwake) {
    App app{rt::headlessOptions()};
    AudioSource& played = app.scene().createObject("A").addComponent<AudioSource>();
    played.clip = sounds::coin();
    // An explicit play uses up the pending start, or the first frame would play the clip a second
    // time.
    played.play();
    AudioSource& stopped = app.scene().createObject("B").addComponent<AudioSource>();
    stopped.clip = sounds::lose();
    // stop cancels the pending start though nothing sounds yet.
    stopped.stop();
    app.step(frame60);

    EXPECT_EQ(nullAudio(app).countPlays("coin"), 1u);
    EXPECT_EQ(nullAudio(app).countPlays("lose"), 0u);
}

TEST(AudioSourceTest, WithoutPlayOnAwakeNothingPlaysByItself) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::coin());
    app.step(frame60);
    app.step(frame60);
    EXPECT_FALSE(s.isPlaying());
    // Looks at the whole record, since a sound that started and ended within the two frames would
    // slip past isPlaying.
    EXPECT_TRUE(nullAudio(app).plays().empty());
}

// However the source is switched off, every voice it started goes quiet.
struct SwitchOffCase {
    const char* name;
    void (*switchOff)(App& app, AudioSource& s);
};

class AudioSourceSwitchOff : public ::testing::TestWithParam<SwitchOffCase> {};

TEST_P(AudioSourceSwitchOff, StopsTheMainVoiceAndTheOneShots) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::explosion());
    s.loop = true;
    s.play();
    s.playOneShot(sounds::explosion());
    s.playOneShot(sounds::magicSpell());
    // The main voice and two one-shots; without this check a source that had played nothing would
    // pass.
    ASSERT_EQ(app.audio().playingCount(), 3);

    GetParam().switchOff(app, s);
    EXPECT_EQ(app.audio().playingCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AudioSourceSwitchOff,
    ::testing::Values(SwitchOffCase{"componentDisabled", [](App&, AudioSource& s) { s.setEnabled(false); }},
                      SwitchOffCase{"objectDeactivated",
                                    [](App&, AudioSource& s) { s.gameObject().setActive(false); }},
                      SwitchOffCase{"objectDestroyed",
                                    [](App& app, AudioSource& s) {
                                        app.scene().destroy(s.gameObject());
                                        // The step gives the destruction a frame to take effect. s
                                        // is not used after it; the test reads the device instead.
                                        app.step(frame60);
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioSourceTest, ReenabledWithPlayOnAwakePlaysAgain) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::jingle());
    // Turned on after creation and before any frame; switching the object off and on is what makes
    // it play, without a step.
    s.playOnAwake = true;
    s.gameObject().setActive(false);
    s.gameObject().setActive(true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(nullAudio(app).countPlays("jingle"), 1u);
}

TEST(AudioSourceTest, AnInactiveSourceRefusesToPlay) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app, sounds::coin());
    s.setEnabled(false);
    LogCounter logs;
    s.play();
    s.playOneShot(sounds::click());
    EXPECT_TRUE(nullAudio(app).plays().empty());
    EXPECT_EQ(logs.warnings, 2);
}

TEST(AudioSourceTest, OneShotWithoutAClipWarnsAndPlaysNothing) {
    App app{rt::headlessOptions()};
    AudioSource& s = quietSource(app);
    LogCounter logs;
    s.playOneShot(nullptr);
    EXPECT_TRUE(nullAudio(app).plays().empty());
    EXPECT_EQ(logs.warnings, 1);
}

// A clip still being made: what was asked of the source meanwhile happens when it comes.
struct ComingCase {
    const char* name;
    bool playOnAwake;
    bool playAsked;
    bool stopAsked;
    // What isPlaying must give once the clip has come, not an instruction to the source.
    bool plays;
};

TEST(AudioSourceTest, AClipOnItsWayStartsWhenItComesIfPlayingWasAskedFor) {
    const ComingCase cases[] = {
        {"play asked meanwhile", false, true, false, true},
        {"play on awake", true, false, false, true},
        {"play taken back by stop", false, true, true, false},
        {"nothing asked", false, false, false, false},
    };
    for (const ComingCase& c : cases) {
        SCOPED_TRACE(c.name);
        App app{rt::headlessOptions()};
        std::promise<AudioClipPtr> made;
        AudioSource& s = app.scene().createObject("Speaker").addComponent<AudioSource>();
        s.playOnAwake = c.playOnAwake;
        // Looping keeps the voice alive for the later checks, however short the clip.
        s.loop = true;
        s.setClip(made.get_future().share());
        if (c.playAsked) s.play();
        if (c.stopAsked) s.stop();
        // The future is not ready during this frame, and the source must neither play nor wait for
        // it. A blocking get would hang here, as the promise is fulfilled further down on this
        // same thread.
        app.step(frame60);
        EXPECT_FALSE(s.isPlaying());
        made.set_value(sounds::pickup());
        app.step(frame60);
        EXPECT_EQ(s.isPlaying(), c.plays);
        // The clip is taken over even when nothing asked for it to play.
        ASSERT_NE(s.clip, nullptr);
        EXPECT_EQ(s.clip->name, "pickup");
        app.step(frame60);
        // After one more frame the count is still 1, so the request is used up by the first start.
        EXPECT_EQ(nullAudio(app).countPlays("pickup"), c.plays ? 1u : 0u);
    }
}

TEST(AudioSourceTest, AClipAlreadyMadeIsTakenAtOnceAndOneThatNeverCameWarns) {
    App app{rt::headlessOptions()};
    std::promise<AudioClipPtr> ready;
    // Fulfilled before setClip, so the clip can be read straight away with no frame in between.
    ready.set_value(sounds::coin());
    AudioSource& s = quietSource(app);
    s.setClip(ready.get_future().share());
    ASSERT_NE(s.clip, nullptr);
    s.play();
    EXPECT_TRUE(s.isPlaying());

    LogCounter logs;
    std::promise<AudioClipPtr> lost;
    AudioSource& other = quietSource(app);
    other.setClip(lost.get_future().share());
    other.play();
    // A null clip ends the wait: the earlier play request comes to nothing, and a single warning
    // is logged.
    lost.set_value(nullptr);
    app.step(frame60);
    EXPECT_FALSE(other.isPlaying());
    EXPECT_EQ(logs.warnings, 1);
}

}  // namespace
}  // namespace rt
