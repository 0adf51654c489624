#pragma once
// The break-open guns drawn alike: a stock and receiver, a barrel ("magacin") that tips down on
// its hinge to open ("left") and swings up to close ("right"), the top latch ("kocnica") that
// flicks over with each opening, the trigger ("okidac"), the muzzle's flash ("shoot") and the
// round on the bench ("metak") that flies into the open breech ("metakpuni"). Each weapon's own
// file gives the look: one barrel or two side by side.
#include <cstdint>
#include <string_view>

#include "content/weapons/weapon_def.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/color.h"

namespace content {

struct BreakOpenLook {
    std::string_view key{};
    int position = 0;
    rt::Color wood{}, metal{}, latch{};
    bool twin = false;               // two barrels, one over the other
    rt::AudioClipPtr (*shot)(uint32_t) = nullptr;
    uint32_t shotTake = 0;
    bool shell = false;              // the round is a shotgun shell
};

WeaponDef breakOpenGun(const BreakOpenLook& look);

}  // namespace content
