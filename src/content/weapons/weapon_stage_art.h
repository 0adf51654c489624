#pragma once
// The weapon stage's own sprites: the four toggle chips and their icons, the lamps that light
// on them, the counter's plate and bullet, and the particles of the shots (muzzle flashes, shells,
// sparkles, bubbles). Drawn once, kept in the asset cache, and held by a root object of the scene
// ("WeaponStageArt"), so they go with the scene before the graphics device does.
#include "runtime/art/atlas_builder.h"

namespace rt {
class Scene;
class SpriteAtlas;
}  // namespace rt

namespace content::weapon_stage_art {

inline constexpr float pixelsPerUnit = 100;

namespace names {
inline constexpr const char* chip = "chip";              // the toggle's round face
inline constexpr const char* lampOn = "lampOn";          // the lit lamp on a toggle
inline constexpr const char* ring = "ring";              // the accessory switch's glowing ring
inline constexpr const char* iconVibrate = "iconVibrate";
inline constexpr const char* iconAuto = "iconAuto";
inline constexpr const char* iconFlash = "iconFlash";
inline constexpr const char* iconBuild = "iconBuild";
inline constexpr const char* plate = "plate";            // behind the stage's counters
inline constexpr const char* bullet = "bullet";          // beside the bullet count
inline constexpr const char* grenade = "grenade";        // beside the grenade count
inline constexpr const char* fireFlash = "fireFlash";
inline constexpr const char* magicFlash = "magicFlash";
inline constexpr const char* bubble = "bubble";
inline constexpr const char* brass = "brass";
inline constexpr const char* shotshell = "shotshell";
inline constexpr const char* star = "star";
inline constexpr const char* droplet = "droplet";
}  // namespace names

void addStageArt(rt::AtlasBuilder& builder);
const rt::SpriteAtlas& weaponStageAtlas(rt::Scene& scene);

}  // namespace content::weapon_stage_art
