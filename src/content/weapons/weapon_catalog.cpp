#include "content/weapons/weapon_catalog.h"

#include <vector>

namespace content {

const PartDef* WeaponDef::part(std::string_view name) const {
    for (const PartDef& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

std::span<const WeaponDef> weaponDefs() {
    // Built once: the definitions are constant data that only code can spell out.
    static const std::vector<WeaponDef> all = [] {
        std::vector<WeaponDef> defs;
        for (WeaponDef (*make)() : {pistolDef, revolverDef, pumpShotgunDef, magicWandDef, bubbleBottleDef,
                                     tacticalPistolDef, clearPistolDef, sniperRifleDef, machinePistolDef,
                                     goldenRevolverDef})
            defs.push_back(make());
        for (WeaponDef (*make)() : {assaultRifleDef, compactGunDef, heavyRifleDef, energyBlasterDef, plasmaCannonDef,
                                     quickLoaderGunDef, singleShotDef, doubleBarrelDef, drumRifleDef, drumShotgunDef})
            defs.push_back(make());
        return defs;
    }();
    return all;
}

const WeaponDef* weaponDefAt(int position) {
    for (const WeaponDef& def : weaponDefs())
        if (def.position == position) return &def;
    return nullptr;
}

}  // namespace content
