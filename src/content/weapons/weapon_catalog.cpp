/*
 * Gathers the weapon definitions into one list, built on first use, and answers every lookup by
 * scanning it. The pointers and indices handed out refer to that list, which stays unchanged for
 * the life of the process. Its order is not the carousel's: the sniper rifle is at index 7 but
 * position 14.
 */
#include "content/weapons/weapon_catalog.h"

#include <vector>

namespace content {

// The pointer aims into `parts`, so adding parts to the definition afterwards can leave it
// dangling.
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
                                     goldenRevolverDef, bowDef, crossbowDef, assaultRifleDef, compactGunDef,
                                     heavyRifleDef, energyBlasterDef, plasmaCannonDef, quickLoaderGunDef, singleShotDef,
                                     doubleBarrelDef, drumRifleDef, drumShotgunDef})
            defs.push_back(make());
        return defs;
    }();
    return all;
}

namespace {
template <typename Pick> std::vector<int> weaponsWhere(Pick pick) {
    std::vector<int> found;
    const auto all = weaponDefs();
    for (size_t i = 0; i < all.size(); ++i)
        if (pick(all[i].controller)) found.push_back(static_cast<int>(i));
    return found;
}
}  // namespace

// A definition that sets no controller holds monostate and lands here, as the sniper rifle does.
std::vector<int> bodyDrivenWeapons() {
    return weaponsWhere([](const WeaponController& c) { return std::holds_alternative<std::monostate>(c); });
}
std::vector<int> controllerWeapons() {
    return weaponsWhere([](const WeaponController& c) {
        // A BowRoot weapon is left out of both lists.
        return !std::holds_alternative<std::monostate>(c) && !std::holds_alternative<BowRoot>(c);
    });
}

// If two definitions shared a position, the earlier in the list would win.
const WeaponDef* weaponDefAt(int position) {
    for (const WeaponDef& def : weaponDefs())
        if (def.position == position) return &def;
    return nullptr;
}

}  // namespace content
