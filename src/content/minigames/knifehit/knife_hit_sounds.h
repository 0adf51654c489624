#pragma once
// KnifeHit's sounds, synthesised: the knife's swish, the thunk of a knife going into the target,
// the clang of one striking a handle, the start-up chime and the game-over sag.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::knife_hit_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, knifeThrow, goodHit, badHit, gameOver;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr goodHit();  // a knife biting into wood
rt::AudioClipPtr badHit();   // steel on steel, ringing

}  // namespace content::knife_hit_sounds
