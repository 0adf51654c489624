// The drum shotgun: the drum gun's build with ten red shells, a short wide barrel and a burst of
// fire and smoke at the muzzle with every blast.
#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/drum_gun.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"

namespace content {

WeaponDef drumShotgunDef() {
    WeaponDef d = drumGun({.key = "drumShotgun", .position = 20, .body = palette::tealDark, .wood = palette::orangeDark,
                           .drum = palette::greyDark, .metal = weapon_part_art::steel, .shells = true, .barrelEnd = 510,
                           .shot = sounds::shotgunShot, .shotTake = 11});
    d.controller = weapons::control6Fields{.specEff = true};
    d.effects.bursts = true;
    return d;
}

}  // namespace content
