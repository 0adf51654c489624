#pragma once
// Carries one of the device's full-screen image effects (app.graphics().effects()): while this
// component is enabled and its object active, that effect is on; disabling it turns it off. The
// effect's own settings (amounts, ramp texture) are left as the device has them, so a scene can
// tune them once.
#include "runtime/core/component.h"

namespace shell {

enum class ImageEffectKind { ColorRamp, MotionBlur, NoiseAndScratches, Vignette };

class ImageEffectSwitch : public rt::Component {
public:
    explicit ImageEffectSwitch(ImageEffectKind kind = ImageEffectKind::MotionBlur) : kind_(kind) {}
    ImageEffectKind kind() const { return kind_; }
    // Whether the device's effect of this kind is on right now.
    bool effectOn() const;

protected:
    void onEnable() override { apply(true); }
    void onDisable() override { apply(false); }

private:
    void apply(bool on);
    ImageEffectKind kind_;
};

}  // namespace shell
