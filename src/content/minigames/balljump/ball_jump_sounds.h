#pragma once
// BallJump's sounds, synthesised: the springy "boing" of a tap, the bump of a wall and the clips
// the frame plays.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::ball_jump_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, gameOver, tap, wallHit;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr bounce();   // a quick rising sine with a wobble
rt::AudioClipPtr wallBump(); // a soft rubbery thump

}  // namespace content::ball_jump_sounds
