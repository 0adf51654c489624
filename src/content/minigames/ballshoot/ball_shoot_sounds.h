#pragma once
// BallShoot's sounds, synthesised: the cannon's hollow boom, the catch's bright chime, the crash
// of a ball that falls out, the knock of a wall and the clips the frame plays.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::ball_shoot_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, gameOver, pucanj, bullsEye, crash, reflect;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr cannonBoom();  // a soft low pop with a puff of air
rt::AudioClipPtr wallKnock();   // a short dull knock

}  // namespace content::ball_shoot_sounds
