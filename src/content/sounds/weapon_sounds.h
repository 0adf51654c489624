#pragma once
// The toy weapons' own sounds, synthesised like the presets beside them: a shot per family (each
// variation is another take of it: detuned a little, its noise rolled again, so a weapon rotates
// three or more takes instead of repeating one) and the sounds of the moving parts. Every recipe
// builds a new clip named after itself; the same variation always gives the same samples.
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/audio/audio_clip.h"

namespace content::sounds {

using rt::AudioClipPtr;

// Shots.
AudioClipPtr pistolShot(uint32_t variation = 0);       // a crisp snap with a short room
AudioClipPtr heavyPistolShot(uint32_t variation = 0);  // rounder and lower, more body
AudioClipPtr revolverShot(uint32_t variation = 0);     // a boom that rings
AudioClipPtr shotgunShot(uint32_t variation = 0);      // a deep blast and a long roll
AudioClipPtr machinePistolShot(uint32_t variation = 0);// short and snappy, for a fast rate
AudioClipPtr sniperShot(uint32_t variation = 0);       // a hard crack echoing off far away
AudioClipPtr plasticShot(uint32_t variation = 0);      // a toy's hollow pop with a zip
AudioClipPtr wandShot(uint32_t variation = 0);         // a sparkling zap
AudioClipPtr bubbleShot(uint32_t variation = 0);       // a puff of air and a cloud of bloops
// Moving parts.
AudioClipPtr triggerPull(uint32_t variation = 0);      // the blade's light click
AudioClipPtr slideGrab(uint32_t variation = 0);        // fingers catching the slide
AudioClipPtr slideBack(uint32_t variation = 0);        // pulled back to the stop
AudioClipPtr slideForward(uint32_t variation = 0);     // let go: snaps home
AudioClipPtr slideReturn(uint32_t variation = 0);      // a shot's recoil coming home, quieter
AudioClipPtr pumpBack(uint32_t variation = 0);         // the fore-end racked back: "chk"
AudioClipPtr pumpForward(uint32_t variation = 0);      // and forward: "chak"
AudioClipPtr boltOpen(uint32_t variation = 0);         // a bolt lifted and drawn back
AudioClipPtr boltClose(uint32_t variation = 0);        // pushed home and turned down
AudioClipPtr safetyClick(uint32_t variation = 0);      // a detent snapping over
AudioClipPtr hammerCock(uint32_t variation = 0);       // two clicks of a hammer going back
AudioClipPtr cylinderOpen(uint32_t variation = 0);     // the latch and the swing out
AudioClipPtr cylinderClose(uint32_t variation = 0);    // swung in with a spin of the ratchet
AudioClipPtr loaderIn(uint32_t variation = 0);         // six rounds dropping into their chambers
AudioClipPtr stockSwing(uint32_t variation = 0);       // a wire stock swinging and locking
AudioClipPtr spellCharge(uint32_t variation = 0);      // the wand's crystal filling with light
AudioClipPtr spellReady(uint32_t variation = 0);       // a chime: charged
AudioClipPtr bottleFill(uint32_t variation = 0);       // glugs into the bottle
AudioClipPtr bottleCap(uint32_t variation = 0);        // the cap screwed down
AudioClipPtr toggleClick(uint32_t variation = 0);      // the stage's switches

struct WeaponSoundRecipe {
    std::string_view name;
    AudioClipPtr (*make)(uint32_t variation);
};
// Every recipe above, in the order listed.
std::span<const WeaponSoundRecipe> weaponSoundRecipes();

}  // namespace content::sounds
