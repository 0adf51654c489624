#pragma once
// SpaceShooter's sounds, synthesised: the ship warping in, its laser, a rock knocked and a rock
// breaking up, the diamond's chime, a life lost, the ship's explosion, the start-up chime.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::space_shooter_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, impactIn, shooting, rockHit, rockDestroyed, diamondWon, lifeLost, gameOver;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr impactIn();  // a rising warp that lands with a soft boom
rt::AudioClipPtr laser();     // a short, light "pew", quiet enough to repeat five times a second
rt::AudioClipPtr rockHit();   // a dull stony knock
rt::AudioClipPtr rockDestroyed();  // a short crunching burst
rt::AudioClipPtr lifeLost();  // a falling two-tone buzz

}  // namespace content::space_shooter_sounds
