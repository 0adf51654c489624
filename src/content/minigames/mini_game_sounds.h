#pragma once
// Sounds the mini-games share: their music, a bright arcade loop that repeats without a seam, and
// the cheer of a new best. Made once a run and kept in the asset cache.
#include <future>
#include <string_view>

#include "runtime/audio/audio_clip.h"

namespace minigames {
class MiniGameFrame;
}

namespace rt {
class App;
class AudioSource;
class Scene;
}  // namespace rt

namespace content::mini_game_sounds {

// Eight seconds at 120 beats a minute: I-V-vi-IV under a square-wave arpeggio, kept quiet.
rt::AudioClipPtr arcadeLoop();
inline constexpr std::string_view arcadeLoopKey = "arcadeLoop-v1";

// The loop from the app's cache, as it comes: made on first use, beside the game when a player
// plays (a first run's first game starts its tune a moment late instead of opening late).
std::shared_future<rt::AudioClipPtr> music(rt::App& app);
// The new-best fanfare from the app's cache.
rt::AudioClipPtr newBest(rt::App& app);

// A game's two sources on a root "Audio": the effects (one-shots) and, on its child "Music", the
// loop, quiet and not yet playing. Make them before the controller: its frame plays the music
// when it wakes.
struct Sources {
    rt::AudioSource* effects = nullptr;
    rt::AudioSource* music = nullptr;
};
Sources sources(rt::Scene& scene, float musicVolume = 0.35f);

// The frame's two sources and its sounds: the buttons' click, the menus coming in, the game over
// and the new-best cheer every game shares.
struct FrameSounds {
    rt::AudioClipPtr click, menuIn, gameOver;
};
void wireFrame(minigames::MiniGameFrame& frame, const Sources& sources, const FrameSounds& sounds);

}  // namespace content::mini_game_sounds
