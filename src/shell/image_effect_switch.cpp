/*
 * Turns one full-screen effect of the device on or off by writing the `enabled` flag that `kind_`
 * selects; reading and writing share one lookup.
 */
#include "shell/image_effect_switch.h"

#include "runtime/core/app.h"

namespace shell {
namespace {

bool& flagOf(rt::ImageEffectChain& chain, ImageEffectKind kind) {
    switch (kind) {
        case ImageEffectKind::ColorRamp: return chain.colorRamp.enabled;
        case ImageEffectKind::MotionBlur: return chain.motionBlur.enabled;
        case ImageEffectKind::NoiseAndScratches: return chain.noiseAndScratches.enabled;
        case ImageEffectKind::Vignette: return chain.vignette.enabled;
    }
    // Reached only by a value outside the enum, which falls back to motion blur.
    return chain.motionBlur.enabled;
}

}  // namespace

bool ImageEffectSwitch::effectOn() const { return flagOf(app().graphics().effects(), kind_); }

void ImageEffectSwitch::apply(bool on) { flagOf(app().graphics().effects(), kind_) = on; }

}  // namespace shell
