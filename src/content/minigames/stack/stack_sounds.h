#pragma once
// Stack's sounds, synthesised: the wooden knock of a slab set down, the glassy ring of a perfect
// one, the slide of a slab dropping off the tower, the start-up chime and the game-over fall.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::stack_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, stackInPlace, rightInCenter, stackFallen, gameOver;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr stackInPlace();   // a dry block knock
rt::AudioClipPtr rightInCenter();  // a bright bell with a shimmer
rt::AudioClipPtr stackFallen();    // a falling sweep with a soft thud at its end

}  // namespace content::stack_sounds
