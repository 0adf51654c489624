/*
 * Checks the skiing sounds on their raw samples, without playing them: length and peak for all
 * three clips, then the join between the end and the start of the loop.
 */
#include "content/minigames/chillyski/chilly_ski_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Takes absolute values, so a negative swing counts too. An empty clip gives 0 and fails the
// audibility bound.
float peakOf(const rt::AudioClip& clip) {
    float peak = 0;
    for (float v : clip.samples) peak = std::max(peak, std::abs(v));
    return peak;
}

TEST(ChillySkiSounds, AreAudibleShortAndLeaveHeadroom) {
    struct Case {
        rt::AudioClipPtr clip;
        double longest;  // seconds
    };
    const Case cases[] = {{content::chilly_ski_sounds::skiTurn(), 0.3}, {content::chilly_ski_sounds::collision(), 0.6},
                          {content::chilly_ski_sounds::skiLoop(), 2.01}};
    for (const Case& c : cases) {
        // Stops the test here on a null clip, before the lines below dereference it.
        ASSERT_TRUE(c.clip);
        EXPECT_GT(c.clip->duration(), 0.05) << c.clip->name;
        EXPECT_LE(c.clip->duration(), c.longest) << c.clip->name;
        EXPECT_GT(peakOf(*c.clip), 0.2f) << c.clip->name;
        EXPECT_LT(peakOf(*c.clip), 1.0f) << c.clip->name;
    }
}

TEST(ChillySkiSounds, TheSkiLoopRunsFromItsEndIntoItsStartWithoutAClick) {
    const rt::AudioClipPtr loop = content::chilly_ski_sounds::skiLoop();
    const auto& s = loop->samples;
    ASSERT_GT(s.size(), 1000u);
    float widestStep = 0;
    // The largest jump between neighbouring samples is the yardstick for the seam, so the limit
    // follows the loop's own roughness.
    for (size_t i = 1; i < s.size(); ++i) widestStep = std::max(widestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), widestStep) << "the seam is no bigger a step than the loop takes anyway";
    // Not a near silence that would hide a seam.
    double energy = 0;
    // Sum of squares for the root mean square, which a lone spike can't lift as it could a peak.
    for (float v : s) energy += v * v;
    EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.03);
}

}  // namespace
