#pragma once
// Sounds the mini-games share: their music, a bright arcade loop that repeats without a seam, and
// the cheer of a new best. Made once a run and kept in the asset cache.
#include <string_view>

#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::mini_game_sounds {

// Eight seconds at 120 beats a minute: I-V-vi-IV under a square-wave arpeggio, kept quiet.
rt::AudioClipPtr arcadeLoop();
inline constexpr std::string_view arcadeLoopKey = "arcadeLoop-v1";

// The loop from the app's cache (made on first use).
rt::AudioClipPtr music(rt::App& app);
// The new-best fanfare from the app's cache.
rt::AudioClipPtr newBest(rt::App& app);

}  // namespace content::mini_game_sounds
