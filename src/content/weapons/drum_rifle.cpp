// The drum gun: ten rounds round the face of a drum that drops to be refilled from the box on
// the bench and rises to fire, a bolt handle, a safety and a release button.
#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/drum_gun.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"

namespace content {

WeaponDef drumRifleDef() {
    return drumGun({.key = "drumGun", .position = 10, .body = palette::greyDark, .wood = weapon_part_art::wood,
                    .drum = palette::ink, .metal = weapon_part_art::steel, .shot = sounds::machinePistolShot,
                    .shotTake = 8});
}

}  // namespace content
