#include "content/sounds/synth_presets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/audio/audio_test_helpers.h"
#include "runtime/core/asset_cache.h"

namespace content::sounds {
namespace {

namespace test = rt::test;
namespace audio = rt::audio;
using namespace rt;
using test::dominantHz;
using test::rms;
using test::spectralCentroid;

// Loudness in consecutive 10 ms windows.
std::vector<double> loudness(const std::vector<float>& s) {
    constexpr double kWindow = 0.01;
    std::vector<double> out;
    const double length = static_cast<double>(s.size()) / audio::kSampleRate;
    for (double t = 0.0; t + kWindow <= length; t += kWindow) out.push_back(rms(s, t, t + kWindow));
    return out;
}

// Start times (seconds) of separate loud events: windows above `fraction` of the loudest
// window, with anything closer than `gap` seconds counting as the same event.
std::vector<double> loudEvents(const std::vector<float>& s, double fraction, double gap) {
    const std::vector<double> l = loudness(s);
    double loudest = 0.0;
    for (double v : l) loudest = std::max(loudest, v);
    std::vector<double> starts;
    double lastLoud = -1.0;
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i] < loudest * fraction) continue;
        const double t = 0.01 * static_cast<double>(i);
        if (starts.empty() || t - lastLoud > gap) starts.push_back(t);
        lastLoud = t;
    }
    return starts;
}

std::map<std::string, AudioClipPtr>& referenceClips() {
    static std::map<std::string, AudioClipPtr> clips = [] {
        std::map<std::string, AudioClipPtr> made;
        for (const SoundPreset& p : soundPresets()) made[std::string(p.name)] = p.make(0);
        return made;
    }();
    return clips;
}

const std::vector<float>& samplesOf(const char* name) { return referenceClips().at(name)->samples; }

TEST(SynthPresetsTest, EveryPresetIsACleanClipOfASaneLength) {
    struct Case {
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    const Case cases[] = {
        {"gunshot", 0.3, 1.0},    {"click", 0.02, 0.15},     {"rack", 0.25, 0.6},
        {"magazineOut", 0.2, 0.5}, {"magazineIn", 0.2, 0.5}, {"laserShot", 0.15, 0.8},
        {"explosion", 1.0, 2.5},  {"bowString", 0.3, 0.9},   {"whoosh", 0.25, 0.8},
        {"jingle", 0.5, 1.5},     {"lose", 1.0, 2.5},        {"coin", 0.2, 0.6},
        {"pickup", 0.1, 0.5},     {"buttonTap", 0.02, 0.12}, {"bubble", 0.08, 0.4},
        {"magicSpell", 0.8, 2.0}, {"doorOpen", 1.2, 2.5},
    };
    ASSERT_EQ(soundPresets().size(), std::size(cases)) << "a new preset needs a row here";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AudioClipPtr& clip = referenceClips().at(c.name);
        EXPECT_EQ(clip->name, c.name);
        EXPECT_EQ(clip->sampleRate, audio::kSampleRate);
        EXPECT_GE(clip->duration(), c.minSeconds);
        EXPECT_LE(clip->duration(), c.maxSeconds);
        float peak = 0.0f;
        double sum = 0.0;
        for (float v : clip->samples) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::abs(v));
            sum += v;
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.5f);  // presets come normalised, not whisper-quiet
        EXPECT_LT(std::abs(sum / static_cast<double>(clip->samples.size())), 0.02) << "DC offset";
        // Ending on silence: no click when the voice stops.
        EXPECT_LT(std::abs(clip->samples.back()), 0.01f);
        EXPECT_LT(rms(clip->samples, clip->duration() - 0.003, clip->duration()), 0.05);
    }
}

TEST(SynthPresetsTest, VariationsAreRepeatableAndDistinct) {
    for (const SoundPreset& p : soundPresets()) {
        SCOPED_TRACE(std::string(p.name));
        const AudioClipPtr& reference = referenceClips().at(std::string(p.name));
        const AudioClipPtr again = p.make(0);
        const AudioClipPtr other = p.make(4);
        EXPECT_EQ(again->samples, reference->samples);
        EXPECT_NE(other->samples, reference->samples);
        EXPECT_EQ(other->name, p.name);
        EXPECT_NEAR(other->duration(), reference->duration(), 0.15);
    }
}

TEST(SynthPresetsTest, LookupByNameBuildsThatPresetOrNothing) {
    const AudioClipPtr byName = makeSoundPreset("click");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->samples, samplesOf("click"));
    EXPECT_EQ(makeSoundPreset("kazoo"), nullptr);
    EXPECT_EQ(makeSoundPreset(""), nullptr);
}

TEST(SynthPresetsTest, GunshotHitsHardAndRingsOutDarker) {
    const auto& s = samplesOf("gunshot");
    const double end = static_cast<double>(s.size()) / audio::kSampleRate;
    EXPECT_GT(rms(s, 0.0, 0.01), 10.0 * rms(s, end - 0.05, end));
    EXPECT_GT(rms(s, 0.0, 0.01), 2.0 * rms(s, 0.05, 0.1));
    // The crack is bright, the tail is a rumble.
    EXPECT_GT(spectralCentroid(s, 0.0, 0.005), 2.0 * spectralCentroid(s, 0.12, 0.1));
    // There is real low end behind the crack: the thump.
    EXPECT_LT(dominantHz(s, 0.0, 0.05, 30.0, 3000.0), 400.0);
}

TEST(SynthPresetsTest, ClickIsShortDryAndBright) {
    const auto& s = samplesOf("click");
    EXPECT_LT(s.size(), static_cast<size_t>(0.15 * audio::kSampleRate));
    EXPECT_GT(spectralCentroid(s, 0.0, 0.03), 1500.0);
    const double end = static_cast<double>(s.size()) / audio::kSampleRate;
    EXPECT_LT(rms(s, end - 0.02, end), 0.05 * rms(s, 0.0, 0.03));  // no tail to speak of
}

TEST(SynthPresetsTest, RackIsTwoClicksWithTheSlideBetween) {
    const auto& s = samplesOf("rack");
    const std::vector<double> events = loudEvents(s, 0.3, 0.04);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_GT(events[1] - events[0], 0.12);
    // The slide noise between them: quieter than the clicks, but clearly there.
    const double between = rms(s, events[0] + 0.05, events[1] - 0.03);
    EXPECT_GT(between, 0.05 * rms(s, events[1], events[1] + 0.01));
    EXPECT_GT(spectralCentroid(s, events[0] + 0.05, 0.08), 1000.0);  // metal, not a thud
}

TEST(SynthPresetsTest, MagazineSoundsEndAndStartOnTheirImpacts) {
    // In: slides, then the loud latch. Out: the catch clicks, it slides, a soft catch in the hand.
    const auto& in = samplesOf("magazineIn");
    const std::vector<double> inEvents = loudEvents(in, 0.5, 0.04);
    ASSERT_FALSE(inEvents.empty());
    EXPECT_GT(inEvents.front(), 0.08);
    const auto& out = samplesOf("magazineOut");
    const std::vector<double> outEvents = loudEvents(out, 0.3, 0.04);
    ASSERT_GE(outEvents.size(), 2u);
    EXPECT_LT(outEvents.front(), 0.02);
}

TEST(SynthPresetsTest, WhooshSwellsToTheMiddleAndFades) {
    const auto& s = samplesOf("whoosh");
    const std::vector<double> l = loudness(s);
    const auto loudest = static_cast<double>(std::max_element(l.begin(), l.end()) - l.begin());
    const auto n = static_cast<double>(l.size());
    EXPECT_GT(loudest, 0.3 * n);
    EXPECT_LT(loudest, 0.7 * n);
    const double peak = *std::max_element(l.begin(), l.end());
    EXPECT_LT(l.front(), 0.2 * peak);
    EXPECT_LT(l.back(), 0.2 * peak);
    // Brighter at the height of the swell than at the start.
    const double mid = 0.01 * loudest;
    EXPECT_GT(spectralCentroid(s, mid - 0.02, 0.04), spectralCentroid(s, 0.0, 0.04));
}

// The pitch of each 30 ms stretch, merged into notes (runs of the same pitch).
std::vector<double> noteSequence(const std::vector<float>& s, double loHz, double hiHz) {
    std::vector<double> notes;
    const double end = static_cast<double>(s.size()) / audio::kSampleRate;
    for (double t = 0.0; t + 0.03 <= end; t += 0.03) {
        if (rms(s, t, t + 0.03) < 0.05) continue;
        const double hz = dominantHz(s, t, 0.03, loHz, hiHz);
        // Within a semitone of the last note: the same note.
        if (notes.empty() || std::abs(std::log2(hz / notes.back())) > 1.0 / 24.0) notes.push_back(hz);
    }
    return notes;
}

TEST(SynthPresetsTest, JingleClimbsThroughDistinctNotes) {
    const std::vector<double> notes = noteSequence(samplesOf("jingle"), 300.0, 1500.0);
    ASSERT_GE(notes.size(), 4u);
    for (size_t i = 1; i < 4; ++i) EXPECT_GT(notes[i], notes[i - 1] * 1.1) << "note " << i;
    EXPECT_NEAR(notes[0], 523.25, 10.0);  // starts on C
}

TEST(SynthPresetsTest, LoseSagsDownwards) {
    const std::vector<double> notes = noteSequence(samplesOf("lose"), 250.0, 500.0);
    ASSERT_GE(notes.size(), 3u);
    EXPECT_GT(notes.front(), notes.back() * 1.1);
}

TEST(SynthPresetsTest, PitchedEffectsMoveTheRightWay) {
    struct Case {
        const char* name;
        double earlyAt;
        double lateAt;
        double window;
        bool rises;
    };
    const Case cases[] = {
        {"laserShot", 0.005, 0.15, 0.02, false},
        {"coin", 0.02, 0.12, 0.04, true},
        {"bubble", 0.01, 0.08, 0.02, true},
        {"pickup", 0.01, 0.1, 0.03, true},
        {"buttonTap", 0.002, 0.03, 0.015, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& s = samplesOf(c.name);
        const double early = dominantHz(s, c.earlyAt, c.window, 60.0, 5000.0);
        const double late = dominantHz(s, c.lateAt, c.window, 60.0, 5000.0);
        if (c.rises) EXPECT_GT(late, early * 1.15);
        else EXPECT_LT(late, early / 1.15);
    }
}

TEST(SynthPresetsTest, ExplosionIsLongerLowerAndHeavierThanAShot) {
    const auto& boom = samplesOf("explosion");
    const auto& shot = samplesOf("gunshot");
    EXPECT_GT(boom.size(), shot.size());
    EXPECT_LT(spectralCentroid(boom, 0.3, 0.1), spectralCentroid(shot, 0.0, 0.1));
    EXPECT_GT(rms(boom, 0.3, 0.5), 0.1 * rms(boom, 0.0, 0.1));  // still rumbling
}

TEST(SynthPresetsTest, DoorGroansThenClangsShut) {
    const auto& s = samplesOf("doorOpen");
    EXPECT_GT(rms(s, 0.3, 1.0), 0.05);  // the creak is heard, not a whisper
    const std::vector<double> events = loudEvents(s, 0.7, 0.1);
    ASSERT_FALSE(events.empty());
    EXPECT_GT(events.back(), 1.0);  // the loudest moment is the clang at the end
    EXPECT_LT(spectralCentroid(s, events.back(), 0.1), spectralCentroid(s, 0.5, 0.1));
}

TEST(SynthPresetsTest, BowStringTwangsLow) {
    const auto& s = samplesOf("bowString");
    EXPECT_NEAR(dominantHz(s, 0.1, 0.1, 50.0, 400.0), 98.0, 6.0);
}

TEST(SynthPresetsTest, MagicSpellSparklesHigh) {
    const auto& s = samplesOf("magicSpell");
    EXPECT_GT(spectralCentroid(s, 0.3, 0.2), 1500.0);
}

// Not a check: leaves every preset as a WAV in the test folder, for a listen after a change.
TEST(SynthPresetsTest, MenuLoopRepeatsWithoutASeamAndStaysQuiet) {
    const AudioClipPtr clip = makeSoundPreset("menuLoop");
    ASSERT_NE(clip, nullptr);
    const std::vector<float>& s = clip->samples;
    EXPECT_EQ(clip->name, "menuLoop");
    EXPECT_GE(clip->duration(), 8.0);
    EXPECT_LE(clip->duration(), 16.0);

    // Quiet under the effects, and never at the rails.
    float peak = 0.0f;
    double sum = 0.0;
    float largestStep = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        ASSERT_TRUE(std::isfinite(s[i]));
        peak = std::max(peak, std::abs(s[i]));
        sum += s[i];
        if (i > 0) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    }
    EXPECT_LE(peak, kLoopPeak + 1e-4f);
    EXPECT_GT(peak, 0.5f * kLoopPeak);
    EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.01) << "DC offset";

    // The seam: the step from the last sample to the first is like any other step, and the
    // slope carries on through it (a cut mid-wave would leave a kink here).
    const float seam = s.front() - s.back();
    EXPECT_LT(std::abs(seam), 0.02f);
    EXPECT_LE(std::abs(seam), largestStep);
    const float slopeBefore = s[s.size() - 1] - s[s.size() - 2];
    const float slopeAfter = s[1] - s[0];
    EXPECT_LT(std::abs(seam - slopeBefore), 0.01f);
    EXPECT_LT(std::abs(slopeAfter - seam), 0.01f);

    // It plays through the seam: no fade to silence at the end, no swell at the start.
    const double end = clip->duration();
    const double tail = rms(s, end - 0.1, end), head = rms(s, 0.0, 0.1);
    EXPECT_GT(tail, 0.03);
    EXPECT_GT(head, 0.03);
    EXPECT_LT(std::max(head, tail) / std::min(head, tail), 2.0);
    // And there is music all the way: no half second drops out.
    const double overall = rms(s, 0.0, end);
    for (double t = 0.0; t + 0.5 <= end; t += 0.5) EXPECT_GT(rms(s, t, t + 0.5), 0.3 * overall) << "at " << t << " s";

    EXPECT_EQ(menuLoop(0)->samples, s);
    EXPECT_NE(menuLoop(3)->samples, s);

    // What the test build's asset cache keeps under the tune's key is this tune: a tune changed
    // without a new key would otherwise play the old one on every machine that has it cached.
    if (const char* folder = std::getenv("BLASTER_CACHE_DIR")) {
        const AudioClipPtr kept = rt::AssetCache(folder).clip(menuLoopKey, [&] { return clip; });
        EXPECT_EQ(kept->samples, s) << "change menuLoopKey's version with the tune";
    }
}

TEST(SynthPresetsTest, WritesEachPresetAsWav) {
    const char* root = std::getenv("BLASTER_TEST_TMP");
    if (!root) GTEST_SKIP() << "set BLASTER_TEST_TMP to get the WAV files";
    const auto dir = std::filesystem::path(root) / "sounds";
    std::filesystem::create_directories(dir);
    for (const auto& [name, clip] : referenceClips()) {
        EXPECT_TRUE(writeWav(*clip, (dir / (name + ".wav")).string()));
    }
    for (const SoundPreset& loop : loopPresets())
        EXPECT_TRUE(writeWav(*loop.make(0), (dir / (std::string(loop.name) + ".wav")).string()));
}

}  // namespace
}  // namespace content::sounds
