#pragma once
// GeometryDash's sounds, synthesised: a springy square-wave jump, the soft thud of landing, the
// diamond's sparkle, the runner shattering, the game-over slump and the start-up chord.
#include "runtime/audio/audio_clip.h"

namespace rt {
class App;
}

namespace content::geometry_dash_sounds {

struct Clips {
    rt::AudioClipPtr click, menuIn, gameOver, diamondCollect, jump, groundLanding, death;
};

// Made on first use and kept in the app's asset cache.
Clips clips(rt::App& app);

rt::AudioClipPtr jump();            // a quick rising square blip
rt::AudioClipPtr groundLanding();   // a short low thud with a tick on top
rt::AudioClipPtr diamondCollect();  // a bright run of bell notes
rt::AudioClipPtr death();           // a crunch and a falling buzz: the square breaks apart
rt::AudioClipPtr startChord();      // a bright rising arpeggio, the start-up sound

}  // namespace content::geometry_dash_sounds
