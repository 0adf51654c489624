#pragma once
// The pictures a weapon definition makes: its parts drawn one by one for the stage, and the whole
// weapon at rest for the carousel. Both come from the parts' own drawing, so they match.
//
// Pure functions of the definition (no App); the stage keeps the packed parts in the asset cache
// under weaponAtlasKey, so bump the definition's artVersion when its drawing changes.
#include <string>

#include "content/weapons/weapon_def.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/image.h"

namespace content {

// Each drawn part's sprite, named after the part, drawn at weapon_def::stageDrawScale.
rt::Atlas packWeaponParts(const WeaponDef& def);
std::string weaponAtlasKey(const WeaponDef& def);

// Where a part's sprite lies in frame pixels (its area and the ink around it), and where its
// pivot falls in the sprite as a fraction from the lower left.
rt::Rect spriteArea(const PartDef& part);
rt::Vec2 spritePivot(const PartDef& part);

// The weapon at rest in the carousel's frame (weapon_drawing::width × height).
rt::Image drawWeaponPicture(const WeaponDef& def);

}  // namespace content
