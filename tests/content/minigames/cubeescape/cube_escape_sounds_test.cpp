/*
 * Checks the cube game's sounds on their raw samples: each must be short, loud enough, below full
 * scale, and loud almost from its first sample.
 */
#include "content/minigames/cubeescape/cube_escape_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(CubeEscapeSounds, AreAudibleShortStartAtOnceAndLeaveHeadroom) {
    struct Case {
        rt::AudioClipPtr clip;
        double longest;  // seconds: the tap and the cut come every second or so
    };
    const Case cases[] = {{content::cube_escape_sounds::tap(), 0.1}, {content::cube_escape_sounds::cutOff(), 0.2},
                          {content::cube_escape_sounds::perfect(), 0.9}, {content::cube_escape_sounds::fall(), 0.8}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.clip);
        EXPECT_LE(c.clip->duration(), c.longest) << c.clip->name;
        float peak = 0;
        // The sample count stands for "not found yet". A clip that never passes 0.1 keeps it, so
        // its whole length is then taken as the delay.
        size_t firstLoud = c.clip->samples.size();
        for (size_t i = 0; i < c.clip->samples.size(); ++i) {
            const float v = std::abs(c.clip->samples[i]);
            peak = std::max(peak, v);
            if (v > 0.1f && firstLoud == c.clip->samples.size()) firstLoud = i;
        }
        EXPECT_GT(peak, 0.3f) << c.clip->name;
        EXPECT_LT(peak, 1.0f) << c.clip->name;
        // Index over rate gives seconds: at 44100 samples a second, the first loud sample must
        // come before number 882.
        EXPECT_LT(static_cast<double>(firstLoud) / c.clip->sampleRate, 0.02) << c.clip->name << " is heard with the tap";
    }
}

}  // namespace
