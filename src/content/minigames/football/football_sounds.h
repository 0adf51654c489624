#pragma once
// Football's sounds, synthesised: the knock of the ball off a striker or a wall, the crowd's roar
// and a whistle for a goal (a groan for one against a lone player), the win fanfare, the game-over
// slump and the start-up whistle.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::football_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, gameOver, gameWon, goalGood, goalBad, collision;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr knock();     // a hollow plastic knock
rt::AudioClipPtr cheer();     // a crowd's roar with a whistle on top
rt::AudioClipPtr groan();     // a crowd's falling groan
rt::AudioClipPtr whistle();   // a referee's double whistle

}  // namespace content::football_sounds
