#pragma once
// The jigsaw's own sounds: a piece lifted off the table (a soft card tick) and a piece going
// home (a wooden click with a small bright ring, so the player hears it fit).
#include "runtime/audio/audio_clip.h"

namespace content::jigsaw_sounds {

rt::AudioClipPtr pieceLift();  // "pieceLift"
rt::AudioClipPtr pieceSnap();  // "pieceSnap"

}  // namespace content::jigsaw_sounds
