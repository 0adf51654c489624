// The single shot: one barrel broken open on its hinge, one round into the breech, closed and
// fired; every shot empties it.
#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/break_open_gun.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_part_art.h"

namespace content {

WeaponDef singleShotDef() {
    return breakOpenGun({.key = "singleShot", .position = 8, .wood = weapon_part_art::wood, .metal = palette::greyDark,
                         .latch = palette::yellow, .shot = sounds::sniperShot, .shotTake = 8});
}

}  // namespace content
