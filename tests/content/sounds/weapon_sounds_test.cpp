/*
 * Measures the generated weapon sounds from their samples: length, level, offset from zero,
 * loudness over time and pitch, with no reference recordings. Take 0 of each recipe is made once,
 * on first use, and shared by the tests through a map keyed by recipe name, so a test must only
 * read it. One test also makes fresh takes and compares them with the shared ones, to show that
 * the take number alone settles the sound. The tests can run in any order, since whichever asks
 * first fills the map.
 */
#include "content/sounds/weapon_sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "runtime/audio/audio_test_helpers.h"

namespace content::sounds {
namespace {

using rt::AudioClipPtr;
using rt::test::dominantHz;
using rt::test::rms;
using rt::test::spectralCentroid;

// The lambda runs on the first call only, and the map then lives until the program ends, so
// references into its clips stay good between tests. Two recipes with the same name would leave
// only the later clip.
std::map<std::string, AudioClipPtr, std::less<>>& takes() {
    static std::map<std::string, AudioClipPtr, std::less<>> clips = [] {
        std::map<std::string, AudioClipPtr, std::less<>> made;
        for (const WeaponSoundRecipe& r : weaponSoundRecipes()) made[std::string(r.name)] = r.make(0);
        return made;
    }();
    return clips;
}

// at() throws for an unknown name, so a misspelt sound fails its test instead of adding an empty
// entry as operator[] would.
const std::vector<float>& samples(const char* name) { return takes().at(name)->samples; }

// Separate loud moments: 5 ms windows above `fraction` of the loudest, `gap` seconds apart.
int loudMoments(const std::vector<float>& s, double fraction, double gap) {
    constexpr double window = 0.005;
    const double length = static_cast<double>(s.size()) / rt::audio::kSampleRate;
    double loudest = 0;
    for (double t = 0; t + window <= length; t += window) loudest = std::max(loudest, rms(s, t, t + window));
    int moments = 0;
    double last = -1;
    // This needs a second pass because the threshold depends on the loudest window of the whole
    // clip. A silent clip counts as one moment, since 0 is not below 0.
    for (double t = 0; t + window <= length; t += window) {
        if (rms(s, t, t + window) < loudest * fraction) continue;
        if (last < 0 || t - last > gap) ++moments;
        // Moves on at each loud window, counted or not, so a long sound stays one moment. With a
        // gap of 0.03, loud windows at 0, 5 and 40 ms give two: 5 follows 0 too closely, but 40 is
        // 35 ms after 5.
        last = t;
    }
    return moments;
}

TEST(WeaponSounds, EveryRecipeIsACleanClipOfASaneLength) {
    struct Row {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Row rows[] = {
        {"pistolShot", 0.25, 0.8},     {"heavyPistolShot", 0.3, 0.9},  {"revolverShot", 0.4, 1.2},
        {"shotgunShot", 0.6, 1.6},     {"machinePistolShot", 0.15, 0.6}, {"sniperShot", 0.6, 2.5},
        {"plasticShot", 0.2, 0.7},     {"wandShot", 0.3, 1.2},          {"bubbleShot", 0.25, 0.8},
        {"triggerPull", 0.03, 0.15},   {"slideGrab", 0.01, 0.1},        {"slideBack", 0.12, 0.4},
        {"slideForward", 0.1, 0.4},    {"slideReturn", 0.03, 0.15},     {"pumpBack", 0.12, 0.4},
        {"pumpForward", 0.1, 0.4},     {"boltOpen", 0.2, 0.5},          {"boltClose", 0.2, 0.5},
        {"safetyClick", 0.02, 0.12},   {"hammerCock", 0.08, 0.3},       {"cylinderOpen", 0.2, 0.6},
        {"cylinderClose", 0.3, 0.7},   {"loaderIn", 0.2, 0.6},          {"stockSwing", 0.25, 0.6},
        {"spellCharge", 0.8, 1.6},     {"spellReady", 0.4, 1.4},        {"bottleFill", 0.4, 1.0},
        {"bottleCap", 0.15, 0.4},      {"toggleClick", 0.02, 0.12},
    };
    // With equal counts and at() finding each row below, no recipe can go unmeasured.
    ASSERT_EQ(weaponSoundRecipes().size(), std::size(rows)) << "a new recipe needs a row here";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const AudioClipPtr& clip = takes().at(row.name);
        EXPECT_EQ(clip->name, row.name);
        EXPECT_GE(clip->duration(), row.minSeconds);
        EXPECT_LE(clip->duration(), row.maxSeconds);
        float peak = 0;
        double sum = 0;
        for (float v : clip->samples) {
            // Must come before the peak: std::max(peak, NaN) keeps the old peak, so a NaN would
            // slip through that check.
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::abs(v));
            sum += v;
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.5f);
        EXPECT_LT(std::abs(sum / static_cast<double>(clip->samples.size())), 0.02) << "DC offset";
        EXPECT_LT(std::abs(clip->samples.back()), 0.01f) << "ends on silence";
    }
}

TEST(WeaponSounds, TakesAreRepeatableAndEachOneDiffers) {
    for (const WeaponSoundRecipe& r : weaponSoundRecipes()) {
        SCOPED_TRACE(std::string(r.name));
        EXPECT_EQ(r.make(0)->samples, takes().at(std::string(r.name))->samples);
        const AudioClipPtr second = r.make(1), third = r.make(2);
        EXPECT_NE(second->samples, takes().at(std::string(r.name))->samples);
        EXPECT_NE(second->samples, third->samples);
        EXPECT_EQ(second->name, r.name);
    }
}

TEST(WeaponSounds, ShotsHitAtOnceAndTheBigOnesSoundBigger) {
    for (const char* shot : {"pistolShot", "heavyPistolShot", "revolverShot", "shotgunShot", "machinePistolShot",
                             "sniperShot"}) {
        SCOPED_TRACE(shot);
        const auto& s = samples(shot);
        const double length = takes().at(shot)->duration();
        double loudest = 0, when = 0;
        for (double t = 0; t + 0.005 <= length; t += 0.005)
            if (const double r = rms(s, t, t + 0.005); r > loudest) loudest = r, when = t;
        EXPECT_LT(when, 0.08) << "the bang comes first";
        EXPECT_GT(loudest, 6 * rms(s, length * 0.9, length)) << "and fades away";
    }
    // The shotgun is darker than the pistol and rolls on longer than the machine pistol's snap.
    EXPECT_LT(spectralCentroid(samples("shotgunShot"), 0.02, 0.1), spectralCentroid(samples("pistolShot"), 0.02, 0.1));
    // The length ranges above overlap at 0.6 s, so they alone do not prove this.
    EXPECT_GT(takes().at("shotgunShot")->duration(), takes().at("machinePistolShot")->duration() * 2);
}

TEST(WeaponSounds, MechanismsSoundLikeWhatTheyDo) {
    EXPECT_GE(loudMoments(samples("cylinderClose"), 0.12, 0.01), 6) << "the ratchet clicks round";
    EXPECT_GE(loudMoments(samples("loaderIn"), 0.3, 0.01), 4) << "rounds drop in one by one";
    EXPECT_EQ(loudMoments(samples("hammerCock"), 0.5, 0.03), 2) << "two clicks";
    // Each glug of the bottle rises as it fills.
    EXPECT_GT(dominantHz(samples("bottleFill"), 0.41, 0.05), dominantHz(samples("bottleFill"), 0.01, 0.05));
}

}  // namespace
}  // namespace content::sounds
