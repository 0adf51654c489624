#pragma once
// CubeEscape's sounds, synthesised: the tap's tick, the slice of a cut, the bright chord of a
// perfect tap, the diamond's chime, the start-up jingle and the game-over thud.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::cube_escape_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, gameOver, tap, cutOff, perfect, diamond;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr tap();      // a short wooden tick
rt::AudioClipPtr cutOff();   // a quick downward slice
rt::AudioClipPtr perfect();  // a bright major chord that rings
rt::AudioClipPtr fall();     // a low thud and a falling tone

}  // namespace content::cube_escape_sounds
