// The double barrel: two barrels one over the other broken open together, a red shell into the
// breech, a gold latch, and a deep blast.
#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/break_open_gun.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"

namespace content {

WeaponDef doubleBarrelDef() {
    return breakOpenGun({.key = "doubleBarrel", .position = 17, .wood = palette::orangeDark,
                         .metal = weapon_part_art::steel, .latch = weapon_part_art::gold, .twin = true,
                         .shot = sounds::shotgunShot, .shotTake = 8, .shell = true});
}

}  // namespace content
