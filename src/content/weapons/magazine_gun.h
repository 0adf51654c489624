#pragma once
// The magazine guns of the firearm controllers drawn alike: a stock, a receiver with its
// charging handle ("repetir"), a straight magazine ("magacin") whose rounds ("metak1" ...) show
// through its window, a release button ("ReleaseButt"), a safety selector ("kocnica"), the
// trigger ("okidac"), a swinging foregrip ("rucka"), the muzzle's flash ("shoot") and a loose
// round on the bench ("metak"). Extras by the look: the grenade launcher under the barrel with
// its pump ("RepetirGrenade"), trigger ("grenadeTrigger"), muzzle ("grenadeShoot") and box of
// three ("grenadeobj", "granata1".."granata3"); the coil barrel; the energy display ("Energija1".."Energija3",
// "EnergijaRed"). Each weapon's own file says which look and controller it is.
#include <cstdint>
#include <string_view>

#include "content/weapons/weapon_def.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/color.h"

namespace content {

struct MagazineGunLook {
    std::string_view key{};
    int position = 0;
    int rounds = 14;                   // the sprites in the magazine's window
    rt::Color body{}, accent{}, metal{}, magazine{}, grip{};
    bool stock = true;
    bool slide = true;                 // a charging handle (nemaRepetir weapons have none)
    bool foregrip = true;              // the swinging handle under the handguard
    bool safety = true;                // a selector (NoLock weapons have none)
    bool launcher = false;
    bool energy = false;               // a coil barrel that crackles and sparks
    bool display = false;              // the energy display
    float barrelEnd = 540;             // frame pixels: the muzzle's x
    rt::AudioClipPtr (*shot)(uint32_t) = nullptr;
    uint32_t shotTake = 0;
    FlashLook flash = FlashLook::Fire;
    rt::Color flashColor = rt::Color::hex(0xffd23f);
};

// The definition with parts, sounds, jolts and effects; the caller sets the controller.
WeaponDef magazineGun(const MagazineGunLook& look);

}  // namespace content
