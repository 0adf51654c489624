#pragma once
// The drum guns drawn alike: a stock and receiver, a round drum under it ("drum", on the
// cylinder gesture: "podignicil" raises it into place, "spusticilindar" lowers it to refill)
// whose ten rounds ("metak1".."metak10") sit round its face, the release button
// ("ReleaseButt"), the bolt handle ("repetir"), the safety ("kocnica"), the trigger ("okidac"),
// the muzzle ("shoot") with its flash sprite ("shootSprite") and the box of rounds on the bench
// ("metak") that refills the drum. Each weapon's own file gives the look.
#include <cstdint>
#include <string_view>

#include "content/weapons/weapon_def.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/color.h"

namespace content {

struct DrumGunLook {
    std::string_view key{};
    int position = 0;
    rt::Color body{}, wood{}, drum{}, metal{};
    bool shells = false;             // shotgun shells in the drum
    float barrelEnd = 540;           // frame pixels: the muzzle's x
    rt::AudioClipPtr (*shot)(uint32_t) = nullptr;
    uint32_t shotTake = 0;
};

WeaponDef drumGun(const DrumGunLook& look);

}  // namespace content
