// The compact gun: nine rounds, a short body without a stock, a foregrip that swings, and a
// flash that blooms four ways in turn.
#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/magazine_gun.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"

namespace content {

WeaponDef compactGunDef() {
    using namespace palette;
    WeaponDef d = magazineGun({.key = "compactGun", .position = 4, .rounds = 9, .body = orange, .accent = orangeDark,
                               .metal = weapon_part_art::steel, .magazine = greyDark, .grip = greyDark, .stock = false,
                               .barrelEnd = 500, .shot = sounds::machinePistolShot, .shotTake = 4});
    d.controller = weapons::control4Fields{.DiffNoBull = true, .fourShots = true};
    return d;
}

}  // namespace content
