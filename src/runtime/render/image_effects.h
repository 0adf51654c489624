#pragma once
// Settings of the full-screen effects the render device runs over the finished scene, in this
// order: colour ramp, motion blur, noise and scratches, vignette. Each one can be switched on and
// off at any time; the device reads these fields at endFrame. With none enabled the scene goes to
// the screen untouched and costs nothing extra.
#include <cstdint>

#include "runtime/core/math.h"

namespace rt {

enum class TextureId : uint32_t;

// Maps each pixel's luminance through a ramp texture (256x1 is the usual size; the shader calls it
// "_RampTex"): luminance 0 reads the ramp's left end, 1 its right end. With byChannel each channel
// is looked up on its own instead (red through the ramp's red, green through its green, blue
// through its blue), so a ramp from black to white leaves the picture as it is and a ramp can
// bend one channel without greying the rest.
struct ColorRampEffect {
    bool enabled = false;
    TextureId rampTex{};     // none: the effect passes the picture through
    float rampOffset = 0.0f; // added to the luminance (or each channel) before the lookup, -1..1
    bool byChannel = false;
};

// Blends each frame with an accumulation of the previous ones, leaving trails behind movement.
struct MotionBlurEffect {
    bool enabled = false;
    float blurAmount = 0.6f;  // 0..1 share of the previous frames kept; clamped to 0.95
};

// Film grain and vertical scratches, different every frame. The pattern follows an internal frame
// counter mixed with `seed`, so it moves even when game time stands still.
struct NoiseAndScratchesEffect {
    bool enabled = false;
    float grainIntensity = 0.15f;    // 0..1, strength of the grain
    float grainSize = 2.0f;          // pixels per grain cell, >= 1
    float scratchIntensity = 0.3f;   // 0..1, how bright a scratch is
    float scratchFrequency = 0.5f;   // 0..1, share of frames that show scratches, and how many
    float seed = 0.0f;               // optional extra variation, e.g. the clock's real time
};

// Darkens towards the corners and splits colour channels towards the edges.
struct VignetteEffect {
    bool enabled = false;
    float intensity = 0.5f;            // 0..1, darkness at the corners
    float chromaticAberration = 0.0f;  // pixels of red/blue offset at the corners
};

struct ImageEffectChain {
    ColorRampEffect colorRamp;
    MotionBlurEffect motionBlur;
    NoiseAndScratchesEffect noiseAndScratches;
    VignetteEffect vignette;

    bool anyEnabled() const {
        return colorRamp.enabled || motionBlur.enabled || noiseAndScratches.enabled || vignette.enabled;
    }
};

}  // namespace rt
