#pragma once
// The accessories' parts, made the same way for every weapon that carries them:
//   - the lamp "Lamp" under a barrel: the lamp and laser switches with their unlit pictures
//     ("lamp", "Lampa OFF", "laser", "Laser OFF") on its body "lampBody", the light spot "spot"
//     ahead of the muzzle and the beam "laserSp"; it slides on with "lampIn", off with "lampOut";
//   - the scope "Optika" on a rail: its rings, and the tube "Scope" that drops on with "scopeIn"
//     and lifts off with "scopeOut";
//   - the blinking hexagon "HexEmblem" and the spiral "Spiral" of gold points.
// The lamp and the scope start taken off: the stage's accessory toggle mounts them. All of them are
// left out of the carousel's picture. Frame pixels, as in weapon_def.h.
#include <vector>

#include "content/kit/palette.h"
#include "content/weapons/weapon_def.h"

namespace content::accessory_parts {

struct LampMount {
    rt::Vec2 at{};          // the lamp body's top left, under the barrel
    float length = 86;      // frame pixels of the lamp body
    float reach = 300;      // frame pixels the beam runs ahead of the laser
    rt::Color body = palette::ink;
};
void addLamp(WeaponDef& def, const LampMount& mount);

struct ScopeMount {
    rt::Vec2 rail{};        // the middle of the rail's top
    float length = 180;     // frame pixels of the tube
    rt::Color tube = palette::greyDark;
};
void addScope(WeaponDef& def, const ScopeMount& mount);

struct Emblem {
    rt::Vec2 centre{};
    float radius = 10;
    rt::Color color = palette::yellow;
};
void addHexagon(WeaponDef& def, const Emblem& emblem);
void addSpiral(WeaponDef& def, rt::Color point);

}  // namespace content::accessory_parts
