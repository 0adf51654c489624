#pragma once
// The carousel's pictures, one per roster kind, all drawn with the ToyBrush in a frame of
// weapon_drawing::width × height pixels.
#include "content/main/weapon_roster.h"
#include "runtime/art/image.h"

namespace content {

rt::Image drawWeaponPicture(WeaponKind kind);

}  // namespace content
