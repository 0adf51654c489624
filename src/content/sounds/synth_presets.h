#pragma once
// The game's sound effects, synthesised from code (there are no sound files). Each preset builds a
// new clip named after itself ("gunshot", "click", ...), peak-normalised below full scale.
//
// `variation` 0 gives the reference sound. Any other value detunes it by a few percent and
// re-rolls its noise, so a content builder can make a handful of takes of a shot and rotate them
// instead of repeating one sample. The same variation always gives the same samples.
//
// Building a clip takes a few milliseconds: do it once at start-up and share the AudioClipPtr.
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/audio/audio_clip.h"

namespace content::sounds {

using rt::AudioClipPtr;

// Toy weapons.
AudioClipPtr gunshot(uint32_t variation = 0);      // sharp crack, low thump, short room tail
AudioClipPtr click(uint32_t variation = 0);        // dry trigger pull on an empty chamber
AudioClipPtr rack(uint32_t variation = 0);         // slide pulled back and let go
AudioClipPtr magazineOut(uint32_t variation = 0);  // release catch, magazine slides out
AudioClipPtr magazineIn(uint32_t variation = 0);   // magazine slides in and latches
AudioClipPtr laserShot(uint32_t variation = 0);    // falling energy-blaster zap
AudioClipPtr explosion(uint32_t variation = 0);    // blast and long rumble
AudioClipPtr bowString(uint32_t variation = 0);    // bow string twang and the arrow leaving
AudioClipPtr whoosh(uint32_t variation = 0);       // something swung through the air

// Game and UI.
AudioClipPtr jingle(uint32_t variation = 0);       // cheerful rising arpeggio: a win or reward
AudioClipPtr lose(uint32_t variation = 0);         // sagging "wah wah wah waah"
AudioClipPtr coin(uint32_t variation = 0);         // two-note coin chime
AudioClipPtr pickup(uint32_t variation = 0);       // quick bright upward blips
AudioClipPtr buttonTap(uint32_t variation = 0);    // soft UI tick
AudioClipPtr bubble(uint32_t variation = 0);       // rising "bloop"
AudioClipPtr magicSpell(uint32_t variation = 0);   // shimmering sparkles over a rising pad
AudioClipPtr doorOpen(uint32_t variation = 0);     // heavy gate creaking open and clanging

// Music. Loops are built to repeat without a seam: every note's tail and the room's echo wrap
// around into the start, so the last sample flows into the first. They are mixed quieter than
// the effects (peak kLoopPeak) and do not end on silence, so they are not in soundPresets().
inline constexpr float kLoopPeak = 0.5f;
AudioClipPtr menuLoop(uint32_t variation = 0);     // calm 10 s menu tune: soft pad, plucked arpeggio
// What the tune is kept under in the asset cache: change the tune, change the version.
inline constexpr std::string_view menuLoopKey = "menuLoop-v1";

struct SoundPreset {
    std::string_view name;                  // also the name of the clips it makes
    AudioClipPtr (*make)(uint32_t variation);
};

// Every one-shot preset above, in the order listed.
std::span<const SoundPreset> soundPresets();
// The music loops.
std::span<const SoundPreset> loopPresets();

// The preset (one-shot or loop) called `name`; nullptr (and a warning) when there is none.
AudioClipPtr makeSoundPreset(std::string_view name, uint32_t variation = 0);

}  // namespace content::sounds
