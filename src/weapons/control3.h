#pragma once
// The magazine gun without a launcher but with what energy weapons want: an energy display
// ("Energija1".."Energija3" going out as the magazine empties, "EnergijaRed" blinking at the
// last bullet, all lit again when a magazine goes in), lightning that crackles along the barrel
// ("Lightning2") while a magazine is in, and weapons without a slide (nemaRepetir: always racked).
// The magazine rules are MagazineFirearm's; the stage shows no grenade count.
#include "weapons/magazine_firearm.h"

namespace weapons {

namespace energy_tuning {
// The display's bars go out when the shot is taken from these counts; the red lamp at the last.
constexpr int barsOutAt[] = {12, 8, 4};
constexpr int redAt = 1;
}  // namespace energy_tuning

// What a weapon template sets.
struct control3Fields {
    bool DiffNoBull = false;     // the 9-bullet magazine
    bool NoLock = false;         // no safety: starts unlocked
    bool fourShots = false;      // the flash cycles "shoot", "shoot2", "shoot3", "shoot4"
    bool specEff = false;        // "particleEff" with each shot
    bool nemaRepetir = false;    // no slide: always racked
    bool energyDisplay = false;  // "Energija1".."Energija3" and "EnergijaRed"
};

class control3 : public MagazineFirearm, public control3Fields {
protected:
    void start() override;
    bool shortMagazine() const override { return DiffNoBull; }
    bool startsUnlocked() const override { return NoLock; }
    bool fourStateFlash() const override { return fourShots; }
    bool extraEffects() const override { return specEff; }
    bool keepsSlideRacked() const override { return nemaRepetir; }
    const char* advertText() const override { return "reklama_Home_NoAdmob_C3"; }
    void onPress(const std::string& name) override;
    void startLauncher() override;
    void onShotTaken(int before) override;
    void onMagazineIn() override;
    void onMagazineOut() override;
    void onLastShotDone() override;
    void emptyPullShake() override {}
    void shotSound() override { playSound(shoot); }
    void freshMagazineSound() override { playOneShot(magacin, clipDown); }
    void releaseSound() override { playSound(ReleaseButt_); }
    void turnHandle() override;

private:
    void lightDisplay();
    void particles(rt::GameObject* object, bool on);
    rt::GameObject* bars_[3] = {};
    rt::GameObject* red_ = nullptr;
};

}  // namespace weapons
