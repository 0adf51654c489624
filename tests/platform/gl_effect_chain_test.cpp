// The image effects as a player sees them: whole frames drawn offscreen with effects switched on,
// read back after endFrame.
#include "platform/gl/gl_effect_chain.h"

#include <gtest/gtest.h>

#include "gl_test_context.h"

namespace rt::test {
namespace {

using GlEffectChainTest = GlTest;
using gl_test::screenHeight;
using gl_test::screenWidth;

constexpr Rgba8 red{255, 0, 0, 255};
constexpr Rgba8 green{0, 255, 0, 255};
constexpr Rgba8 blue{0, 0, 255, 255};
constexpr Rgba8 black{0, 0, 0, 255};
constexpr Rgba8 white{255, 255, 255, 255};

// The sum runs from 0 to 765 with alpha left out, so a limit written as 3 * 80 means an average of
// 80 per channel.
int brightness(Rgba8 c) {
    return c.r + c.g + c.b;
}

// Blue for dark, red around the middle, green for bright.
Image threeBandRamp() {
    // One texel for each 8-bit level: 0 to 84 are blue, 85 to 169 red and 170 to 255 green. The
    // hard edges make a wrong luminance show up as a wrong colour.
    Image ramp(256, 1);
    for (int x = 0; x < 256; ++x) {
        ramp.setPixel(x, 0, x < 85 ? Color{0, 0, 1, 1} : x < 170 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
    }
    return ramp;
}

TEST_F(GlEffectChainTest, ColorRampMapsLuminanceThroughTheRampTexture) {
    device->effects().colorRamp.enabled = true;
    device->effects().colorRamp.rampTex = device->createTexture(threeBandRamp());
    struct Case {
        const char* name;
        Color scene;
        Rgba8 expected;
    } cases[] = {
        {"mid grey", Color::gray(), red},
        {"black", Color::black(), blue},
        {"white", Color::white(), green},
        {"pure green is bright", Color{0, 1, 0, 1}, red},  // luminance 0.587
    };
    // Mid grey looks up around texel 128 and pure green around 0.587 * 255 = 150, both in the red
    // band. A plain average of the channels would put green at 85, right on the band's edge.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        beginScreenFrame(c.scene);
        const Image image = endScreenFrame();
        EXPECT_EQ(pixelUp(image, screenWidth / 2, screenHeight / 2), c.expected);
        // The corner is read too, to show that the effect covers the whole frame and not just its
        // middle.
        EXPECT_EQ(pixelUp(image, 0, 0), c.expected);
    }
    // The stats describe the last frame alone, so one enabled effect gives 1 here although four
    // frames were drawn.
    EXPECT_EQ(device->lastFrameStats().effectDrawCalls, 1u);
}

TEST_F(GlEffectChainTest, ColorRampWithoutARampPassesThePictureThrough) {
    // rampTex keeps its default, and an effect that is switched on but has no texture must not
    // blank or recolour the frame.
    device->effects().colorRamp.enabled = true;
    beginScreenFrame(Color{0, 0, 1, 1});
    EXPECT_EQ(pixelUp(endScreenFrame(), 5, 5), blue);
}

TEST_F(GlEffectChainTest, VignetteDarkensCornersButNotTheCentre) {
    device->effects().vignette.enabled = true;
    device->effects().vignette.intensity = 0.8f;
    beginScreenFrame(Color::white());
    const Image image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, screenWidth / 2, screenHeight / 2), white);
    for (const auto& [x, y] : {std::pair{0, 0}, {screenWidth - 1, 0}, {0, screenHeight - 1},
                               {screenWidth - 1, screenHeight - 1}}) {
        EXPECT_LT(brightness(pixelUp(image, x, y)), 3 * 80) << "corner " << x << ", " << y;
    }
    // Darkening grows towards the corner.
    EXPECT_GT(brightness(pixelUp(image, 24, 18)), brightness(pixelUp(image, 8, 6)));
}

TEST_F(GlEffectChainTest, VignetteFollowsTheLetterboxedContentAndLeavesBarsAlone) {
    device->effects().vignette.enabled = true;
    device->effects().vignette.intensity = 1.0f;
    // The content covers columns 32 to 95. Measured over the whole screen instead, the darkening
    // would hit the bar at (10, 0) and be weaker at (32, 0), which is the content's corner.
    const Rect content{32, 0, 64, 96};  // bars of 32 pixels left and right
    beginScreenFrame(Color::white(), content);
    const Image image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, 10, 0), white);   // on the bar
    EXPECT_EQ(pixelUp(image, 120, 95), white);
    EXPECT_LT(brightness(pixelUp(image, 32, 0)), 3 * 40);  // the content's own corner
    EXPECT_EQ(pixelUp(image, 64, 48), white);
}

TEST_F(GlEffectChainTest, ChromaticAberrationSplitsChannelsAtTheEdges) {
    device->effects().vignette.enabled = true;
    // With no darkening, a difference between the channels can come from the aberration alone.
    device->effects().vignette.intensity = 0.0f;
    device->effects().vignette.chromaticAberration = 6.0f;
    beginScreenFrame(Color::black());
    drawRect(100, 0, 110, float(screenHeight), Color::white());  // a white bar near the right edge
    const Image image = endScreenFrame();
    bool split = false;
    // The bar covers columns 100 to 109; the scan reaches ten pixels past it on both sides to
    // catch a channel shifted either way. Row 2 is close to the lower edge, where the split is
    // strong.
    for (int x = 90; x < 120; ++x) {
        const Rgba8 c = pixelUp(image, x, 2);
        if (std::abs(c.r - c.b) > 100) split = true;
    }
    EXPECT_TRUE(split);
    // Column 105 is in the middle of the bar, so a shift of less than about 5 pixels leaves red
    // and blue equal there.
    const Rgba8 middle = pixelUp(image, 105, screenHeight / 2);
    EXPECT_EQ(middle.r, middle.b);  // less split towards the middle
}

TEST_F(GlEffectChainTest, NoiseChangesPixelsAndChangesAgainNextFrame) {
    NoiseAndScratchesEffect& noise = device->effects().noiseAndScratches;
    noise.enabled = true;
    noise.grainIntensity = 0.5f;
    noise.grainSize = 1.0f;
    beginScreenFrame(Color::gray());
    const Image first = endScreenFrame();
    beginScreenFrame(Color::gray());
    const Image second = endScreenFrame();

    // A pixel counts once its red is more than 8 levels off, which leaves rounding out. More than
    // half of the 128 * 96 = 12288 pixels must differ from the grey, and as many from one frame to
    // the next.
    int offGrey = 0, changed = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            if (std::abs(pixelUp(first, x, y).r - 128) > 8) ++offGrey;
            if (std::abs(pixelUp(first, x, y).r - pixelUp(second, x, y).r) > 8) ++changed;
        }
    }
    const int pixels = screenWidth * screenHeight;
    EXPECT_GT(offGrey, pixels / 2);
    EXPECT_GT(changed, pixels / 2);
}

TEST_F(GlEffectChainTest, ScratchesDrawBrightVerticalLines) {
    NoiseAndScratchesEffect& noise = device->effects().noiseAndScratches;
    noise.enabled = true;
    // Without grain over a black scene, a lit pixel can only belong to a scratch.
    noise.grainIntensity = 0.0f;
    noise.scratchIntensity = 1.0f;
    noise.scratchFrequency = 1.0f;
    beginScreenFrame(Color::black());
    const Image image = endScreenFrame();
    int lit = 0;
    // Vertical lines cross a single row, so counting lit pixels along it gives their total width;
    // fewer than 32 of the 128 columns may be lit.
    for (int x = 0; x < screenWidth; ++x) {
        if (brightness(pixelUp(image, x, screenHeight / 2)) > 0) ++lit;
    }
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, screenWidth / 4);  // thin lines, not a wash
}

TEST_F(GlEffectChainTest, MotionBlurLeavesATrailBehindAMovedQuad) {
    MotionBlurEffect& blur = device->effects().motionBlur;
    blur.enabled = true;
    // The share of the accumulated picture that is kept: old white gives 255 * 0.6 = 153 and new
    // white over black 255 * 0.4 = 102.
    blur.blurAmount = 0.6f;
    beginScreenFrame();
    drawRect(10, 10, 30, 30, Color::white());
    const Image first = endScreenFrame();
    // The first frame starts the accumulation: no ghost of old frames, nothing faded.
    EXPECT_EQ(pixelUp(first, 20, 20), white);

    beginScreenFrame();
    drawRect(70, 10, 90, 30, Color::white());
    const Image second = endScreenFrame();
    const Rgba8 trail = pixelUp(second, 20, 20);
    const Rgba8 arrived = pixelUp(second, 80, 20);
    EXPECT_NEAR(trail.r, 153, 3);    // 60% of the old frame stays
    EXPECT_NEAR(arrived.r, 102, 3);  // 40% of the new one shows
    EXPECT_EQ(pixelUp(second, 50, 20), black);

    // Switching blur off shows the plain frame at once, and back on starts afresh.
    blur.enabled = false;
    beginScreenFrame();
    drawRect(70, 10, 90, 30, Color::white());
    EXPECT_EQ(pixelUp(endScreenFrame(), 20, 20), black);
    blur.enabled = true;
    beginScreenFrame();
    drawRect(70, 10, 90, 30, Color::white());
    const Image restarted = endScreenFrame();
    // Full white and not 102 shows that this frame started the accumulation and was not mixed into
    // an old one.
    EXPECT_EQ(pixelUp(restarted, 80, 20), white);
    EXPECT_EQ(pixelUp(restarted, 20, 20), black);
}

TEST_F(GlEffectChainTest, EffectsRunInOrderAndSwitchOffCleanly) {
    // Ramp first, then vignette: the ramp's red is what gets darkened in the corners.
    ImageEffectChain& effects = device->effects();
    effects.colorRamp.enabled = true;
    effects.colorRamp.rampTex = device->createTexture(threeBandRamp());
    // On its first frame the blur leaves the picture as it is, but its pass still counts, which
    // makes three effect draws.
    effects.motionBlur.enabled = true;
    effects.vignette.enabled = true;
    effects.vignette.intensity = 1.0f;
    beginScreenFrame(Color::gray());
    Image image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, screenWidth / 2, screenHeight / 2), red);
    const Rgba8 corner = pixelUp(image, 0, 0);
    EXPECT_LT(corner.r, 60);
    EXPECT_EQ(corner.g, 0);
    EXPECT_EQ(device->lastFrameStats().effectDrawCalls, 3u);

    // Assigning a default chain switches the effects off together and clears the ramp texture and
    // intensities with them.
    effects = {};
    beginScreenFrame(Color::gray());
    image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, 0, 0), (Rgba8{128, 128, 128, 255}));
    EXPECT_EQ(device->lastFrameStats().effectDrawCalls, 0u);
}

TEST_F(GlEffectChainTest, ScreenPassesReadBackTheSceneBeforeEffects) {
    device->effects().vignette.enabled = true;
    device->effects().vignette.intensity = 1.0f;
    beginScreenFrame(Color::white());
    // The pass is closed by hand because the read has to happen between endPass and endFrame; the
    // effects run in endFrame.
    device->endPass();
    // Between passes the screen is the chain's input, not yet vignetted.
    EXPECT_EQ(pixelUp(device->readPixels(RenderTargetId::Screen), 0, 0), white);
    device->endFrame();
    EXPECT_LT(brightness(pixelUp(device->readPixels(RenderTargetId::Screen), 0, 0)), 30);
}

}  // namespace
}  // namespace rt::test
