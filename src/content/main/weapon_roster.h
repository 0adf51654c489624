#pragma once
// The carousel's positions in order: 22 toy weapons and, last, the mini-games entry. A
// position's template name is what the weapon stage instantiates for it.
#include <array>
#include <string_view>

namespace content {

enum class WeaponKind {
    Pistol,
    Revolver,
    PumpShotgun,
    AssaultRifleLauncher,
    CompactGun,
    EnergyBlaster,
    MagicWand,
    BubbleBottle,
    BreakOpenSingle,
    FourShotQuickLoader,
    DrumGun,
    Bow,
    PistolLampLaser,
    ClearPistol,
    ScopedRifle,
    HeavyRifleLauncher,
    PlasmaCannon,
    TwinBarrel,
    MachinePistol,
    DecoratedRevolver,
    DrumShotgun,
    Crossbow,
    MiniGames,
};

struct WeaponEntry {
    std::string_view name;          // shown under the picture
    WeaponKind kind;
    bool locked;                    // until a rewarded unlock
    std::string_view templateName;  // the weapon template the stage spawns ("" for mini-games)
};

namespace weapon_roster {
constexpr int count = 23;
constexpr int miniGamesPosition = count - 1;
constexpr int firstLocked = 13;
}  // namespace weapon_roster

const std::array<WeaponEntry, weapon_roster::count>& weaponRoster();

}  // namespace content
