// The heavy rifle: the assault rifle's build in gunmetal, louder, with a burst of fire and smoke
// at the muzzle with each shot and a bigger one at the launcher with each grenade.
#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/magazine_gun.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"

namespace content {

WeaponDef heavyRifleDef() {
    using namespace palette;
    WeaponDef d = magazineGun({.key = "heavyRifle", .position = 15, .rounds = 14, .body = greyDark, .accent = blueDark,
                               .metal = weapon_part_art::steel, .magazine = ink.withAlpha(1), .grip = blueDark,
                               .launcher = true, .shot = sounds::sniperShot, .shotTake = 4});
    d.controller = weapons::control4Fields{.specEff = true, .otherBullets = true};
    d.effects.bursts = true;
    return d;
}

}  // namespace content
