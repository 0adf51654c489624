/*
 * Scans the raw samples of the two jigsaw clips for length, loudest level and the time of the
 * first clearly audible sample.
 */
#include "content/jigsaw/jigsaw_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(JigsawSounds, AreShortAudibleAndStartAtOnce) {
    struct Case {
        rt::AudioClipPtr clip;
        const char* name;
        double longest;  // seconds: a sound made every few seconds must not drag on
    };
    const Case cases[] = {{content::jigsaw_sounds::pieceLift(), "pieceLift", 0.1},
                          {content::jigsaw_sounds::pieceSnap(), "pieceSnap", 0.5}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.clip);
        EXPECT_EQ(c.clip->name, c.name);
        EXPECT_GT(c.clip->duration(), 0.02) << c.name;
        EXPECT_LE(c.clip->duration(), c.longest) << c.name;
        float peak = 0;
        // The sample count stands for "nothing loud yet", so the loop records just the first
        // sample above 0.1. A clip that never gets that loud keeps this value, and its whole
        // length then counts as the delay.
        size_t firstLoud = c.clip->samples.size();
        for (size_t i = 0; i < c.clip->samples.size(); ++i) {
            const float v = std::abs(c.clip->samples[i]);
            peak = std::max(peak, v);
            if (v > 0.1f && firstLoud == c.clip->samples.size()) firstLoud = i;
        }
        EXPECT_GT(peak, 0.3f) << c.name;
        EXPECT_LT(peak, 1.0f) << c.name << " leaves headroom";
        EXPECT_LT(static_cast<double>(firstLoud) / c.clip->sampleRate, 0.01) << c.name << " is heard with the touch";
    }
}

}  // namespace
