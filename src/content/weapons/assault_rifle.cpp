// The assault rifle: fourteen rounds in a magazine that drops at a touch and comes back full, a
// charging handle, a selector, and under the barrel a launcher of three grenades pumped by its
// own sleeve and fed from the box on the bench.
#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/magazine_gun.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"

namespace content {

WeaponDef assaultRifleDef() {
    using namespace palette;
    WeaponDef d = magazineGun({.key = "assaultRifle", .position = 3, .rounds = 14, .body = greenDark, .accent = green,
                               .metal = weapon_part_art::steel, .magazine = greyDark, .grip = ink.withAlpha(1),
                               .launcher = true, .shot = sounds::heavyPistolShot, .shotTake = 4});
    d.controller = weapons::control4Fields{.otherBullets = true};
    return d;
}

}  // namespace content
