/*
 * Holds the fixed table that maps a carousel position to its caption, kind, starting lock and
 * stage template.
 */
#include "content/main/weapon_roster.h"

namespace content {

// The row index is the position, so moving a row changes its picture and lock as well. Keep the
// template digits equal to the index, the first true flag at firstLocked (13, "Weapon13") and the
// mini-games row last, with its empty template name. A new row needs count raised; raising count
// without a row compiles and leaves an empty entry at the end.
const std::array<WeaponEntry, weapon_roster::count>& weaponRoster() {
    using K = WeaponKind;
    // Template names follow the position so the stage can spawn "Weapon" + two digits.
    static constexpr std::array<WeaponEntry, weapon_roster::count> roster{{
        {"Pistol", K::Pistol, false, "Weapon00"},
        {"Revolver", K::Revolver, false, "Weapon01"},
        {"Pump Shotgun", K::PumpShotgun, false, "Weapon02"},
        {"Assault Rifle", K::AssaultRifleLauncher, false, "Weapon03"},
        {"Compact Gun", K::CompactGun, false, "Weapon04"},
        {"Energy Blaster", K::EnergyBlaster, false, "Weapon05"},
        {"Magic Wand", K::MagicWand, false, "Weapon06"},
        {"Bubble Bottle", K::BubbleBottle, false, "Weapon07"},
        {"Single Shot", K::BreakOpenSingle, false, "Weapon08"},
        {"Quick Loader", K::FourShotQuickLoader, false, "Weapon09"},
        {"Drum Gun", K::DrumGun, false, "Weapon10"},
        {"Bow", K::Bow, false, "Weapon11"},
        {"Tactical Pistol", K::PistolLampLaser, false, "Weapon12"},
        {"Clear Pistol", K::ClearPistol, true, "Weapon13"},
        {"Sniper Rifle", K::ScopedRifle, true, "Weapon14"},
        {"Heavy Rifle", K::HeavyRifleLauncher, true, "Weapon15"},
        {"Plasma Cannon", K::PlasmaCannon, true, "Weapon16"},
        {"Double Barrel", K::TwinBarrel, true, "Weapon17"},
        {"Machine Pistol", K::MachinePistol, true, "Weapon18"},
        {"Golden Revolver", K::DecoratedRevolver, true, "Weapon19"},
        {"Drum Shotgun", K::DrumShotgun, true, "Weapon20"},
        {"Crossbow", K::Crossbow, true, "Weapon21"},
        {"Mini Games", K::MiniGames, true, ""},
    }};
    // The table is static, so the reference and its string views stay valid for the whole run.
    return roster;
}

}  // namespace content
