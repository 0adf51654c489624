/*
 * Applies a numbered effect choice to the graphics device's colour ramp and keeps the panel's
 * check marks and lock overlays in step with it. Enabling reads the stored number and sends it
 * through the same path as a button press, which either offers an unlock or moves the mark, stores
 * the number and hands its ramp to the device. Only the component that claimed the instance in
 * awake touches the device from the enable, disable and destroy hooks.
 */
#include "shell/color_correction_ramp.h"

#include "ads/ad_manager.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/render/render_device.h"
#include "shell/menu_holder_s.h"

namespace shell {

namespace keys = color_ramp_keys;
namespace numbers = color_ramp_numbers;
using ads::AdManager;

ColorCorrectionRamp::Statics& ColorCorrectionRamp::statics(rt::App& app) { return app.shared().get<Statics>(); }

// A missing key reads as 0, so numbers 0..7 count as locked here too unless a flag is stored;
// turnRampOn skips this test for them.
bool ColorCorrectionRamp::unlocked(rt::App& app, int effect) {
    return app.prefs().getInt(keys::unlockedEff + std::to_string(effect), 0) >= 1;
}

void ColorCorrectionRamp::awake() {
    if (!claimInstance()) return;
    bind("turnRampOn", &ColorCorrectionRamp::turnRampOn);
    bind("checkUnlockedEffects", &ColorCorrectionRamp::checkUnlockedEffects);
    bind("defaultEffect", &ColorCorrectionRamp::defaultEffect);
    bind("resetCheckRamps", &ColorCorrectionRamp::resetCheckRamps);
    bind("callF", &ColorCorrectionRamp::callF);
}

void ColorCorrectionRamp::offerUnlock(int effect) {
    auto* holder = menuHolderS::Instance(app());
    if (!holder) {
        rt::logWarning("colour ramp: no carousel to offer the unlock of effect ", effect);
        return;
    }
    // Set before a panel is shown, so the carousel already knows which effect the offer is for.
    holder->effectToUnlock = effect;
    // The carousel's video unlock hides the overlay of the effect it unlocked.
    holder->hideEffectLock = [this](int unlockedEffect) {
        if (unlockedEffect >= 0 && size_t(unlockedEffect) < rampVideoBtn.size())
            show(rampVideoBtn[size_t(unlockedEffect)], false);
    };
    show(AdManager::statics(app()).imaRewardVideo ? holder->watchVideoEffPanel : holder->NoVideoPanel, true);
}

void ColorCorrectionRamp::onEnable() {
    if (!isInstance()) return;
    int stored = app().prefs().getInt(keys::rampNo, 0);
    if (stored < 0 || stored >= numbers::ramps) {
        rt::logWarning("colour ramp: the stored ramp ", stored, " is not one of the ", numbers::ramps,
                       " ramps; ramp 0 is used");
        stored = 0;
    }
    statics(app()).rampNo = stored;
    // Also writes the number back, so a stored value replaced by 0 above does not warn again next
    // time.
    turnRampOn(stored);
    checkUnlockedEffects();
    app().graphics().effects().colorRamp.enabled = true;
}

void ColorCorrectionRamp::onDisable() {
    if (!isInstance()) return;
    app().graphics().effects().colorRamp.enabled = false;
}

void ColorCorrectionRamp::onDestroy() {
    // Without this check a duplicate being destroyed would switch off the live instance's effect
    // and clear its callback.
    if (!isInstance()) return;
    auto& device = app().graphics();
    device.effects().colorRamp.enabled = false;
    // Unhooks the texture first, so the device is not left pointing at one destroyed below.
    device.effects().colorRamp.rampTex = {};
    for (const Ramp& ramp : textureRamps) device.destroyTexture(ramp.texture);
    textureRamps.clear();
    if (auto* holder = menuHolderS::Instance(app())) holder->hideEffectLock = nullptr;
    releaseInstance();
}

void ColorCorrectionRamp::turnRampOn(int n) {
    if (n < 0 || n >= numbers::effects) {
        rt::logWarning("colour ramp: there is no effect ", n, "; the choice stays as it was");
        return;
    }
    Statics& s = statics(app());
    // Set before the lock test: pressing locked 9 makes rampNo 9, while the stored choice, the
    // check mark and the ramp in use stay as they were.
    s.rampNo = n;
    if (n >= numbers::firstLockable && !unlocked(app(), n)) {
        offerUnlock(n);
        return;
    }
    // TurnEffOn
    hideAllChecks();
    if (size_t(n) < rampCheck.size()) show(rampCheck[size_t(n)], true);
    app().prefs().setInt(keys::rampNo, n);
    use(rampOf(n));
    if (s.callFlurry) AdManager::FlurryStackedEvent("Filter", " broj " + std::to_string(n));
}

void ColorCorrectionRamp::checkUnlockedEffects() {
    // Runs over every index, so entries for the always free numbers must stay empty or their
    // overlays would appear.
    for (size_t i = 0; i < rampVideoBtn.size(); ++i) show(rampVideoBtn[i], !unlocked(app(), int(i)));
}

void ColorCorrectionRamp::defaultEffect() {
    hideAllChecks();
    if (!rampCheck.empty()) show(rampCheck[0], true);
    app().prefs().setInt(keys::rampNo, 0);
    app().prefs().flush();
    use(rampOf(0));
}

void ColorCorrectionRamp::resetCheckRamps() {
    const int n = statics(app()).rampNo;
    if (n >= 0 && size_t(n) < rampCheck.size()) show(rampCheck[size_t(n)], true);
}

void ColorCorrectionRamp::show(rt::ObjectId id, bool on) {
    if (auto* object = scene().resolve(id)) object->setActive(on);
}

void ColorCorrectionRamp::hideAllChecks() {
    for (rt::ObjectId check : rampCheck) show(check, false);
}

// With 8 ramps loaded, effect 9 gets ramp 0; with none loaded, the static empty ramp keeps the
// returned reference valid.
const ColorCorrectionRamp::Ramp& ColorCorrectionRamp::rampOf(int effect) const {
    static const Ramp none{};
    if (effect >= 0 && size_t(effect) < textureRamps.size()) return textureRamps[size_t(effect)];
    return textureRamps.empty() ? none : textureRamps[0];
}

void ColorCorrectionRamp::use(const Ramp& ramp) {
    textureRamp = ramp;
    auto& effect = app().graphics().effects().colorRamp;
    effect.rampTex = ramp.texture;
    effect.byChannel = ramp.byChannel;
}

}  // namespace shell
