#pragma once
// Pong's sounds, synthesised: the bright "pock" of a return, the sagging buzz of a lost ball and
// the clips the frame plays (click, the start-up chime, the game over).
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::pong_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, gameOver, collision, lifeLost;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr paddleHit();  // a short hollow blip with a click on its front
rt::AudioClipPtr ballLost();   // a falling square buzz

}  // namespace content::pong_sounds
