#pragma once
// The magazine gun with an optional grenade launcher: 14 bullets (9 with DiffNoBull), a muzzle
// flash that may cycle through four looks, and, with otherBullets, a launcher of three grenades
// with its own slide ("RepetirGrenade"), trigger ("grenadeTrigger"), box ("grenadeobj"),
// sprites ("granata1".."granata3") and muzzle ("grenadeShoot"). A grenade fires only once the
// launcher's slide was cycled with the main magazine in; the box refills the launcher and, every
// nine grenades, asks for an advert. The stage shows the grenade count while the launcher is on.
// The magazine rules are MagazineFirearm's.
#include "weapons/magazine_firearm.h"

namespace weapons {

namespace launcher_tuning {
constexpr int grenades = 3;
constexpr double firstLoad = 0.5;       // seconds before the launcher shows loaded at the start
constexpr double slideBack = 0.18;      // seconds
constexpr double triggerBack = 0.1;     // seconds
constexpr double kick = 0.08;           // seconds from the gun's jolt to the launch
constexpr double launchFlash = 0.1;     // seconds
constexpr double boxIn = 0.13;          // seconds until the box shows its grenades
constexpr double boxSettle = 0.2;       // seconds
constexpr int advertGrenades = 9;
}  // namespace launcher_tuning

// What a weapon template sets.
struct control4Fields {
    bool DiffNoBull = false;    // the 9-bullet magazine
    bool noLock = false;        // no safety: starts unlocked
    bool fourShots = false;     // the flash cycles "shoot", "shoot2", "shoot3", "shoot4"
    bool specEff = false;       // "particleEff" with each shot, "particleEff2" with each grenade
    bool otherBullets = false;  // the grenade launcher
};

class control4 : public MagazineFirearm, public control4Fields {
public:
    // --- launcher parts, found by name when the weapon first runs ---
    rt::ObjectId granata[launcher_tuning::grenades];
    rt::ObjectId granate, grenadeTrigger, repetirGrenade, grenadeShoot;
    rt::AudioClipPtr grenadeSndShoot;

    int brojGranata = 0;             // grenades loaded
    bool reloadGrenadeBool = false;  // a grenade is chambered
    int shootbrojGranate = 0;        // grenades since the last grenade advert

    void PuniGranate();
    void touchGrenadeSlide();
    void touchGrenadeTrigger();

    void keyGrenade() override { touchGrenadeTrigger(); }
    // T: fills the box when it is short, otherwise works the launcher's slide.
    void keyGrenadeReload() override;

protected:
    void awake() override;
    void onEnable() override;
    bool shortMagazine() const override { return DiffNoBull; }
    bool startsUnlocked() const override { return noLock; }
    bool fourStateFlash() const override { return fourShots; }
    bool extraEffects() const override { return specEff; }
    const char* advertText() const override { return "reklama_Home_NoAdmob_C4"; }
    void onPress(const std::string& name) override;
    void startLauncher() override;
    void publish() const override;

private:
    rt::GameObject* particleEff2_ = nullptr;
    rt::Sequence _puniGranate();
    rt::Sequence repetirwaitGren();
    rt::Sequence PucajGranate();
    rt::Sequence shootwait2();
    rt::Sequence granatewait();
};

}  // namespace weapons
