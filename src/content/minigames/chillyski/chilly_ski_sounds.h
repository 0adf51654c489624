#pragma once
// ChillySki's sounds, synthesised: the skis hissing on snow (a seamless loop), the swish of a
// turn, the bump and crunch of a crash, the marker's coin, the diamond's sparkle, the start-up
// jingle and the sagging game-over tune.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::chilly_ski_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, gameOver, skiLoop, skiTurn, collision, bonusPoint, diamondWon;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr skiLoop();    // two seconds of skis on snow whose end runs into its start
rt::AudioClipPtr skiTurn();    // a short carve through snow, rising
rt::AudioClipPtr collision();  // a dull thump into a snowbank and the snow settling

}  // namespace content::chilly_ski_sounds
