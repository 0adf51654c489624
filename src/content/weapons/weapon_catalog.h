#pragma once
// Every weapon's definition, by carousel position.
#include <span>
#include <vector>

#include "content/weapons/weapon_def.h"

namespace content {

// The definitions, made once for the process; null for a position without one.
const WeaponDef* weaponDefAt(int position);
std::span<const WeaponDef> weaponDefs();
// Indices into weaponDefs() of the weapons BodyControl runs, and of those a firearm controller runs.
std::vector<int> bodyDrivenWeapons();
std::vector<int> controllerWeapons();

// One function per weapon, each in its own file.
WeaponDef pistolDef();
WeaponDef revolverDef();
WeaponDef goldenRevolverDef();
WeaponDef pumpShotgunDef();
WeaponDef magicWandDef();
WeaponDef bubbleBottleDef();
WeaponDef tacticalPistolDef();
WeaponDef clearPistolDef();
WeaponDef sniperRifleDef();
WeaponDef machinePistolDef();
WeaponDef bowDef();
WeaponDef crossbowDef();
WeaponDef assaultRifleDef();
WeaponDef compactGunDef();
WeaponDef heavyRifleDef();
WeaponDef energyBlasterDef();
WeaponDef plasmaCannonDef();
WeaponDef quickLoaderGunDef();
WeaponDef singleShotDef();
WeaponDef doubleBarrelDef();
WeaponDef drumRifleDef();
WeaponDef drumShotgunDef();

}  // namespace content
