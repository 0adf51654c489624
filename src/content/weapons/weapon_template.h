#pragma once
// Builds a weapon template from its definition: the root carrying BodyControl (or a firearm
// controller, below) and the shots' sound, the body carrying shake and every part, the four
// shake targets, the opening cycle's "aud1" and "aud2", the muzzle flash and the shell ejection. The part sprites are drawn once
// and kept in the asset cache; the root holds them while the weapon lives.
//
// Layout of the template (names as the controllers look them up):
//   <root>      BodyControl, AudioSource (the shots), AtlasHolder
//     body      shake; the parts, each under its parent part
//     target1, target2, targetdry, targetMagOff, aud1, aud2
//   a part      SpriteRenderer; BoxCollider where it is touched; Animator with its states;
//               AudioSource; the gesture or mechanism of its definition
//
// A weapon a firearm controller runs is laid out alike, without the body's shake and targets:
//   <root>      the controller (control4, control3, control, control2 or control6), AtlasHolder
//     gun       Animator with the whole gun's states ("shake", "shakeEmpty" ...); the parts; the
//               muzzle's particles ("blow" where the controller has that field, else "blowPart");
//               "Lightning", "Lightning2", "particleEff", "particleEff2" when the effects ask
// and each part slot of the controller is wired to the part of the slot's name.
#include <string>

#include "content/weapons/weapon_def.h"

namespace rt {
class GameObject;
class Scene;
class Transform;
}  // namespace rt

namespace content {

namespace weapon_template {
constexpr int sortingBase = 20;     // the parts draw from this sorting order up
constexpr int effectsOrder = 70;    // the muzzle flash and shells, over the parts
constexpr float colliderDepth = 1;  // world units of every part's collider along the view
}  // namespace weapon_template

rt::GameObject& buildWeaponTemplate(rt::Scene& scene, rt::Transform* parent, const WeaponDef& def, std::string rootName);

// Frame pixels (y down, relative to the frame's centre) to the template's local units (y up).
rt::Vec3 frameToLocal(rt::Vec2 framePixels);

}  // namespace content
