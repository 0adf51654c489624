#pragma once
// The carousel's pictures of the kinds whose weapons are not built from a definition yet, drawn
// with the ToyBrush in a frame of weapon_drawing::width × height pixels (an empty frame, and a
// warning, for a kind that has its definition).
#include "content/main/weapon_roster.h"
#include "runtime/art/image.h"

namespace content {

rt::Image drawWeaponPicture(WeaponKind kind);

}  // namespace content
