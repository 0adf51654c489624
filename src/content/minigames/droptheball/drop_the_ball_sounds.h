#pragma once
// DropTheBall's sounds, synthesised: the bonk of the shot on a numbered ball, the pop of a burst,
// the point's coin, the diamond's chime, the wooden knock of the walls, the start-up jingle and
// the game-over tune.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::drop_the_ball_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, gameOver, collision, explosion, pointWon, diamondWon, knock;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr bonk();   // a rubbery hit, pitched down
rt::AudioClipPtr pop();    // a bubble bursting with a bright tail
rt::AudioClipPtr knock();  // a short wooden knock

}  // namespace content::drop_the_ball_sounds
