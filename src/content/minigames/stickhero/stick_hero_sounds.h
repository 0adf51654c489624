#pragma once
// StickHero's sounds, synthesised: the stick swishing down and clacking onto a platform, the
// diamond's chime, the centre target's coins, the hero's falling whistle and the splash.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::stick_hero_sounds {

struct Clips {
    rt::AudioClipPtr click, stickFalling, stickFallen, diamondWon, bonusPoint, gameOver, dropIntheWater;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr stickFallen();     // a wooden clack with a low knock under it
rt::AudioClipPtr diamondWon();      // three glassy notes climbing
rt::AudioClipPtr fallingWhistle();  // a slide whistle dropping away
rt::AudioClipPtr splash();          // a plunge into water and its bubbles

}  // namespace content::stick_hero_sounds
