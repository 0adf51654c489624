// The effects panel's colour ramps as the device draws them: a frame of one known colour through
// each ramp, read back, shows what the ramp is meant to do to that colour.
#include "content/main/effect_ramps.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/gl_test_context.h"

namespace rt::test {
namespace {

namespace ramps = content::effect_ramps;
using EffectRampsRenderTest = GlTest;

// Channels run from 0 to 1. The spread is the largest channel minus the smallest: 0 for a grey,
// and 0.8 - 0.3 = 0.5 for the orange below.
struct Seen {
    float r, g, b;
    float spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

// Its spread of 0.5 is the baseline for the neon case, which asks for more than 0.5 + 0.08 after
// the ramp.
constexpr Color orange{0.8f, 0.5f, 0.3f, 1};
constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
constexpr Color blue{0.1f, 0.2f, 0.9f, 1};

// Each case pairs a ramp with an input colour and a predicate on the pixel read back. The
// predicates test relations between channels or loose bounds, so a ramp can be retuned as long as
// its character holds; only natural is held to the input itself, within 0.01 a channel.
TEST_F(EffectRampsRenderTest, EachRampChangesAKnownColourAsDesigned) {
    struct Case {
        int ramp;
        const char* design;
        Color in;
        std::function<bool(Seen)> holds;
    } cases[] = {
        {ramps::natural, "leaves the colour as it is", orange,
         [](Seen s) { return std::abs(s.r - 0.8f) < 0.01f && std::abs(s.g - 0.5f) < 0.01f && std::abs(s.b - 0.3f) < 0.01f; }},
        {ramps::warm, "turns grey towards red, away from blue", grey,
         [](Seen s) { return s.r > 0.55f && s.r > s.g && s.g > s.b && s.b < 0.45f; }},
        {ramps::cold, "turns grey towards blue, away from red", grey,
         [](Seen s) { return s.b > 0.55f && s.b > s.g && s.g > s.r && s.r < 0.45f; }},
        {ramps::sepia, "makes even blue a brown", blue, [](Seen s) { return s.r > s.g && s.g > s.b && s.spread() > 0.1f; }},
        {ramps::night, "shows everything in phosphor green", orange,
         [](Seen s) { return s.g > 0.4f && s.g > 3 * s.r && s.g > 3 * s.b; }},
        {ramps::neon, "pushes the channels apart", orange, [](Seen s) { return s.spread() > 0.5f + 0.08f && s.r > 0.85f; }},
        {ramps::noir, "is grey", orange,
         [](Seen s) { return std::abs(s.r - s.g) < 0.01f && std::abs(s.g - s.b) < 0.01f; }},
        {ramps::noir, "crushes dark greys", Color{0.25f, 0.25f, 0.25f, 1}, [](Seen s) { return s.g < 0.15f; }},
        {ramps::noir, "burns light greys", Color{0.75f, 0.75f, 0.75f, 1}, [](Seen s) { return s.g > 0.85f; }},
        {ramps::candy, "lifts black to a pink", Color::black(),
         [](Seen s) { return s.r > 0.2f && s.r > s.g && s.b > s.g; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ramp " << c.ramp << " " << c.design);
        // A reference into the device's own state, which outlasts the round, so all three fields
        // are set again for each case.
        auto& effect = device->effects().colorRamp;
        const TextureId ramp = device->createTexture(ramps::image(c.ramp));
        effect.enabled = true;
        effect.rampTex = ramp;
        effect.byChannel = ramps::byChannel(c.ramp);
        beginScreenFrame(c.in);
        // The frame is one flat colour, so a single pixel from its middle speaks for the whole of
        // it.
        const Rgba8 px = pixelUp(endScreenFrame(), gl_test::screenWidth / 2, gl_test::screenHeight / 2);
        const Seen seen{px.r / 255.0f, px.g / 255.0f, px.b / 255.0f};
        EXPECT_TRUE(c.holds(seen)) << "drawn " << int(px.r) << ", " << int(px.g) << ", " << int(px.b);
        // The panel's swatches are drawn through the same lookup on the CPU.
        const Color cpu = ramps::through(c.ramp, c.in);
        // Three steps of an 8-bit channel, about 0.012, leave room for rounding in the texture and
        // the frame.
        EXPECT_NEAR(seen.r, cpu.r, 3 / 255.0f);
        EXPECT_NEAR(seen.g, cpu.g, 3 / 255.0f);
        EXPECT_NEAR(seen.b, cpu.b, 3 / 255.0f);
        // Only after the pixel is read back, since drawing the frame needs the ramp's texture.
        device->destroyTexture(ramp);
    }
}

// Draws one probe colour through every ramp, then compares the results in pairs. The probe's three
// channels all differ, so ramps that treat the channels differently have something to show.
TEST_F(EffectRampsRenderTest, NoTwoRampsDrawTheSameColourTheSame) {
    const Color probe{0.7f, 0.45f, 0.25f, 1};
    std::vector<Rgba8> drawn;
    for (int n = 0; n < ramps::rampCount; ++n) {
        const TextureId ramp = device->createTexture(ramps::image(n));
        device->effects().colorRamp = {.enabled = true, .rampTex = ramp, .byChannel = ramps::byChannel(n)};
        beginScreenFrame(probe);
        drawn.push_back(pixelUp(endScreenFrame(), 3, 3));
        device->destroyTexture(ramp);
    }
    // Starting b at a + 1 compares each pair once and no ramp with itself.
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b) {
            // The differences of the three channels are summed in 8-bit steps. Two results 8 apart
            // in every channel give 24 and still count as alike; one more step passes.
            const int diff = std::abs(drawn[a].r - drawn[b].r) + std::abs(drawn[a].g - drawn[b].g) +
                             std::abs(drawn[a].b - drawn[b].b);
            EXPECT_GT(diff, 24) << "ramps " << a << " and " << b << " look alike";
        }
}

}  // namespace
}  // namespace rt::test
