/*
 * Holds the ball game's three hit sounds to one set of limits on length, peak and delay, read
 * straight from their samples.
 */
#include "content/minigames/droptheball/drop_the_ball_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(DropTheBallSounds, HitsAreShortStartAtOnceAndLeaveHeadroom) {
    // A shot can bounce off several balls and walls a second: each knock must be over quickly.
    for (const rt::AudioClipPtr& clip : {content::drop_the_ball_sounds::bonk(), content::drop_the_ball_sounds::pop(),
                                         content::drop_the_ball_sounds::knock()}) {
        ASSERT_TRUE(clip);
        EXPECT_LE(clip->duration(), 0.35) << clip->name;
        float peak = 0;
        // One past the last index means no loud sample yet; the loop replaces it once, at the
        // first sample above 0.1.
        size_t firstLoud = clip->samples.size();
        for (size_t i = 0; i < clip->samples.size(); ++i) {
            const float v = std::abs(clip->samples[i]);
            peak = std::max(peak, v);
            if (v > 0.1f && firstLoud == clip->samples.size()) firstLoud = i;
        }
        EXPECT_GT(peak, 0.3f) << clip->name;
        EXPECT_LT(peak, 1.0f) << clip->name;
        // At 44100 samples a second this allows fewer than 441 samples before the hit is heard.
        EXPECT_LT(static_cast<double>(firstLoud) / clip->sampleRate, 0.01) << clip->name;
    }
}

}  // namespace
