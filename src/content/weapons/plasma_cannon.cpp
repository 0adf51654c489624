// The plasma cannon: no slide to work and no safety, fourteen charges fed by magazine, a coil
// barrel that crackles while one is in, and a hot pink bolt with each shot.
#include "content/kit/palette.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/magazine_gun.h"
#include "content/weapons/weapon_catalog.h"

namespace content {

WeaponDef plasmaCannonDef() {
    using namespace palette;
    WeaponDef d = magazineGun({.key = "plasmaCannon", .position = 16, .rounds = 14, .body = pink, .accent = pinkDark,
                               .metal = greyDark, .magazine = night, .grip = night, .slide = false, .safety = false,
                               .energy = true,
                               .shot = sounds::plasticShot, .shotTake = 4, .flash = FlashLook::Magic,
                               .flashColor = rt::Color::hex(0xff9ad0)});
    d.artVersion = 2;
    d.controller = weapons::control3Fields{.NoLock = true, .nemaRepetir = true};
    return d;
}

}  // namespace content
