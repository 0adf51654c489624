// The energy blaster: fourteen charges, a display whose bars go out as it empties and whose red
// lamp blinks at the last, a coil barrel that crackles while a magazine is in and sparks with
// each shot.
#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/magazine_gun.h"
#include "content/weapons/weapon_catalog.h"

namespace content {

WeaponDef energyBlasterDef() {
    using namespace palette;
    WeaponDef d = magazineGun({.key = "energyBlaster", .position = 5, .rounds = 14, .body = blue, .accent = teal,
                               .metal = tealDark, .magazine = blueDark, .grip = night, .foregrip = false,
                               .energy = true, .display = true,
                               .shot = sounds::wandShot, .shotTake = 4, .flash = FlashLook::Magic,
                               .flashColor = rt::Color::hex(0x8ff3ff)});
    d.controller = weapons::control3Fields{.energyDisplay = true};
    return d;
}

}  // namespace content
