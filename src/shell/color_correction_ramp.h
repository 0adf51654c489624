#pragma once
// The colour-ramp screen effect of the weapon stage and the effects panel's marks. Effects are
// numbered: 0..7 the colour ramps (always free), 8 motion blur, 9 noise and scratches, 10
// vignetting with chromatic aberration (each locked until a rewarded video unlocks it; _TheGame
// switches those three). While this component is enabled the device's colour-ramp effect is on
// with the ramp in use; disabling it turns that effect off.
//
// Becoming active re-applies the stored choice ("rampNo", default 0) and the panel's lock
// overlays. The chosen ramp is stored; the three switchable effects keep their own keys.
//
// Scene content: textureRamps (one per effect number; the component owns the textures and
// destroys them with itself), rampCheck (one check mark per effect button), rampVideoBtn (one lock
// overlay per effect button; only the lockable numbers carry one, the rest stay empty).
#include <string>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"

namespace rt {
class App;
enum class TextureId : uint32_t;
}  // namespace rt

namespace shell {

namespace color_ramp_keys {
inline constexpr const char* rampNo = "rampNo";
inline constexpr const char* unlockedEff = "UnlockedEff";  // + the effect number; 1 = unlocked
}  // namespace color_ramp_keys

namespace color_ramp_numbers {
constexpr int ramps = 8;          // 0..7 are colour ramps
constexpr int firstLockable = 8;  // 8, 9, 10 are the switchable effects
constexpr int effects = 11;
}  // namespace color_ramp_numbers

class ColorCorrectionRamp : public rt::Component, public rt::SingleInstance<ColorCorrectionRamp> {
public:
    struct Statics {
        int rampNo = 0;           // the effect number last chosen or offered, 0..10
        bool callFlurry = false;  // send an analytics event on each switch (the panel is open)
    };
    static Statics& statics(rt::App& app);

    // One ramp: its texture and how the shader reads it (each channel on its own, or by
    // luminance; see rt::ColorRampEffect).
    struct Ramp {
        rt::TextureId texture{};
        bool byChannel = true;
    };

    // --- scene content ---
    Ramp textureRamp{};                  // the ramp in use
    std::vector<Ramp> textureRamps;      // by effect number
    std::vector<rt::ObjectId> rampCheck;
    std::vector<rt::ObjectId> rampVideoBtn;

    // --- operations ---
    // Bound to the ramp buttons with their number. A locked number offers its video (or says
    // there is none); any other moves the check mark to it alone and uses its ramp.
    void turnRampOn(int rampBroj);
    // Shows lock overlay i exactly when "UnlockedEff" + i is below 1.
    void checkUnlockedEffects();
    // Back to ramp 0 (stored, check mark on 0 alone); rampNo itself stays.
    void defaultEffect();
    // Shows the check mark of rampNo (beside the others shown).
    void resetCheckRamps();
    void callF() {}
    // A locked effect was chosen: offers the carousel's rewarded video for it (the unlock panel),
    // or says that no video is there.
    void offerUnlock(int effect);

    // The effect number's lock state as stored.
    static bool unlocked(rt::App& app, int effect);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void show(rt::ObjectId id, bool on);
    void hideAllChecks();
    void use(const Ramp& ramp);
    // The ramp of an effect number, or ramp 0 for a number it does not have.
    const Ramp& rampOf(int effect) const;
};

}  // namespace shell
