// The effects panel on the real main scene's stage: the colour ramps, the three switchable
// effects, their locks and the unlock by rewarded video through the carousel.
#include "shell/color_correction_ramp.h"

#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "host/recording_host.h"
#include "kit/scene_fixture.h"
#include "runtime/core/app.h"
#include "runtime/render/render_device.h"
#include "shell/image_effect_switch.h"
#include "shell/menu_holder_s.h"
#include "shell/the_game.h"

namespace {

using shell::_TheGame;
using shell::ColorCorrectionRamp;

// "mainScene" with a weapon on the stage and the effects panel open.
struct StageFixture : kit_test::SceneFixture {
    // Plays through from the splash to the open effects panel, so each test starts with the panel
    // ready for taps. The steps use EXPECT because ASSERT cannot return from a constructor; after
    // a failed step the rest still run, so the first failure reported is the one to look at.
    explicit StageFixture(std::function<void(rt::PrefsStore&)> stored = {})
        : SceneFixture({.stored = [stored](rt::PrefsStore& prefs) {
              // These defaults go in before the case's own function runs, so a case can overwrite
              // them.
              prefs.setInt("upaliMGames", 0);
              prefs.setInt("animIsOn", 0);
              if (stored) stored(prefs);
          }}) {
        startContent("mainScene", 0);
        harness.advance(1.2);
        EXPECT_TRUE(harness.tapObject("Splash"));
        // The splash leaves one second after its tap, so the carousel is up before SelectWeapon is
        // tapped.
        harness.advance(1.5);
        EXPECT_TRUE(harness.tapObject("SelectWeapon"));
        harness.advance(2.2);
        // Level 0 is the splash, 1 the carousel and 2 the stage.
        EXPECT_EQ(_TheGame::statics(app).MenuInt, 2);
        EXPECT_TRUE(harness.tapObject("EffectsButton"));
        harness.advance(0.6);
    }
    // Dereferenced without a check, so it may be called only while the scene that holds the panel
    // is open.
    ColorCorrectionRamp& ramp() { return *ColorCorrectionRamp::Instance(app); }
    _TheGame& game() { return *_TheGame::Instance(); }
    const rt::ImageEffectChain& device() { return app.graphics().effects(); }
    bool checked(int effect) { return shown(("Check" + std::to_string(effect)).c_str()); }
    bool locked(int effect) { return shown(("Lock" + std::to_string(effect)).c_str()); }
    // Lists the visible check marks in rising order. 0 to 7 are the ramps and 8 to 10 the
    // switchable effects, so {0, 10} means ramp 0 together with effect 10.
    std::vector<int> checks() {
        std::vector<int> on;
        for (int i = 0; i <= 10; ++i)
            if (checked(i)) on.push_back(i);
        return on;
    }
    // The switchable effects the device runs, as 8, 9, 10.
    std::vector<int> switchedOn() {
        // Read from the device and not from the stored keys or the check marks, because the three
        // can differ.
        std::vector<int> on;
        if (device().motionBlur.enabled) on.push_back(8);
        if (device().noiseAndScratches.enabled) on.push_back(9);
        if (device().vignette.enabled) on.push_back(10);
        return on;
    }
    // Taps the entry and runs a few frames, so the results can be read straight after the call.
    void choose(int effect) {
        EXPECT_TRUE(harness.tapObject("Effect" + std::to_string(effect))) << effect;
        harness.advance(0.1);
    }
    // The ad manager's flags as the host's answers set them (the scene starts without the
    // loading scene's ad manager).
    void videoReady() { ads::AdManager::statics(app).imaRewardVideo = true; }
    // Only sets the flag; the unlock, if there is one, comes in the frames a test runs afterwards.
    void videoEnded(bool watched) { ads::AdManager::statics(app).didFinishWatchingVideo = watched; }
    // A key that was never written also reads as 0, so a 0 here does not prove that something was
    // stored.
    int stored(const char* key) { return app.prefs().getInt(key, 0); }
};

// Indexed by effect number minus 8, so effect 10 uses the third key. The odd spellings are part of
// the stored keys, and a corrected one would read a different setting.
constexpr const char* switchKeys[] = {"MotionBlurScr", "NoiseAScratches", "VignneteAndChrAberration"};

TEST(EffectsPanel, AFreshInstallShowsTheThreeLocksAndAppliesRampZero) {
    StageFixture f;
    // Entries 0 to 7 are free from the start; 8, 9 and 10 are locked.
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(f.locked(i), i >= 8) << "effect " << i;
    EXPECT_EQ(f.checks(), std::vector<int>{0});
    EXPECT_TRUE(f.device().colorRamp.enabled);
    EXPECT_EQ(f.device().colorRamp.rampTex, f.ramp().textureRamps[0].texture);
    EXPECT_TRUE(f.device().colorRamp.byChannel) << "ramp 0 leaves the picture as drawn";
    EXPECT_TRUE(f.switchedOn().empty());
}

TEST(EffectsPanel, EachRampMovesTheCheckAloneIsStoredAndDrawsItsOwnRamp) {
    StageFixture f;
    // Counts down because a fresh start already has ramp 0. Beginning at 7 makes each tap a real
    // change, the last one back to 0 included.
    for (int n = 7; n >= 0; --n) {
        f.choose(n);
        EXPECT_EQ(f.checks(), std::vector<int>{n});
        EXPECT_EQ(f.stored("rampNo"), n);
        EXPECT_EQ(f.device().colorRamp.rampTex, f.ramp().textureRamps[size_t(n)].texture) << n;
        EXPECT_EQ(f.heard("callFlurry", "Filter*** broj " + std::to_string(n)), 1) << "the panel is open";
    }
    // If two ramps shared a texture, the comparison in the loop above could pass with the wrong
    // ramp on the device.
    for (size_t a = 0; a < f.ramp().textureRamps.size(); ++a)
        for (size_t b = a + 1; b < f.ramp().textureRamps.size(); ++b)
            EXPECT_NE(f.ramp().textureRamps[a].texture, f.ramp().textureRamps[b].texture);
}

TEST(EffectsPanel, ALockedEffectWithoutAVideoSaysSoAndTurnsEverySwitchableEffectOff) {
    for (int effect : {8, 9, 10}) {
        SCOPED_TRACE(effect);
        // Another effect was unlocked and on, and a ramp chosen.
        const int other = effect == 8 ? 9 : 8;
        // For effect 8 the other one is 9, stored under switchKeys[1]; for 9 and 10 it is 8,
        // stored under switchKeys[0].
        StageFixture f([other](rt::PrefsStore& prefs) {
            prefs.setInt("UnlockedEff" + std::to_string(other), 1);
            prefs.setInt(switchKeys[other - 8], 1);
            prefs.setInt("rampNo", 3);
        });
        // Both starting states are asserted, since otherwise the checks for "off" and "back to 0"
        // below could pass without anything having changed.
        ASSERT_EQ(f.switchedOn(), std::vector<int>{other});
        ASSERT_EQ(f.checks(), std::vector<int>{3});
        // No video has been reported ready here, and that is what leads to NoVideoPanel and not to
        // the offer to watch.
        f.choose(effect);
        EXPECT_TRUE(f.shown("NoVideoPanel"));
        EXPECT_FALSE(f.shown("WatchVideoFilterPanel"));
        EXPECT_TRUE(f.switchedOn().empty());
        for (const char* key : switchKeys) EXPECT_EQ(f.stored(key), 0) << key;
        EXPECT_EQ(f.checks(), std::vector<int>{0}) << "the ramp goes back to 0";
        EXPECT_EQ(f.stored("rampNo"), 0);
        EXPECT_TRUE(f.locked(effect));
        f.harness.back();
        EXPECT_FALSE(f.shown("NoVideoPanel")) << "the back key closes it";
        // The back key is used up by the panel, so the weapon stays on stage.
        EXPECT_EQ(_TheGame::statics(f.app).MenuInt, 2);
    }
}

TEST(EffectsPanel, ChoosingARampLeavesASwitchableEffectOnAndAnotherSwitchableOneReplacesIt) {
    StageFixture f([](rt::PrefsStore& prefs) {
        for (int i = 8; i <= 10; ++i) prefs.setInt("UnlockedEff" + std::to_string(i), 1);
    });
    for (int i = 8; i <= 10; ++i) EXPECT_FALSE(f.locked(i));
    f.choose(10);
    EXPECT_EQ(f.switchedOn(), std::vector<int>{10});
    EXPECT_EQ(f.checks(), (std::vector<int>{0, 10})) << "ramp 0 and the chosen effect";
    EXPECT_EQ(f.stored("VignneteAndChrAberration"), 1);
    f.choose(5);
    EXPECT_EQ(f.switchedOn(), std::vector<int>{10});
    // The mark of effect 10 goes although the effect still runs, so the check marks alone do not
    // tell what the device draws.
    EXPECT_EQ(f.checks(), std::vector<int>{5});
    EXPECT_EQ(f.stored("VignneteAndChrAberration"), 1);
    f.choose(8);
    EXPECT_EQ(f.switchedOn(), std::vector<int>{8}) << "at most one switchable effect is on";
    EXPECT_EQ(f.stored("VignneteAndChrAberration"), 0);
    EXPECT_EQ(f.stored("MotionBlurScr"), 1);
    // Ramp 5 was chosen just before, so the 0 shows that choosing a switchable effect also moves
    // the ramp's mark back to 0.
    EXPECT_EQ(f.checks(), (std::vector<int>{0, 8}));

    // Back to the carousel and on stage again: the choice comes back with the stage.
    ASSERT_TRUE(f.harness.tapObject("BackButton"));
    f.harness.advance(1.5);
    // Leaving the stage stops the ramp and the effects on the device, but the choice is kept and
    // applied again on the return below.
    EXPECT_FALSE(f.device().colorRamp.enabled);
    EXPECT_TRUE(f.switchedOn().empty());
    ASSERT_TRUE(f.harness.tapObject("SelectWeapon"));
    f.harness.advance(2.2);
    EXPECT_EQ(f.switchedOn(), std::vector<int>{8});
    EXPECT_TRUE(f.device().colorRamp.enabled);
    ASSERT_NE(f.app.scene().find("Effect8"), nullptr) << "the way back swept no panel entry";
}

TEST(EffectsPanel, AnUnlockHidesTheLockButLeavesTheEffectOffUntilChosen) {
    StageFixture f;
    f.videoReady();
    f.choose(9);
    EXPECT_TRUE(f.shown("WatchVideoFilterPanel"));
    EXPECT_FALSE(f.shown("NoVideoPanel"));
    // Raised again so that Watch finds a video ready even if choosing the effect used up the flag.
    f.videoReady();
    ASSERT_TRUE(f.harness.tapObject("Watch"));
    EXPECT_EQ(f.heard("ShowRewardVide0"), 1);
    f.videoEnded(true);
    // The result flag is only noticed while frames run, so the stored unlock can be read only
    // after this wait.
    f.harness.advance(2.5);
    EXPECT_EQ(f.stored("UnlockedEff9"), 1);
    EXPECT_FALSE(f.locked(9));
    EXPECT_TRUE(f.locked(8));
    EXPECT_TRUE(f.locked(10));
    EXPECT_FALSE(f.shown("WatchVideoFilterPanel"));
    EXPECT_EQ(f.heard("callFlurry_single", "Effect_Unlocked: NoiseAndScratches"), 1);
    EXPECT_TRUE(f.switchedOn().empty());
    EXPECT_EQ(f.stored("NoiseAScratches"), 0);
    // The same tap that offered a video before now switches the effect on.
    f.choose(9);
    EXPECT_EQ(f.switchedOn(), std::vector<int>{9});
}

TEST(EffectsPanel, AVideoCutShortUnlocksNothing) {
    StageFixture f;
    f.videoReady();
    f.choose(8);
    f.videoReady();
    ASSERT_TRUE(f.harness.tapObject("Watch"));
    // The steps match the unlock test up to here; only this answer differs.
    f.videoEnded(false);
    f.harness.advance(2.5);
    EXPECT_EQ(f.stored("UnlockedEff8"), 0);
    EXPECT_TRUE(f.locked(8));
}

TEST(EffectsPanel, AStoredRampOutOfRangeFallsBackToRampZero) {
    // Valid ramps are 0 to 7, so -1 and 8 are the nearest values outside on either side. 8 is also
    // the number of a switchable effect, which must not be taken for a ramp.
    for (int bad : {-1, 8, 42}) {
        StageFixture f([bad](rt::PrefsStore& prefs) { prefs.setInt("rampNo", bad); });
        EXPECT_EQ(f.checks(), std::vector<int>{0}) << bad;
        EXPECT_EQ(f.device().colorRamp.rampTex, f.ramp().textureRamps[0].texture) << bad;
    }
}

}  // namespace
