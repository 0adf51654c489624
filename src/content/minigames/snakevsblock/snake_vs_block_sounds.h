#pragma once
// SnakeVsBlock's sounds, synthesised: a soft gulp for a pickup, a short crunch for each bite, a
// bright ping when a block breaks, the diamond's chime, the game-over slump and the start-up riff.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::snake_vs_block_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, gameOver, diamondWon, ballCollected, obstacleHit, pointWon;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr gulp();   // a quick rising bloop
rt::AudioClipPtr crunch(); // a short dry bite
rt::AudioClipPtr ping();   // a block breaking: a bright two-tone ping

}  // namespace content::snake_vs_block_sounds
